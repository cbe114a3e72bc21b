/*
 * Writes small XML documents to a temp directory and checks how they are read, either into a DOM
 * tree through ParseXMLFile, CardXMLReader and ParsedXMLFile, or as a stream of element events
 * through CardXMLReader::Scan. The first half covers refusal: malformed text, document type
 * declarations, and size, depth, attribute and name bounds. The second half covers the lookup
 * helpers that work on a parsed tree, and the text rules for booleans and numbers. The fixture
 * shares one parser between the parses of a test, so several tests also show that a refusal or a
 * deep document leaves nothing behind for the next parse.
 */
#include "framework/xml_dom_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/hostile_xml.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using xercesc::DOMDocument;
using xercesc::DOMElement;
using xercesc::XercesDOMParser;

class XMLDOMUtilsTest : public ::testing::Test {
  protected:
    // Parses `xml` written to a file of the temp tree; null when it does not parse.
    DOMElement* Root(const std::string& xml) {
        // Each call overwrites the same card.xml, so a test can run many documents in turn through
        // one parser.
        const std::string path = dir_.WriteFile("card.xml", xml);
        DOMDocument* document = nullptr;
        // The UTF-16 string is a temporary that lives until the call returns, so its c_str() must
        // not be kept beyond it.
        if (!Vyr::ParseXMLFile(*parser_, oxucore::string::UTF8to16(path).c_str(), document))
            return nullptr;
        return document ? document->getDocumentElement() : nullptr;
    }

    // Takes a path instead of XML text, for cases where the file itself is what is tested: a pipe,
    // a folder, a missing file or an unusual name.
    bool Parses(const std::string& path) {
        DOMDocument* document = nullptr;
        return Vyr::ParseXMLFile(*parser_, oxucore::string::UTF8to16(path).c_str(), document);
    }

    // Declared before parser_ so that it is built first and destroyed last; a Xerces parser may
    // exist only while the library is initialised.
    vyrtest::XercesSession xerces_;
    vyrtest::TempDir dir_;
    std::shared_ptr<XercesDOMParser> parser_ = std::make_shared<XercesDOMParser>();
};

// One document and whether it should be accepted. The XML is a std::string because some cases are
// built at run time and run to megabytes.
struct ParseCase {
    const char* name;
    std::string xml;
    bool parses;
};

// Builds a well-formed document of exactly `size` bytes by filling the element with spaces. The
// tags take 6 and 7 bytes, so Padded(20) holds 7 spaces. `size` must be at least 13, because the
// subtraction is unsigned and would wrap below that.
std::string Padded(std::size_t size) {
    std::string xml = "<Clip>";
    xml += std::string(size - xml.size() - 7, ' ');
    return xml + "</Clip>";
}

// Nine levels of entities, each naming the one below ten times, so expanding &lol9; would yield
// 10^9 copies of the innermost text from a file of about a kilobyte.
const std::string kEntityBomb =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE lolz [\n"
    " <!ENTITY lol \"lollollollollollollollollollol\">\n"
    " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
    " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
    " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
    " <!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">\n"
    " <!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">\n"
    " <!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">\n"
    " <!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">\n"
    " <!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">\n"
    "]>\n"
    "<lolz>&lol9;</lolz>\n";

// Holds 2000 references to &amp; and &lt;, which need no declaration and expand to one character
// each. The document must parse, so a guard against entity expansion must not trip on the sheer
// number of such references.
std::string ManyPredefinedEntities() {
    std::string xml = "<Clip><Title>";
    for (int i = 0; i < 1000; ++i) xml += "a&amp;b&lt;";
    return xml + "</Title></Clip>";
}

TEST_F(XMLDOMUtilsTest, ParseAnswersWhetherTheFileIsAWellFormedCardDocument) {
    // The two internal_dtd_subset cases differ in whether the document obeys its own DTD, and both
    // are refused, so the declaration alone decides. The two size cases are the same document one
    // byte apart, so the second can fail on nothing but its size.
    const ParseCase cases[] = {
        {"valid", "<?xml version=\"1.0\"?><P2Main><ClipContent/></P2Main>", true},
        {"internal_dtd_subset", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", false},
        {"internal_dtd_subset_the_document_breaks", "<!DOCTYPE a [<!ELEMENT a EMPTY>]><a><b/></a>",
         false},
        {"truncated", "<P2Main><ClipContent><ClipName>x</Clip", false},
        {"unclosed_root", "<P2Main>", false},
        {"empty_file", "", false},
        {"not_xml", "just some text", false},
        {"two_roots", "<a/><b/>", false},
        {"entity_bomb", kEntityBomb, false},
        {"many_predefined_entities", ManyPredefinedEntities(), true},
        {"at_size_limit", Padded(Vyr::kMaxXMLFileSize), true},
        {"over_size_limit", Padded(Vyr::kMaxXMLFileSize + 1), false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Root(c.xml) != nullptr, c.parses);
    }
}

TEST_F(XMLDOMUtilsTest, FailedParseLeavesTheDocumentOutArgumentAsItWas) {
    const std::string path = dir_.WriteFile("bad.xml", "<a>");
    // An address that is compared but never dereferenced. Starting from null would not show the
    // difference between an argument left alone and one reset to null.
    DOMDocument* const sentinel = reinterpret_cast<DOMDocument*>(0x1234);
    DOMDocument* document = sentinel;
    EXPECT_FALSE(Vyr::ParseXMLFile(*parser_, oxucore::string::UTF8to16(path).c_str(), document));
    EXPECT_EQ(document, sentinel);
    // A null path is answered with false as well, and also leaves the argument untouched.
    EXPECT_FALSE(Vyr::ParseXMLFile(*parser_, nullptr, document));
    EXPECT_EQ(document, sentinel);
}

TEST_F(XMLDOMUtilsTest, FilesThatAreNotReadableDocumentsAreRefusedWithoutBlocking) {
    const std::string fifo = dir_ / "pipe.xml";
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that opened the path without checking would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Parses(fifo));
    EXPECT_FALSE(Parses(dir_.MakeDir("folder.xml")));
    EXPECT_FALSE(Parses(dir_ / "missing.xml"));
}

TEST_F(XMLDOMUtilsTest, DocumentReferringToAnExternalEntityIsRefusedWithoutLoadingIt) {
    const std::string secret = dir_.WriteFile("secret.txt", "SECRET");
    // Declares the same file twice, once by absolute URL and once by a name relative to the
    // document, so both ways of resolving a system identifier are covered.
    const std::string declaration = "<!DOCTYPE Clip [<!ENTITY ext SYSTEM \"file://" + secret +
                                    "\"><!ENTITY rel SYSTEM \"secret.txt\">]>";
    EXPECT_EQ(Root(declaration + "<Clip><Title>&ext;</Title></Clip>"), nullptr);
    EXPECT_EQ(Root(declaration + "<Clip><Title>&rel;</Title></Clip>"), nullptr);
    // The entity is declared but never referenced, and the document is still refused: the
    // declaration is enough.
    EXPECT_EQ(Root(declaration + "<Clip><Title>unused</Title></Clip>"), nullptr);
}

TEST_F(XMLDOMUtilsTest, DocumentNamingAnExternalDTDIsRefusedWithoutFetchingIt) {
    const std::string dtd = dir_.WriteFile("card.dtd", "<!ENTITY t \"LEAK\">");
    // The network case names a host from a block reserved for documentation. The other three name
    // card.dtd, which exists beside the document, so their refusal does not come from a missing
    // file.
    const std::string cases[] = {
        "<!DOCTYPE Clip SYSTEM \"http://192.0.2.1/card.dtd\"><Clip>&t;</Clip>",
        "<!DOCTYPE Clip SYSTEM \"" + dtd + "\"><Clip>&t;</Clip>",
        "<!DOCTYPE Clip SYSTEM \"card.dtd\"><Clip>&t;</Clip>",
        "<!DOCTYPE Clip PUBLIC \"-//card//EN\" \"card.dtd\"><Clip>&t;</Clip>",
    };
    for (const std::string& xml : cases) EXPECT_EQ(Root(xml), nullptr) << xml;
}

TEST_F(XMLDOMUtilsTest, AnyDocumentTypeDeclarationIsRefused) {
    using vyrtest::NestedElements;
    using vyrtest::Repeat;
    using vyrtest::WithInternalEntity;
    const std::string card = "<P2Main><ClipContent><ClipName>A</ClipName></ClipContent></P2Main>";
    // The first case is the control: the same card without a declaration parses. The others vary
    // the form, position and encoding of the declaration, and the last two would cost stack depth
    // or memory if their entities were expanded: 60 references to 3.4 million characters come to
    // 204 million characters.
    const ParseCase cases[] = {
        {"plain", card, true},
        {"bare_declaration", "<!DOCTYPE P2Main>" + card, false},
        {"public_identifier_without_subset",
         "<!DOCTYPE P2Main PUBLIC \"-//card//EN\" \"p2.dtd\">" + card, false},
        {"empty_internal_subset", "<?xml version=\"1.0\"?><!DOCTYPE P2Main []>" + card, false},
        {"after_comment_and_processing_instruction",
         "<?xml version=\"1.0\"?><!--c--><?pi x?>\n<!DOCTYPE P2Main [<!ATTLIST P2Main a CDATA "
         "\"d\">]>" +
             card,
         false},
        {"utf16_declaration", "", false},
        {"unused_internal_entity", WithInternalEntity("e", "x", card), false},
        {"entity_nesting_150000_elements_overflowed_the_stack",
         WithInternalEntity("deep", NestedElements(150000),
                            "<P2Main><ClipContent><ClipName>&deep;</ClipName></ClipContent>"
                            "</P2Main>"),
         false},
        {"entity_of_3_4_MB_referenced_60_times_took_gigabytes",
         WithInternalEntity("big", Repeat("x", 3400000),
                            "<P2Main><ClipContent><ClipName>" + Repeat("&big;", 60) +
                                "</ClipName></ClipContent></P2Main>"),
         false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty XML marks the UTF-16 case, whose bytes are built here. A zero byte follows each
        // character, so a search for the ASCII bytes of "<!DOCTYPE" would miss this declaration.
        if (c.xml.empty()) {
            // The same declaration in UTF-16 (little-endian, with a byte order mark).
            std::string utf16 = "\xff\xfe";
            for (char ch : std::string("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>")) {
                // The low byte goes first, so '<' becomes 3C 00. This works because the text is
                // plain ASCII, where the high byte is always zero.
                utf16 += ch;
                utf16 += '\0';
            }
            EXPECT_EQ(Root(utf16), nullptr);
            continue;
        }
        EXPECT_EQ(Root(c.xml) != nullptr, c.parses);
    }
    // A refused document leaves the parser fit for the next one.
    EXPECT_NE(Root(card), nullptr);
}

TEST_F(XMLDOMUtilsTest, ElementsNestedDeeperThanTheBoundAreRefused) {
    using vyrtest::NestedElements;
    using vyrtest::Repeat;
    const std::size_t limit = Vyr::kMaxXMLElementDepth;
    // The insert offsets count three characters for each opening tag, so (limit - 1) * 3 is the
    // point just inside the innermost of limit - 1 elements, and an element put there sits exactly
    // at the bound. With 1000 such siblings, a count that was not lowered at each end tag would
    // pass the bound. In the last case <r> adds one level to a chain already at the bound, and
    // closing the chain again does not undo the refusal.
    const ParseCase cases[] = {
        {"at_the_bound", NestedElements(limit), true},
        {"one_over_the_bound", NestedElements(limit + 1), false},
        {"empty_siblings_at_the_bound",
         NestedElements(limit - 1).insert(limit * 3 - 3, Repeat("<e/>", 1000)), true},
        {"empty_element_over_the_bound", NestedElements(limit).insert(limit * 3, "<e/>"), false},
        {"many_siblings_at_the_bound_do_not_add_up",
         NestedElements(limit - 1).insert(limit * 3 - 3, Repeat("<e>x</e>", 1000)), true},
        {"150000_deep", NestedElements(150000), false},
        {"over_the_bound_then_closed_again", "<r>" + NestedElements(limit) + "<after/></r>", false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Root(c.xml) != nullptr, c.parses);
    }
    // The depth count starts again with each parse on the same parser.
    for (int i = 0; i < 3; ++i) EXPECT_NE(Root(NestedElements(limit)), nullptr);
}

TEST_F(XMLDOMUtilsTest, ChildLookUpFindsTheFirstMatchAfterALongSiblingRun) {
    // Puts 300,000 sibling nodes (element, text and comment, 100,000 times) before the match, so a
    // lookup that recursed once per sibling would need as many stack frames. The n attribute tells
    // the first match from the second.
    const std::string xml = "<R>" + vyrtest::Repeat("<x/>text<!--c-->", 100000) +
                            "<Want n=\"1\"/><x/><Want n=\"2\"/></R>";
    DOMElement* root = Root(xml);
    ASSERT_NE(root, nullptr);
    DOMElement* want = Vyr::FindChildElement(root, u"Want");
    ASSERT_NE(want, nullptr);
    UTF16String n;
    Vyr::GetAttributeText(want, u"n", n);
    EXPECT_EQ(n, u"1");
    EXPECT_EQ(Vyr::FindChildElement(root, u"Missing"), nullptr);
}

TEST_F(XMLDOMUtilsTest, FileWhoseNameIsNotValidUTF8Opens) {
    // The byte 0xFF never occurs in valid UTF-8. The path passes through UTF8to16 on its way to
    // the parser, so the conversion must not lose that byte if the name is still to lead to this
    // file.
    const std::string path = dir_.WriteFile("clip\xff.xml", "<Clip/>");
    EXPECT_TRUE(Parses(path));
}

TEST_F(XMLDOMUtilsTest, FileIsFoundWhateverTheLetterCaseOfItsName) {
    // The folders and the file name all differ in case from the path asked for below. On a
    // case-sensitive file system an exact open fails, so each part of the path has to be matched
    // without regard to case.
    dir_.WriteFile("CONTENTS/CLIP/0001AB.XML", "<P2Main/>");
    EXPECT_TRUE(Parses(dir_ / "Contents/clip/0001ab.xml"));
}

TEST_F(XMLDOMUtilsTest, ParserCanBeReusedAfterAFailure) {
    EXPECT_EQ(Root("<a>"), nullptr);
    DOMElement* root = Root("<b/>");
    ASSERT_NE(root, nullptr);
    // Checking the name, and not just that there is a root, shows that the tree comes from the
    // second document and not from remains of the first.
    EXPECT_EQ(UTF16String(root->getNodeName()), u"b");
}

// Writes down each element event of a scan as "+name@depth[attr]" and "-depth".
class ElementLog final : public Vyr::CardXMLElementVisitor {
  public:
    // Logs just the id attribute. An element without one and an element with an empty one both
    // come out as "[]", so the log cannot tell them apart.
    void StartElement(std::u16string_view name, const Vyr::CardXMLAttributes& attributes,
                      std::size_t depth) override {
        log += "+" + oxucore::string::UTF16to8(name) + "@" + std::to_string(depth) + "[" +
               oxucore::string::UTF16to8(attributes.Value(u"id")) + "]";
    }
    // The end event carries no name, so a visitor that needs to know which element closed must
    // keep track of it by depth.
    void EndElement(std::size_t depth) override { log += "-" + std::to_string(depth); }
    std::string log;
};

TEST_F(XMLDOMUtilsTest, AScanHandsOutTheElementsInOrderWithTheirDepth) {
    Vyr::CardXMLReader reader;
    ElementLog elements;
    const std::string path =
        dir_.WriteFile("scan.xml",
                       "<?xml version=\"1.0\"?><R id=\"r\">text<A id=\"a&amp;b\" x=\"y\"><B/>"
                       "<!--c--><C id=\"\"></C></A><B id=\"2\"/></R>");
    ASSERT_TRUE(reader.Scan(oxucore::string::UTF8to16(path), elements));
    // The root has depth 1. The self-closing <B/> gives a start and an end just like <C></C>, so
    // "+B@3[]-3" is followed by "+C@3[]-3" and then "-2" for A. Text and comments give no event,
    // and &amp; in the attribute arrives decoded as "a&b".
    EXPECT_EQ(elements.log, "+R@1[r]+A@2[a&b]+B@3[]-3+C@3[]-3-2+B@2[2]-2-1");
}

// A scan reads within the bounds a parse reads within, on a reader that
// parses and scans one file after another.
TEST_F(XMLDOMUtilsTest, AScanRefusesWhatAParseRefuses) {
    using vyrtest::NestedElements;
    using vyrtest::Repeat;
    std::string manyAttributes = "<a";
    // Counting up to and including the bound gives one attribute too many. The names are numbered
    // because a repeated attribute would make the document malformed and hide what is being
    // tested.
    for (std::size_t i = 0; i <= Vyr::kMaxXMLAttributesPerElement; ++i)
        manyAttributes += " n" + std::to_string(i) + "=\"v\"";
    manyAttributes += "/>";
    std::string manyNames = "<r>";
    // The distinct element names exceed the bound, with <r> adding one more. They are siblings at
    // depth 2, so the depth bound plays no part.
    for (std::size_t i = 0; i <= Vyr::kMaxXMLNames; ++i)
        manyNames += "<e" + std::to_string(i) + "/>";
    manyNames += "</r>";
    const ParseCase cases[] = {
        {"valid", "<P2Main><ClipContent/></P2Main>", true},
        {"truncated", "<P2Main><ClipContent><ClipName>x</Clip", false},
        {"document_type", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", false},
        {"entity_bomb", kEntityBomb, false},
        {"over_size_limit", Padded(Vyr::kMaxXMLFileSize + 1), false},
        {"nested_over_the_bound", NestedElements(Vyr::kMaxXMLElementDepth + 1), false},
        {"attributes_over_the_bound", manyAttributes, false},
        {"names_over_the_bound", manyNames, false},
    };
    // One reader serves the whole table, and each file is first scanned and then parsed, so the
    // two must agree and neither may leave state that upsets the next call.
    Vyr::CardXMLReader reader;
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UTF16String path = oxucore::string::UTF8to16(dir_.WriteFile("card.xml", c.xml));
        ElementLog elements;
        EXPECT_EQ(reader.Scan(path, elements), c.parses);
        EXPECT_EQ(reader.Parse(path) != nullptr, c.parses);
    }
}

TEST_F(XMLDOMUtilsTest, FindChildElementLooksAtDirectChildrenByExactName) {
    DOMElement* root = Root(
        "<Root><!--c--><Other/><Item n=\"1\"/><Item n=\"2\"/><Box><Deep/></Box>"
        "<item n=\"lower\"/></Root>");
    ASSERT_NE(root, nullptr);
    DOMElement* first = Vyr::FindChildElement(root, u"Item");
    ASSERT_NE(first, nullptr);
    UTF16String n;
    Vyr::GetAttributeText(first, u"n", n);
    EXPECT_EQ(n, u"1");

    DOMElement* second = Vyr::FindSiblingElement(first, u"Item");
    ASSERT_NE(second, nullptr);
    Vyr::GetAttributeText(second, u"n", n);
    EXPECT_EQ(n, u"2");
    // What follows the second Item is Box and a lower-case item: the search neither enters Box nor
    // ignores case, and it does not wrap round to the first Item.
    EXPECT_EQ(Vyr::FindSiblingElement(second, u"Item"), nullptr);

    // Deep is a grandchild, ITEM differs in case and "c" is the content of a comment, so none of
    // them is a match.
    EXPECT_EQ(Vyr::FindChildElement(root, u"Deep"), nullptr);
    EXPECT_EQ(Vyr::FindChildElement(root, u"ITEM"), nullptr);
    EXPECT_EQ(Vyr::FindChildElement(root, u"c"), nullptr);
    EXPECT_EQ(Vyr::FindChildElement(nullptr, u"Item"), nullptr);
    EXPECT_EQ(Vyr::FindSiblingElement(nullptr, u"Item"), nullptr);
    // Other has no children but is followed by Item siblings. The search must stay inside the
    // element it is given and not run on along its siblings.
    EXPECT_EQ(Vyr::FindChildElement(Vyr::FindChildElement(root, u"Other"), u"Item"), nullptr);
}

TEST_F(XMLDOMUtilsTest, ForEachChildElementVisitsTheDirectChildrenOfTheNameInOrder) {
    DOMElement* root = Root(
        "<Root><Item n=\"1\"/>text<!--Item--><Other/><Box><Item n=\"deep\"/></Box>"
        "<item n=\"lower\"/><Item n=\"2\"/></Root>");
    ASSERT_NE(root, nullptr);
    // Collects the n attribute of each visited child, so one comparison checks both the choice of
    // elements and their order. The nested and the lower-case item carry other values and would
    // show up in the result.
    auto visited = [](xercesc::DOMNode* parent, const UTF16String& name) {
        std::vector<UTF16String> ns;
        Vyr::ForEachChildElement(parent, name, [&](DOMElement* child) {
            UTF16String n;
            Vyr::GetAttributeText(child, u"n", n);
            ns.push_back(n);
        });
        return ns;
    };
    EXPECT_EQ(visited(root, u"Item"), (std::vector<UTF16String>{u"1", u"2"}));
    EXPECT_EQ(visited(root, u"Deep"), std::vector<UTF16String>{});
    // A null parent means no callbacks, so a caller may pass on the result of a failed lookup.
    EXPECT_EQ(visited(nullptr, u"Item"), std::vector<UTF16String>{});
}

TEST_F(XMLDOMUtilsTest, FindSiblingElementSkipsTheStartingNodeAndNonElements) {
    DOMElement* root = Root("<R><A/>text<!--A--><B/><A id=\"x\"/></R>");
    ASSERT_NE(root, nullptr);
    DOMElement* a = Vyr::FindChildElement(root, u"A");
    // The starting node has the wanted name itself. If it were returned, a loop that steps from
    // match to match would never advance.
    DOMElement* next = Vyr::FindSiblingElement(a, u"A");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, a);
    // The second A is the one with an id, so this tells it from the first.
    EXPECT_TRUE(next->hasAttribute(u"id"));
}

// A child element placed inside <R> and the text expected from looking up T in it.
struct TextCase {
    const char* name;
    const char* child;
    const char16_t* text;
};

TEST_F(XMLDOMUtilsTest, GetChildElementTextReadsTheElementsText) {
    // Text and CDATA pieces that are direct children are joined in order, while comments,
    // processing instructions and nested elements add nothing: "a<b>x</b>c" gives "ac".
    const TextCase cases[] = {
        {"plain", "<T>Shot 1</T>", u"Shot 1"},
        {"empty", "<T></T>", u""},
        {"self_closing", "<T/>", u""},
        {"missing", "<U>x</U>", u""},
        {"cdata", "<T><![CDATA[a<b]]></T>", u"a<b"},
        {"text_and_cdata", "<T>x<![CDATA[y]]>z</T>", u"xyz"},
        {"predefined_entities", "<T>a&amp;b</T>", u"a&b"},
        {"character_references", "<T>&#65;&#x42;</T>", u"AB"},
        {"comment_before_text_is_not_text", "<T><!--note-->Shot</T>", u"Shot"},
        {"processing_instruction_is_not_text", "<T><?pi data?>Shot</T>", u"Shot"},
        {"nested_element_text_is_not_own_text", "<T>a<b>x</b>c</T>", u"ac"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        DOMElement* root = Root(std::string("<R>") + c.child + "</R>");
        ASSERT_NE(root, nullptr);
        // Starting from "old" shows that a missing or empty element clears the text.
        // GetAttributeText behaves differently and keeps the old value when the attribute is
        // missing.
        UTF16String text = u"old";
        Vyr::GetChildElementText(root, u"T", text);
        EXPECT_EQ(text, c.text);
    }
}

struct UIntCase {
    const char* name;
    const char* child;
    std::uint32_t value;
};

TEST_F(XMLDOMUtilsTest, GetChildElementUIntParsesOrLeavesTheValue) {
    // A value that matches no parsed result and is not 0, so the three outcomes stay apart: a
    // number was read, the text held no usable number (0), or there was no text and the caller's
    // value was kept.
    const std::uint32_t kUnchanged = 77;
    const UIntCase cases[] = {
        {"number", "<N>25</N>", 25},
        {"white_space_then_number_then_letters", "<N>  \n 42fps</N>", 42},
        {"not_a_number", "<N>abc</N>", 0},
        {"empty_element_unchanged", "<N></N>", kUnchanged},
        {"self_closing_unchanged", "<N/>", kUnchanged},
        {"missing_unchanged", "<M>3</M>", kUnchanged},
        {"max", "<N>4294967295</N>", 4294967295u},
        {"over_range", "<N>4294967296</N>", 0},
        {"comment_before_number", "<N><!--x-->12</N>", 12},
    };
    for (const UIntCase& c : cases) {
        SCOPED_TRACE(c.name);
        DOMElement* root = Root(std::string("<R>") + c.child + "</R>");
        ASSERT_NE(root, nullptr);
        std::uint32_t value = kUnchanged;
        Vyr::GetChildElementUInt(root, u"N", value);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(XMLDOMUtilsTest, AttributesAreReadOrLeftAsTheyWere) {
    DOMElement* root =
        Root("<R t=\"true\" T=\"True\" u=\"TRUE\" one=\"1\" f=\"false\" e=\"\" s=\"Shot 1\"/>");
    ASSERT_NE(root, nullptr);
    // For attributes that are present, `initial` is the opposite of `expected`, so a call that did
    // nothing would fail. The missing attribute is tried with both values, since each must
    // survive.
    struct BoolCase {
        const char16_t* attribute;
        bool initial;
        bool expected;
    };
    // An attribute that is present but is not exactly "true" sets the flag to false, even when
    // empty or "1". The attributes t and T can share one element because XML names are
    // case-sensitive.
    const BoolCase cases[] = {
        {u"t", false, true}, {u"T", true, false}, {u"u", true, false},   {u"one", true, false},
        {u"f", true, false}, {u"e", true, false}, {u"none", true, true}, {u"none", false, false},
    };
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.attribute));
        bool flag = c.initial;
        Vyr::GetAttributeBool(root, c.attribute, flag);
        EXPECT_EQ(flag, c.expected);
    }

    UTF16String text = u"old";
    Vyr::GetAttributeText(root, u"s", text);
    EXPECT_EQ(text, u"Shot 1");
    // A missing attribute and a null element both leave the text from the previous read in place.
    Vyr::GetAttributeText(root, u"none", text);
    EXPECT_EQ(text, u"Shot 1");
    Vyr::GetAttributeText(nullptr, u"s", text);
    EXPECT_EQ(text, u"Shot 1");
    bool flag = true;
    Vyr::GetAttributeBool(nullptr, u"t", flag);
    EXPECT_TRUE(flag);
}

TEST_F(XMLDOMUtilsTest, ParsedFileHoldsItsDocumentElementOrNoneWhenRefused) {
    struct Case {
        const char* name;
        const char* xml;       // null: no file at all
        const char16_t* root;  // null: no document element
    };
    const Case cases[] = {
        {"card_document", "<P2Main><ClipContent/></P2Main>", u"P2Main"},
        {"childless_root", "<smil/>", u"smil"},
        {"missing_file", nullptr, nullptr},
        {"not_well_formed", "<P2Main><ClipContent>", nullptr},
        {"document_type_declaration", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            c.xml ? dir_.WriteFile(std::string(c.name) + ".xml", c.xml) : dir_ / "absent.xml";
        // The constructor takes just the path and gives no result, so a null Root() is how a
        // caller learns that the file was missing or refused.
        const Vyr::ParsedXMLFile file(oxucore::string::UTF8to16(path));
        if (!c.root) {
            EXPECT_EQ(file.Root(), nullptr);
            continue;
        }
        ASSERT_NE(file.Root(), nullptr);
        EXPECT_EQ(UTF16String(file.Root()->getNodeName()), c.root);
    }
}

TEST_F(XMLDOMUtilsTest, ElementsOfAParsedFileStayValidWhenTheFileIsMoved) {
    const std::string path =
        dir_.WriteFile("clip.xml", "<P2Main><ClipContent>x</ClipContent></P2Main>");
    // Lives outside the inner block, so the file it was moved from is destroyed before the text is
    // read. If that destructor still released the document, the element below would dangle.
    std::optional<Vyr::ParsedXMLFile> moved;
    {
        Vyr::ParsedXMLFile file(oxucore::string::UTF8to16(path));
        moved.emplace(std::move(file));
        // The moved-from file gives up its root, leaving one owner of the document.
        EXPECT_EQ(file.Root(), nullptr);
    }
    UTF16String text;
    Vyr::GetChildElementText(moved->Root(), u"ClipContent", text);
    EXPECT_EQ(text, u"x");
}

TEST(XMLTextTest, IsTrueTextAcceptsOnlyLowerCaseTrue) {
    EXPECT_TRUE(Vyr::IsTrueText(u"true"));
    // Surrounding spaces are not trimmed, so "true " and " true" are false as well.
    for (const char16_t* text : {u"True", u"TRUE", u"1", u"yes", u"true ", u" true", u""})
        EXPECT_FALSE(Vyr::IsTrueText(text)) << oxucore::string::UTF16to8(text);
}

TEST(XMLTextTest, ParseUnsignedDecimalReadsLeadingDigits) {
    struct Case {
        const char16_t* text;
        std::uint32_t value;
    };
    // Leading white space and a plus sign are skipped and reading stops at the first non-digit, so
    // " \t\n7x" gives 7. Failure also gives 0, so a caller cannot tell it from a real zero. Values
    // over 32 bits are refused, not wrapped: the long run of nines is odd and would stay odd
    // modulo 2^32, so it could not come out as 0 by wrapping.
    const Case cases[] = {
        {u"0", 0},
        {u"123", 123},
        {u" \t\n7x", 7},
        {u"+5", 5},
        {u"12 34", 12},
        {u"", 0},
        {u"   ", 0},
        {u"x1", 0},
        {u"4294967295", 4294967295u},
        {u"4294967296", 0},
        {u"99999999999999999999999", 0},
        {u"-5", 0},
        {u"-0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vyr::ParseUnsignedDecimal(c.text), c.value) << oxucore::string::UTF16to8(c.text);
}

}  // namespace
