/*
 * Checks how XMPMeta reads RDF into simple values, structs, arrays and language alternatives, and
 * how it refuses packets that are malformed or past its bounds. A test builds a packet, parses it
 * and reads it back through Property, Field, Item or Localized, which turn a false result into an
 * empty optional, so that absent and empty stay different answers. Errors arrive as XMPError and
 * are compared by id. Parsing needs a running Xerces-C: the fixture holds a session around its
 * tests, while the plain TESTs start, stop or omit it themselves. One list of bad packets serves
 * both separate parses and a shared reader.
 */
#include "platform/xmp/xmp_meta.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/xmp/rdf_parser.h"
#include "platform/xmp/xmp_namespaces.h"
#include "platform/xmp/xmp_testing.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using namespace XMPNamespaces;
using vyrtest::XMPPacket;

// GoogleTest builds a new fixture for each test, so the Xerces-C session starts before the body
// and ends after the body's own objects are destroyed, parsed metas and reader scopes included.
class XMPMetaTest : public ::testing::Test {
  protected:
    // The length goes along with the pointer, so the zero bytes in UTF-16 and UTF-32 packets don't
    // cut the text short. An XMPError passes through to the caller.
    XMPMeta Parse(const std::string& packet) {
        XMPMeta meta;
        meta.ParseFromBuffer(packet.data(), packet.size());
        return meta;
    }

    // The error id a parse raises, or nothing when it parses.
    std::optional<int> ParseError(const std::string& packet) {
        try {
            Parse(packet);
            return std::nullopt;
        } catch (const XMPError& e) {
            return e.GetID();
        }
    }

    vyrtest::XercesSession xerces_;
};

std::optional<std::string> Property(const XMPMeta& meta, const char* ns, const char* name) {
    std::string value;
    if (!meta.GetProperty(ns, name, &value, nullptr)) return std::nullopt;
    return value;
}

std::optional<std::string> Field(const XMPMeta& meta, const char* ns, const char* name,
                                 const char* fieldNs, const char* field) {
    std::string value;
    if (!meta.GetStructField(ns, name, fieldNs, field, &value, nullptr)) return std::nullopt;
    return value;
}

// The index is handed on as it is and counts from 1: of the items Ann and Bob, 2 gives Bob and 3
// gives an empty optional.
std::optional<std::string> Item(const XMPMeta& meta, const char* ns, const char* name, int i) {
    std::string value;
    if (!meta.GetArrayItem(ns, name, i, &value, nullptr)) return std::nullopt;
    return value;
}

// The language that was chosen isn't reported, as null is passed for it; a test that needs it
// calls GetLocalizedText directly.
std::optional<std::string> Localized(const XMPMeta& meta, const char* ns, const char* name,
                                     const char* generic, const char* specific) {
    std::string value;
    if (!meta.GetLocalizedText(ns, name, generic, specific, nullptr, &value, nullptr))
        return std::nullopt;
    return value;
}

TEST_F(XMPMetaTest, SimplePropertiesAsAttributesElementsResourcesAndValues) {
    const XMPMeta meta =
        Parse(XMPPacket("<xmpDM:scene>Scene 4</xmpDM:scene>\n"
                        "<xmpDM:shotName>  padded  </xmpDM:shotName>\n"
                        "<xmp:Label rdf:resource=\"urn:label\"/>\n"
                        "<xmpDM:comment><rdf:Description><rdf:value>qualified</rdf:value>"
                        "</rdf:Description></xmpDM:comment>\n"
                        "<xmpDM:tapeName>A &amp; B &#x263A;</xmpDM:tapeName>\n"
                        "<xmpDM:logComment/>",
                        "xmp:Rating=\"3\" xmpDM:good=\"True\""));
    EXPECT_EQ(Property(meta, kXMP, "Rating"), "3");
    EXPECT_EQ(Property(meta, kDynamicMedia, "good"), "True");
    EXPECT_EQ(Property(meta, kDynamicMedia, "scene"), "Scene 4");
    EXPECT_EQ(Property(meta, kDynamicMedia, "shotName"), "  padded  ");
    EXPECT_EQ(Property(meta, kXMP, "Label"), "urn:label");
    EXPECT_EQ(Property(meta, kDynamicMedia, "comment"), "qualified");
    // The entity becomes a plain ampersand, and the character reference U+263A comes out as its
    // three UTF-8 bytes E2 98 BA.
    EXPECT_EQ(Property(meta, kDynamicMedia, "tapeName"), "A & B \xE2\x98\xBA");
    // An empty element is a property with an empty value, not a missing one, unlike the name
    // checked next.
    EXPECT_EQ(Property(meta, kDynamicMedia, "logComment"), "");
    EXPECT_EQ(Property(meta, kDynamicMedia, "absent"), std::nullopt);
    EXPECT_EQ(Property(meta, kXMP, "scene"), std::nullopt) << "namespaces must be told apart";
}

// Qualifiers (here xmp:Label) beside a value must not turn it into an empty
// struct: the value reads as it stands, in every form RDF allows.
TEST_F(XMPMetaTest, QualifiedSimpleValuesReadAsTheirValue) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The rows vary where rdf:value stands: before or after the qualifier, inside a nested
    // description, or as an attribute. A reader that depended on the order would pass the first
    // row and fail the second.
    const Case cases[] = {
        {"resource with a value element",
         "<xmpDM:scene rdf:parseType=\"Resource\"><rdf:value>V</rdf:value>"
         "<xmp:Label>q</xmp:Label></xmpDM:scene>"},
        {"resource with the value element last",
         "<xmpDM:scene rdf:parseType=\"Resource\"><xmp:Label>q</xmp:Label>"
         "<rdf:value>V</rdf:value></xmpDM:scene>"},
        {"nested description with a value element",
         "<xmpDM:scene><rdf:Description><xmp:Label>q</xmp:Label><rdf:value>V</rdf:value>"
         "</rdf:Description></xmpDM:scene>"},
        {"nested description with a value attribute",
         "<xmpDM:scene><rdf:Description rdf:value=\"V\" xmp:Label=\"q\"/></xmpDM:scene>"},
        {"value attribute with a qualifier attribute",
         "<xmpDM:scene rdf:value=\"V\" xmp:Label=\"q\"/>"},
        {"value attribute alone", "<xmpDM:scene rdf:value=\"V\"/>"},
    };
    for (const Case& c : cases) {
        const XMPMeta meta = Parse(XMPPacket(c.body));
        std::uint32_t options = 0;
        EXPECT_EQ(Property(meta, kDynamicMedia, "scene"), "V") << c.name;
        EXPECT_TRUE(meta.GetProperty(kDynamicMedia, "scene", nullptr, &options)) << c.name;
        EXPECT_FALSE(options & kXMP_PropValueIsStruct) << c.name;
    }
}

TEST_F(XMPMetaTest, QualifiedArrayItemsReadAsTheirValue) {
    // The first creator is qualified and the second is plain, and both must keep their positions.
    // The description's item carries xml:lang next to parseType, so its language has to survive
    // the unwrapping of rdf:value.
    const XMPMeta meta = Parse(XMPPacket(
        "<dc:creator><rdf:Seq><rdf:li rdf:parseType=\"Resource\"><rdf:value>Ann</rdf:value>"
        "<xmp:Label>director</xmp:Label></rdf:li><rdf:li>Bob</rdf:li></rdf:Seq></dc:creator>\n"
        "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\" rdf:parseType=\"Resource\">"
        "<rdf:value>About</rdf:value><xmp:Label>q</xmp:Label></rdf:li></rdf:Alt></"
        "dc:description>"));
    EXPECT_EQ(Item(meta, kDC, "creator", 1), "Ann");
    EXPECT_EQ(Item(meta, kDC, "creator", 2), "Bob");
    EXPECT_EQ(Localized(meta, kDC, "description", "", "en-US"), "About");
}

TEST_F(XMPMetaTest, StructsInEveryForm) {
    const XMPMeta meta = Parse(
        XMPPacket("<xmpDM:videoFrameSize stDim:w=\"1920\" stDim:h=\"1080\" stDim:unit=\"pixel\"/>\n"
                  "<xmpDM:duration rdf:parseType=\"Resource\"><xmpDM:value>300</xmpDM:value>"
                  "<xmpDM:scale>1001/30000</xmpDM:scale></xmpDM:duration>\n"
                  "<xmpDM:projectRef><rdf:Description xmpDM:type=\"movie\">"
                  "<xmpDM:path>/p/x.proj</xmpDM:path></rdf:Description></xmpDM:projectRef>"));
    EXPECT_EQ(Field(meta, kDynamicMedia, "videoFrameSize", kDimensions, "w"), "1920");
    EXPECT_EQ(Field(meta, kDynamicMedia, "videoFrameSize", kDimensions, "unit"), "pixel");
    EXPECT_EQ(Field(meta, kDynamicMedia, "duration", kDynamicMedia, "value"), "300");
    EXPECT_EQ(Field(meta, kDynamicMedia, "duration", kDynamicMedia, "scale"), "1001/30000");
    EXPECT_EQ(Field(meta, kDynamicMedia, "projectRef", kDynamicMedia, "type"), "movie");
    EXPECT_EQ(Field(meta, kDynamicMedia, "projectRef", kDynamicMedia, "path"), "/p/x.proj");
    EXPECT_EQ(Field(meta, kDynamicMedia, "duration", kDynamicMedia, "missing"), std::nullopt);
    // The preset text shows whether the call writes to its output. For a struct it returns true
    // and sets the options but leaves the string alone, so a caller must look at
    // kXMP_PropValueIsStruct before using the value.
    std::string value = "untouched";
    std::uint32_t options = 0;
    EXPECT_TRUE(meta.GetProperty(kDynamicMedia, "duration", &value, &options));
    EXPECT_EQ(value, "untouched") << "a struct has no value to hand out";
    EXPECT_TRUE(options & kXMP_PropValueIsStruct);
}

// `fields` fields f0, f1, ... as elements, f0 written twice.
std::string FieldElements(std::size_t fields) {
    // For 2 fields the result is f0 with the text 0, f1 with the text 1, then f0 again with the
    // text "repeated": three elements under two names.
    std::string body;
    for (std::size_t i = 0; i < fields; ++i) {
        const std::string n = std::to_string(i);
        body += "<xmpDM:f" + n + ">" + n + "</xmpDM:f" + n + ">";
    }
    return body + "<xmpDM:f0>repeated</xmpDM:f0>";
}

// The same fields as attributes.
std::string FieldAttributes(std::size_t fields) {
    // Each attribute starts with a blank, so the text can directly follow an element name. No name
    // comes twice, because XML forbids repeating an attribute on one element.
    std::string attributes;
    for (std::size_t i = 0; i < fields; ++i)
        attributes += " xmpDM:f" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return attributes;
}

// `levels` nested struct elements, each declaring `each` namespaces.
std::string NamespaceNesting(std::size_t levels, std::size_t each) {
    std::string open;
    // The prefix holds both level and index, as in n3_5, so no declaration hides another and the
    // innermost element has levels * each of them in scope: 2 levels of 8 make 16.
    for (std::size_t level = 0; level < levels; ++level) {
        open += "<xmpDM:s" + std::to_string(level) + " rdf:parseType=\"Resource\"";
        for (std::size_t i = 0; i < each; ++i)
            open += " xmlns:n" + std::to_string(level) + "_" + std::to_string(i) + "=\"urn:n\"";
        open += ">";
    }
    std::string close;
    for (std::size_t level = levels; level-- > 0;)
        close += "</xmpDM:s" + std::to_string(level) + ">";
    return open + close;
}

// A struct's fields were each looked up among all the fields before them, so
// a sidecar of one struct with 199,000 fields took minutes to list. The
// names compared grow with the packet, not with the square of its fields, in
// each form a struct takes; a repeated field keeps its first value.
TEST_F(XMPMetaTest, AStructOfManyFieldsReadsInWorkLinearInThePacket) {
    struct Form {
        const char* name;
        std::string (*packet)(std::size_t fields);
    };
    const Form forms[] = {
        {"parseType Resource",
         [](std::size_t n) {
             return XMPPacket("<xmpDM:duration rdf:parseType=\"Resource\">" + FieldElements(n) +
                              "</xmpDM:duration>");
         }},
        {"nested description",
         [](std::size_t n) {
             return XMPPacket("<xmpDM:duration><rdf:Description>" + FieldElements(n) +
                              "</rdf:Description></xmpDM:duration>");
         }},
        {"attributes of a nested description",
         [](std::size_t n) {
             return XMPPacket("<xmpDM:duration><rdf:Description" + FieldAttributes(n) +
                              "/></xmpDM:duration>");
         }},
        {"attributes of the property element",
         [](std::size_t n) { return XMPPacket("<xmpDM:duration" + FieldAttributes(n) + "/>"); }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        for (const std::size_t fields : {100u, 1000u}) {
            SCOPED_TRACE(fields);
            const std::string packet = form.packet(fields);
            // The counter isn't tied to one XMPMeta, so it is cleared right before the parse that
            // is measured.
            XMPTesting::ResetNameComparisons();
            const XMPMeta meta = Parse(packet);
            // Looking up each of 1000 fields among those before it would take 1000 * 999 / 2 =
            // 499,500 comparisons, while the fields themselves are about 28,000 characters as
            // elements and 17,000 as attributes. The packet's size thus separates the two kinds of
            // growth without measuring time.
            EXPECT_LE(XMPTesting::NameComparisons(), packet.size());
            // In the element forms f0 comes again at the end, so reading 0 shows that the first
            // one is kept. The last field then shows that the low count wasn't reached by dropping
            // fields.
            EXPECT_EQ(Field(meta, kDynamicMedia, "duration", kDynamicMedia, "f0"), "0");
            EXPECT_EQ(Field(meta, kDynamicMedia, "duration", kDynamicMedia,
                            ("f" + std::to_string(fields - 1)).c_str()),
                      std::to_string(fields - 1));
        }
    }
}

TEST_F(XMPMetaTest, ArraysAndTheirItems) {
    const XMPMeta meta = Parse(XMPPacket(
        "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li>Bob</rdf:li></rdf:Seq></dc:creator>\n"
        "<dc:relation><rdf:Bag><rdf:li>a</rdf:li><rdf:li/><rdf:li>b</rdf:li></rdf:Bag>"
        "</dc:relation>"));
    EXPECT_EQ(Item(meta, kDC, "creator", 1), "Ann");
    EXPECT_EQ(Item(meta, kDC, "creator", 2), "Bob");
    EXPECT_EQ(Item(meta, kDC, "creator", 3), std::nullopt);
    // The empty rdf:li holds its place as item 2; skipping it would move b from 3 to 2.
    EXPECT_EQ(Item(meta, kDC, "relation", 2), "");
    EXPECT_EQ(Item(meta, kDC, "relation", 3), "b");
    EXPECT_EQ(Item(meta, kDC, "absent", 1), std::nullopt);
}

TEST_F(XMPMetaTest, LanguageAlternativeChoosesTheLanguage) {
    // The fr-FR item comes first and x-default second, so that falling back to x-default can be
    // told from falling back to the first item.
    const XMPMeta meta = Parse(XMPPacket(
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"fr-FR\">Titre</rdf:li>"
        "<rdf:li xml:lang=\"x-default\">Title</rdf:li><rdf:li xml:lang=\"en-US\">US title</rdf:li>"
        "</rdf:Alt></dc:title>\n"
        "<dc:description><rdf:Alt><rdf:li xml:lang=\"de\">Nur deutsch</rdf:li></rdf:Alt>"
        "</dc:description>"));
    struct Case {
        const char* generic;
        const char* specific;
        const char* expected;
    };
    // FR-fr and en_US must find fr-FR and en-US, so neither case nor separator counts. ja-JP has
    // no item and gets x-default. fr-CA has no exact item either, but the generic fr leads to the
    // fr-FR one before x-default.
    for (const Case& c :
         {Case{"", "fr-FR", "Titre"}, Case{"", "FR-fr", "Titre"}, Case{"", "en_US", "US title"},
          Case{"", "ja-JP", "Title"}, Case{"fr", "fr-CA", "Titre"}, Case{"", "", "Title"}}) {
        EXPECT_EQ(Localized(meta, kDC, "title", c.generic, c.specific), c.expected)
            << c.generic << " / " << c.specific;
    }
    EXPECT_EQ(Localized(meta, kDC, "description", "", "en-US"), "Nur deutsch")
        << "without x-default the first item is chosen";
    EXPECT_EQ(Localized(meta, kDC, "absent", "", "en-US"), std::nullopt);
}

TEST_F(XMPMetaTest, ReadsOfTheWrongFormThrowBadXPath) {
    const XMPMeta meta =
        Parse(XMPPacket("<xmpDM:shotName>Plain name</xmpDM:shotName>\n"
                        "<dc:subject><rdf:Bag><rdf:li>x</rdf:li></rdf:Bag></dc:subject>",
                        "xmpDM:duration=\"300\""));
    // A read that doesn't throw gives an empty optional, which never equals an error id, so a
    // missing exception fails the comparison.
    auto errorOf = [](auto read) -> std::optional<int> {
        try {
            read();
        } catch (const XMPError& e) {
            return e.GetID();
        }
        return std::nullopt;
    };
    std::string v;
    EXPECT_EQ(errorOf([&] {
                  meta.GetLocalizedText(kDynamicMedia, "shotName", "", "en-US", nullptr, &v,
                                        nullptr);
              }),
              kXMPErr_BadXPath);
    EXPECT_EQ(
        errorOf([&] { meta.GetLocalizedText(kDC, "subject", "", "en", nullptr, &v, nullptr); }),
        kXMPErr_BadXPath);
    // shotName isn't taken as an array of one item, as a plain dc:subject would be, so even index
    // 1 is an error and not just false.
    EXPECT_EQ(errorOf([&] { meta.GetArrayItem(kDynamicMedia, "shotName", 1, &v, nullptr); }),
              kXMPErr_BadXPath);
    EXPECT_EQ(errorOf([&] {
                  meta.GetStructField(kDynamicMedia, "duration", kDynamicMedia, "value", &v,
                                      nullptr);
              }),
              kXMPErr_BadXPath);
    EXPECT_EQ(errorOf([&] { meta.GetProperty("", "title", &v, nullptr); }), kXMPErr_BadSchema);
    EXPECT_EQ(errorOf([&] { meta.GetProperty(kDC, "", &v, nullptr); }), kXMPErr_BadXPath);
    EXPECT_EQ(Property(meta, kDynamicMedia, "shotName"), "Plain name");
}

// Files write these as plain values although the schema defines them as
// arrays; toolkits read each as an array of that one item.
TEST_F(XMPMetaTest, DublinCoreArraysWrittenAsPlainValuesReadAsOneItem) {
    struct Case {
        const char* name;
        std::uint32_t form;
    };
    // Each form adds bits to the one before: an ordered array is also an array, and an alternative
    // of texts has all four bits.
    constexpr std::uint32_t bag = kXMP_PropValueIsArray;
    constexpr std::uint32_t seq = bag | kXMP_PropArrayIsOrdered;
    constexpr std::uint32_t altText = seq | kXMP_PropArrayIsAlternate | kXMP_PropArrayIsAltText;
    const Case cases[] = {
        {"contributor", bag},     {"language", bag},   {"publisher", bag}, {"relation", bag},
        {"subject", bag},         {"type", bag},       {"creator", seq},   {"date", seq},
        {"description", altText}, {"rights", altText}, {"title", altText},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        for (const std::string& packet : {XMPPacket("", "dc:" + name + "=\"One\""),
                                          XMPPacket("<dc:" + name + ">One</dc:" + name + ">")}) {
            const XMPMeta meta = Parse(packet);
            std::uint32_t options = 0;
            ASSERT_TRUE(meta.GetProperty(kDC, c.name, nullptr, &options)) << c.name;
            // Compared for equality, not with a mask, so an extra bit fails as well as a missing
            // one; a bag that also claimed to be ordered would be caught.
            EXPECT_EQ(options, c.form) << c.name;
            EXPECT_EQ(Item(meta, kDC, c.name, 1), "One") << c.name;
            EXPECT_EQ(Item(meta, kDC, c.name, 2), std::nullopt) << c.name;
            if (c.form == altText) {
                EXPECT_EQ(Localized(meta, kDC, c.name, "", "en-US"), "One") << c.name;
            }
        }
    }
    const XMPMeta meta =
        Parse(XMPPacket("<dc:title xml:lang=\"de\">Titel</dc:title>",
                        "dc:identifier=\"id\" dc:format=\"video/mp4\" xmpDM:creator=\"x\""));
    EXPECT_EQ(Localized(meta, kDC, "title", "", "de-DE"), "Titel");
    std::string lang;
    std::string value;
    // Asks for en-US although the one item is in de: lang must then name the language that was
    // found, not the one requested.
    meta.GetLocalizedText(kDC, "title", "", "en-US", &lang, &value, nullptr);
    EXPECT_EQ(lang, "de") << "a plain value that names its language keeps it";
    EXPECT_EQ(Property(meta, kDC, "identifier"), "id") << "not an array in the schema";
    EXPECT_EQ(Property(meta, kDC, "format"), "video/mp4");
    EXPECT_EQ(Property(meta, kDynamicMedia, "creator"), "x") << "only Dublin Core is normalised";
}

TEST_F(XMPMetaTest, DocumentsWithoutRdfOrWithRepeatedProperties) {
    EXPECT_EQ(Property(Parse("<root><child/></root>"), kDC, "title"), std::nullopt);
    // Two rdf:Description elements feed one object. Label is in both and keeps the value from the
    // first; Rating is in the second alone and is still added.
    const XMPMeta meta =
        Parse("<rdf:RDF" + vyrtest::NamespaceDeclarations({"rdf", "xmp"}) +
              "><rdf:Description xmp:Label=\"first\"/><rdf:Description xmp:Label=\"second\" "
              "xmp:Rating=\"2\"/></rdf:RDF>");
    EXPECT_EQ(Property(meta, kXMP, "Label"), "first");
    EXPECT_EQ(Property(meta, kXMP, "Rating"), "2") << "descriptions merge";
}

TEST_F(XMPMetaTest, UTF16PacketWithByteOrderMark) {
    const std::string utf8 = "<rdf:RDF" + vyrtest::NamespaceDeclarations({"rdf", "xmp"}) +
                             "><rdf:Description xmp:Label=\"wide\"/></rdf:RDF>";
    std::string utf16le = "\xFF\xFE";
    // For ASCII text a UTF-16LE unit is the character's byte followed by a zero byte, so w becomes
    // 77 00. The braces build a string of two characters.
    for (char c : utf8) utf16le += std::string{c, '\0'};
    EXPECT_EQ(Property(Parse(utf16le), kXMP, "Label"), "wide");
}

// A packet in UTF-16 or UTF-32, with or without a byte-order mark, or with an
// XML declaration naming the encoding, reads as its UTF-8 twin does.
TEST_F(XMPMetaTest, UTF16AndUTF32PacketsReadLikeUTF8Ones) {
    using XMPEncoding::Encoding;
    // The two characters differ in UTF-16: U+00E9 is one unit, while U+1D11E needs the surrogate
    // pair D834 DD1E, which must be joined to give the four UTF-8 bytes F0 9D 84 9E.
    const std::string scene =
        "Szene \xC3\xA9 \xF0\x9D\x84\x9E";  // with a BMP and an astral character
    const std::string packet = XMPPacket("<xmpDM:scene>" + scene + "</xmpDM:scene>");
    const std::string element = vyrtest::XMPMetaElement("<xmpDM:scene>" + scene + "</xmpDM:scene>");
    struct Case {
        Encoding encoding;
        const char* declared;
    };
    for (const Case& c : {Case{Encoding::kUTF16LE, "UTF-16"}, Case{Encoding::kUTF16BE, "UTF-16"},
                          Case{Encoding::kUTF32LE, "UTF-32"}, Case{Encoding::kUTF32BE, "UTF-32"}}) {
        // The declared name doesn't tell the byte order, as UTF-16 stands for both the little- and
        // the big-endian row, so the order has to come from the bytes.
        const std::string declaration =
            std::string("<?xml version=\"1.0\" encoding=\"") + c.declared + "\"?>\n";
        // Four shapes for each encoding: the packet without a byte-order mark and with one, the
        // bare element after an XML declaration, and the element after white space. In the last
        // the text doesn't start with an opening bracket, so detection can't count on one.
        for (const std::string& bytes :
             {vyrtest::Reencoded(packet, c.encoding), vyrtest::Reencoded(packet, c.encoding, true),
              vyrtest::Reencoded(declaration + element, c.encoding, true),
              vyrtest::Reencoded("\n  " + element, c.encoding)}) {
            EXPECT_EQ(Property(Parse(bytes), kDynamicMedia, "scene"), scene)
                << static_cast<int>(c.encoding) << " " << bytes.size();
        }
    }
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct HostileCase {
    const char* name;
    std::string packet;
};

// Every packet here must be refused with kXMPErr_BadXML, because both tests that loop over the
// list expect that id. Several rows are built from XMPMeta's bounds and go just past them, so they
// follow when a bound changes; the nesting and element counts are plain numbers.
std::vector<HostileCase> HostileOrMalformedPackets() {
    // lol3 stands for ten lol2 of ten lol each, 10 * 10 * 3 = 300 characters. Even an expansion
    // this small has to be refused.
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
        "<rdf:RDF" +
        vyrtest::NamespaceDeclarations({"rdf"}) + ">&lol3;</rdf:RDF>";
    const std::string externalEntity =
        "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<x>&e;</x>";
    // FieldElements(kMaxNames) alone has kMaxNames distinct names, and those of the RDF around it
    // take the total past the bound. NamespaceNesting rounds up: a bound of 64 would give 64 / 8 +
    // 1 = 9 levels of 8, or 72 declarations. Strings with an explicit length keep their zero
    // bytes: 00 D8 is the little-endian high surrogate D800 with no partner, and 00 00 11 00 is
    // 110000, one past the last code point 10FFFF. The single < after UTF-16 text is half a unit.
    return {
        {"entity expansion", laughs},
        {"external entity", externalEntity},
        {"external DTD", "<!DOCTYPE x SYSTEM \"http://example.invalid/x.dtd\"><x/>"},
        {"undeclared entity", XMPPacket("<xmpDM:scene>&undeclared;</xmpDM:scene>")},
        {"nested too deeply", Repeat("<a>", 100) + Repeat("</a>", 100)},
        {"very deep", Repeat("<a>", 200000)},
        {"too many elements", "<r>" + Repeat("<a/>", 200001) + "</r>"},
        {"900000 top-level properties took 1 GB",
         XMPPacket("", FieldAttributes(XMPMeta::kMaxAttributesPerElement + 1))},
        {"more attributes on one element than the bound, as UTF-16",
         vyrtest::Reencoded(XMPPacket("", FieldAttributes(XMPMeta::kMaxAttributesPerElement + 1)),
                            XMPEncoding::Encoding::kUTF16BE)},
        {"more attributes on one element than the bound, in EBCDIC, went uncounted",
         "<?xml version=\"1.0\" encoding=\"IBM037\"?>" +
             vyrtest::EBCDIC(
                 XMPPacket("", FieldAttributes(XMPMeta::kMaxAttributesPerElement + 1)))},
        {"more distinct names than the bound", XMPPacket(FieldElements(XMPMeta::kMaxNames))},
        {"more namespace declarations in scope than the bound",
         XMPPacket(NamespaceNesting(XMPMeta::kMaxNamespaceDeclarations / 8 + 1, 8))},
        {"too large", "<r>" + std::string(XMPMeta::kMaxPacketBytes, ' ') + "</r>"},
        {"truncated", XMPPacket("<xmpDM:scene>x</xmpDM:scene>").substr(0, 300)},
        {"mismatched tags", "<a><b></a></b>"},
        {"unbound prefix", "<q:a/>"},
        {"invalid UTF-8", XMPPacket("<xmpDM:scene>\xC3\x28\xFF</xmpDM:scene>")},
        {"binary garbage", std::string("\x00\x01\x02\xFE\xFF<<<>>>", 12)},
        {"UTF-16 with an unpaired surrogate",
         vyrtest::Reencoded(XMPPacket("<xmpDM:scene>x</xmpDM:scene>"),
                            XMPEncoding::Encoding::kUTF16LE, true) +
             std::string("\x00\xD8", 2)},
        {"UTF-16 cut in a unit",
         vyrtest::Reencoded(XMPPacket(""), XMPEncoding::Encoding::kUTF16BE, true) + "<"},
        {"UTF-32 beyond the last character",
         vyrtest::Reencoded(XMPPacket(""), XMPEncoding::Encoding::kUTF32LE, true) +
             std::string("\x00\x00\x11\x00", 4)},
        {"empty", ""},
        {"blank", "   \n  "},
    };
}

TEST_F(XMPMetaTest, HostileOrMalformedPacketsThrowBadXML) {
    for (const HostileCase& c : HostileOrMalformedPackets())
        EXPECT_EQ(ParseError(c.packet), kXMPErr_BadXML) << c.name;
}

// With one reader shared by a thread's parses, every packet reads as it would
// alone: the bounds and refusals hold, and neither a failed parse nor a
// packet read as transcoded UTF-8 leaves anything behind for the next one.
TEST_F(XMPMetaTest, PacketsSharingOneReaderReadAsTheyWouldAlone) {
    const std::string good = XMPPacket("<xmpDM:scene>Scene 4</xmpDM:scene>");
    const std::string wide = vyrtest::Reencoded(XMPPacket("", "xmp:Label=\"wide\""),
                                                XMPEncoding::Encoding::kUTF16LE, true);
    // Lives to the end of the test and is destroyed before the fixture's Xerces-C session, since
    // locals of the body go before members of the fixture.
    RDFParser::ReaderScope shared;
    for (const HostileCase& c : HostileOrMalformedPackets()) {
        EXPECT_EQ(ParseError(c.packet), kXMPErr_BadXML) << c.name;
        EXPECT_EQ(Property(Parse(good), kDynamicMedia, "scene"), "Scene 4") << "after " << c.name;
        EXPECT_EQ(Property(Parse(wide), kXMP, "Label"), "wide") << "after " << c.name;
        // The byte E9 before a < isn't valid UTF-8, so reading C3 A9 shows that the declared
        // ISO-8859-1 is honoured right after a UTF-16 packet went through the same reader.
        const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                                  XMPPacket("<xmpDM:scene>caf\xE9</xmpDM:scene>");
        EXPECT_EQ(Property(Parse(latin), kDynamicMedia, "scene"), "caf\xC3\xA9")
            << "after " << c.name;
    }
}

// A host that terminates Xerces-C while a listing's shared reader lives gets
// the error of an uninitialised parser, not a reader freed through a memory
// manager that is gone; once Xerces-C is back, parses read again.
TEST(XMPMetaSharedReaderTest, XercesTerminatedUnderASharedReaderFailsCleanlyAndRecovers) {
    const std::string packet = XMPPacket("<xmpDM:scene>Scene 4</xmpDM:scene>");
    const auto scene = [&] {
        XMPMeta meta;
        meta.ParseFromBuffer(packet.data(), packet.size());
        return Property(meta, kDynamicMedia, "scene");
    };
    // The optional lets the session be ended and started again at chosen points. It is declared
    // before the scope, so on the way out the scope is destroyed first, while Xerces-C is running.
    std::optional<vyrtest::XercesSession> xerces(std::in_place);
    RDFParser::ReaderScope shared;
    EXPECT_EQ(scene(), "Scene 4");
    xerces.reset();
    try {
        scene();
        // ADD_FAILURE records the failure and goes on, while FAIL would leave the test and skip
        // the check of recovery below.
        ADD_FAILURE() << "a parse without Xerces-C succeeded";
    } catch (const XMPError& e) {
        EXPECT_EQ(e.GetID(), kXMPErr_Unavailable);
    }
    xerces.emplace();
    EXPECT_EQ(scene(), "Scene 4");
}

// A host-supplied memory manager has one address in every Xerces-C session:
// a reader made before the library's shut-down and a Xerces-C restart is
// still replaced after it, not used with what the restart freed.
TEST(XMPMetaSharedReaderTest, AReaderIsNotUsedAcrossAXercesRestartWithTheSameMemoryManager) {
    // Counts the calls for memory, which makes the creation of a reader visible as a larger
    // number. Its address is the same in both sessions, so comparing managers can't tell an old
    // reader from a new one.
    struct CountingManager : xercesc::MemoryManager {
        xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }
        void* allocate(XMLSize_t size) override {
            ++allocations;
            return ::operator new(size);
        }
        void deallocate(void* p) override { ::operator delete(p); }
        size_t allocations = 0;
    } manager;
    const std::string packet = XMPPacket("<xmpDM:scene>Scene 4</xmpDM:scene>");
    // The scene read, and how many allocations the read took.
    const auto scene = [&] {
        const size_t before = manager.allocations;
        XMPMeta meta;
        meta.ParseFromBuffer(packet.data(), packet.size());
        return std::make_pair(Property(meta, kDynamicMedia, "scene"), manager.allocations - before);
    };
    const auto start = [&] {
        xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr,
                                              nullptr, &manager);
    };
    start();
    RDFParser::ReaderScope shared;
    const auto [first, making] = scene();
    const auto [again, reusing] = scene();
    EXPECT_EQ(first, "Scene 4");
    EXPECT_EQ(again, "Scene 4");
    // An ASSERT, because the comparison at the end means nothing unless making a reader costs more
    // allocations than using one again.
    ASSERT_LT(reusing, making) << "the second read made a reader of its own";

    // The session is declared over while the library is still up, then Xerces-C is terminated and
    // started again with the same manager, all inside one open scope.
    RDFParser::EndXercesSession();
    xercesc::XMLPlatformUtils::Terminate();
    start();
    const auto [restarted, remaking] = scene();
    EXPECT_EQ(restarted, "Scene 4");
    EXPECT_GT(remaking, reusing) << "the reader of the earlier session was used again";
    // Pairs with the second start(): Xerces-C counts its Initialize calls and shuts down when as
    // many Terminate calls have come.
    xercesc::XMLPlatformUtils::Terminate();
}

TEST_F(XMPMetaTest, FailedParseLeavesTheObjectEmpty) {
    // The object first holds a property, so that the failed parse has something to clear; a caller
    // that catches the error must not read values of the previous packet.
    XMPMeta meta = Parse(XMPPacket("", "xmp:Rating=\"3\""));
    const std::string broken = "<broken";
    EXPECT_THROW(meta.ParseFromBuffer(broken.data(), broken.size()), XMPError);
    EXPECT_EQ(Property(meta, kXMP, "Rating"), std::nullopt);
}

// A packet of 900,000 top-level properties took 70 times its size while the
// columns read a handful. An object told which properties to keep holds only
// those: the others, and everything inside them, are neither kept nor
// counted against the bounds, in elements and in attributes alike.
TEST_F(XMPMetaTest, AnObjectToldWhatToKeepSkipsTheOtherProperties) {
    // history has kMaxNodes items, so together with the other nodes the packet is past that bound
    // when everything is counted. The last check parses it again with a new object that was given
    // no choice, and expects the refusal.
    const std::string packet = XMPPacket(
        "<xmpDM:scene>Scene 4</xmpDM:scene>"
        "<xmpDM:history><rdf:Seq>" +
            Repeat("<rdf:li>x</rdf:li>", XMPMeta::kMaxNodes) +
            "</rdf:Seq></xmpDM:history>"
            "<xmpDM:duration rdf:parseType=\"Resource\"><xmpDM:value>3</xmpDM:value>"
            "</xmpDM:duration>",
        "xmp:Rating=\"3\" xmp:Label=\"red\"");
    XMPMeta meta;
    // Comes before the parse, since it decides what is stored while reading. A property is chosen
    // by namespace and name together.
    meta.KeepOnly({{kDynamicMedia, "scene"}, {kDynamicMedia, "duration"}, {kXMP, "Rating"}});
    meta.ParseFromBuffer(packet.data(), packet.size());
    EXPECT_EQ(Property(meta, kDynamicMedia, "scene"), "Scene 4");
    EXPECT_EQ(Property(meta, kXMP, "Rating"), "3");
    // The field isn't on the list itself: a kept struct keeps what is inside it.
    EXPECT_EQ(Field(meta, kDynamicMedia, "duration", kDynamicMedia, "value"), "3");
    EXPECT_EQ(Property(meta, kXMP, "Label"), std::nullopt);
    EXPECT_EQ(Item(meta, kDynamicMedia, "history", 1), std::nullopt);
    XMPNode added;
    added.ns = kXMP;
    added.name = "Label";
    added.value = "added";
    meta.AddProperty(added);
    EXPECT_EQ(Property(meta, kXMP, "Label"), std::nullopt) << "an addition keeps to the choice";
    EXPECT_EQ(ParseError(packet), kXMPErr_BadXML) << "an object that keeps all counts all";
}

TEST_F(XMPMetaTest, DeepButBoundedNestingParses) {
    // Twenty rounds put 1 + 20 * 2 = 41 elements inside one another, while the list of bad packets
    // has 100 nested elements that must be refused.
    std::string nested = "<xmpDM:deep>";
    for (int i = 0; i < 20; ++i) nested += "<rdf:Description><xmpDM:deep>";
    nested += "leaf";
    for (int i = 0; i < 20; ++i) nested += "</xmpDM:deep></rdf:Description>";
    nested += "</xmpDM:deep>";
    const XMPMeta meta = Parse(XMPPacket(nested));
    std::uint32_t options = 0;
    EXPECT_TRUE(meta.GetProperty(kDynamicMedia, "deep", nullptr, &options));
    EXPECT_TRUE(options & kXMP_PropValueIsStruct);
}

// A plain TEST brings no session, so the parse runs without Xerces-C; a session left open by
// another test would let it succeed.
TEST(XMPMetaWithoutXercesTest, ParseAnswersUnavailable) {
    XMPMeta meta;
    const std::string packet = "<x/>";
    try {
        meta.ParseFromBuffer(packet.data(), packet.size());
        FAIL() << "parsed without Xerces-C";
    } catch (const XMPError& e) {
        EXPECT_EQ(e.GetID(), kXMPErr_Unavailable);
    }
}

}  // namespace
