#include "platform/xmp/rdf_parser.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/xmp/start_tag_attributes.h"
#include "platform/xmp/xmp_encoding.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"
#include "platform/xmp/xmp_probes.h"

namespace RDFParser {
namespace {

using namespace XMPNamespaces;
namespace xc = xercesc;

std::string ToUTF8(const XMLCh* text, std::size_t length) {
    return oxucore::string::UTF16to8(std::u16string_view(text, length));
}

std::string ToUTF8(const XMLCh* text) {
    return text ? ToUTF8(text, std::char_traits<char16_t>::length(text)) : std::string();
}

// Thrown by the handler to stop Xerces at the first fault or bound.
struct Refused {
    std::string reason;
};

bool IsRdf(const XmlElement& e, std::string_view local) {
    return e.uri == kRDF && e.local == local;
}

// Whether an element or attribute of that namespace names a property.
bool IsPropertyName(std::string_view uri) {
    return !uri.empty() && uri != kRDF && uri != kXML;
}

// Builds the element tree from SAX events, refusing DTDs and holding the
// bounds. The top-level properties the object does not keep are skipped as
// they are read: neither they nor anything inside them is stored.
class TreeBuilder : public xc::DefaultHandler {
  public:
    explicit TreeBuilder(const XMPMeta* meta) : meta_(meta) { open_.push_back(&document_); }

    XmlElement TakeDocument() { return std::move(document_); }

    void startElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                      const xc::Attributes& attributes) override {
        if (++depth_ > static_cast<std::size_t>(XMPMeta::kMaxElementDepth))
            throw Refused{"elements nested too deeply"};
        CountName(qname);
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) CountName(attributes.getQName(i));
        if (skipped_ > 0) {
            ++skipped_;
            return;
        }
        std::string elementUri = ToUTF8(uri);
        std::string elementLocal = ToUTF8(localname);
        const bool topLevel = IsTopLevel();
        if (topLevel && !(IsPropertyName(elementUri) && Keeps(elementUri, elementLocal))) {
            skipped_ = 1;
            return;
        }
        CountNode();
        const bool description = IsRdf(*open_.back(), "RDF");
        XmlElement& element = open_.back()->children.emplace_back();
        element.uri = std::move(elementUri);
        element.local = std::move(elementLocal);
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            XmlAttribute attribute{ToUTF8(attributes.getURI(i)), ToUTF8(attributes.getLocalName(i)),
                                   std::string()};
            if (description && IsPropertyName(attribute.uri) &&
                !Keeps(attribute.uri, attribute.local))
                continue;
            CountNode();
            attribute.value = ToUTF8(attributes.getValue(i));
            element.attributes.push_back(std::move(attribute));
        }
        open_.push_back(&element);
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        --depth_;
        if (skipped_ > 0)
            --skipped_;
        else
            open_.pop_back();
    }

    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (skipped_ == 0) open_.back()->text += ToUTF8(chars, length);
    }

    void startPrefixMapping(const XMLCh*, const XMLCh*) override {
        if (++declarations_ > XMPMeta::kMaxNamespaceDeclarations)
            throw Refused{"too many namespace declarations"};
    }
    void endPrefixMapping(const XMLCh*) override { --declarations_; }

    void startDTD(const XMLCh*, const XMLCh*, const XMLCh*) override {
        throw Refused{"document type declarations are not allowed"};
    }

    void error(const xc::SAXParseException& e) override { throw Refused{ToUTF8(e.getMessage())}; }
    void fatalError(const xc::SAXParseException& e) override {
        throw Refused{ToUTF8(e.getMessage())};
    }

  private:
    bool Keeps(std::string_view uri, std::string_view local) const {
        return !meta_ || meta_->Keeps(uri, local);
    }

    // A property of an rdf:Description directly inside rdf:RDF.
    bool IsTopLevel() const {
        const std::size_t open = open_.size();
        return open >= 3 && IsRdf(*open_[open - 1], "Description") &&
               IsRdf(*open_[open - 2], "RDF");
    }

    void CountNode() {
        if (++nodes_ > XMPMeta::kMaxNodes) throw Refused{"too many elements and attributes"};
    }

    void CountName(const XMLCh* name) {
        if (!names_.Add(name ? name : u"")) throw Refused{"too many distinct names"};
    }

    const XMPMeta* meta_;  // null: every property is kept
    XmlElement document_;
    // Each open element lives in its parent's children, which do not grow
    // while it is open, so the pointers stay valid.
    std::vector<XmlElement*> open_;
    std::size_t depth_ = 0;
    // The depth inside a skipped property, counting itself; 0 outside.
    std::size_t skipped_ = 0;
    std::size_t nodes_ = 0;
    std::size_t declarations_ = 0;
    XMLMarkup::DistinctNames names_{XMPMeta::kMaxNames};
};

// A reader set up for packets: namespaces on, no validation, no DTD, no
// external or custom entities, entity expansion bounded.
struct PacketReader {
    PacketReader() : reader(xc::XMLReaderFactory::createXMLReader()) {
        reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
        reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, false);
        reader->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(xc::XMLUni::fgXercesSchema, false);
        reader->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
        reader->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
        reader->setFeature(xc::XMLUni::fgXercesSkipDTDValidation, true);
        reader->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
        security.setEntityExpansionLimit(16);
        reader->setProperty(xc::XMLUni::fgXercesSecurityManager, &security);
    }

    // Declared first so that it outlives the reader that points at it.
    xc::SecurityManager security;
    std::unique_ptr<xc::SAX2XMLReader> reader;
};

// Xerces-C sessions as the library sees them, numbered from 1. The memory
// manager's address names no session (a restarted Xerces-C may get the same
// one, and a host-supplied manager has it by construction), so a session
// ends when a parse finds Xerces-C uninitialised or when the library says
// so (EndXercesSession), and the next sighting of an initialised Xerces-C
// begins the next one. 0: Xerces-C is not initialised.
std::atomic<uint64_t> gXercesSession{1};
std::atomic<bool> gXercesSessionEnded{false};

uint64_t CurrentXercesSession() {
    if (!xc::XMLPlatformUtils::fgMemoryManager) {
        gXercesSessionEnded = true;
        return 0;
    }
    if (gXercesSessionEnded.exchange(false)) return ++gXercesSession;
    return gXercesSession;
}

// The thread's shared reader while a ReaderScope lives: the scope's depth,
// and the reader once a parse has made it.
struct SharedReader {
    int scopes = 0;
    std::unique_ptr<PacketReader> reader;
    // The Xerces-C session the reader was made in.
    uint64_t madeIn = 0;

    // Lets the reader go. Xerces-C frees a reader through what it was made
    // under; when the host has terminated Xerces-C since (while a listing
    // still ran), that is gone and the reader is left unfreed rather than
    // freed through it.
    void Drop() {
        if (reader && madeIn != CurrentXercesSession()) {
            PacketReader* const stale = reader.release();
#if defined(__SANITIZE_ADDRESS__)
            __lsan_ignore_object(stale);
#else
            (void)stale;
#endif
        }
        reader.reset();
    }
};
thread_local SharedReader tSharedReader;

// The document's tree, without the top-level properties that `meta` does not
// keep (all kept when it is null).
XmlElement ReadTree(std::string_view packet, bool forceUTF8, const XMPMeta* meta) {
    const uint64_t session = CurrentXercesSession();
    if (session == 0) throw XMPError(kXMPErr_Unavailable, "Xerces-C is not initialised");
    // Xerces-C gathers a start tag's attributes before a handler hears of the
    // tag: a tag of too many is refused before it reads them.
    XMLMarkup::StartTagAttributes attributes(
        XMPMeta::kMaxAttributesPerElement,
        forceUTF8 ? XMLMarkup::Declaration::kOverridden : XMLMarkup::Declaration::kHonoured);
    if (!attributes.Read(packet))
        throw XMPError(kXMPErr_BadXML, "XML parsing failure: too many attributes in one element");
    std::unique_ptr<PacketReader> own;
    const bool shared = tSharedReader.scopes > 0;
    if (shared && tSharedReader.madeIn != session) tSharedReader.Drop();
    if (shared && !tSharedReader.reader) {
        tSharedReader.reader = std::make_unique<PacketReader>();
        tSharedReader.madeIn = session;
    }
    if (!shared) own = std::make_unique<PacketReader>();
    xc::SAX2XMLReader& reader = *(shared ? tSharedReader.reader : own)->reader;

    TreeBuilder builder(meta);
    reader.setContentHandler(&builder);
    reader.setErrorHandler(&builder);
    reader.setLexicalHandler(&builder);
    // A reader a parse left half-way is not used again.
    struct Release {
        xc::SAX2XMLReader& reader;
        bool shared;
        bool done = false;
        ~Release() {
            reader.setContentHandler(nullptr);
            reader.setErrorHandler(nullptr);
            reader.setLexicalHandler(nullptr);
            if (shared && !done) tSharedReader.Drop();
        }
    } release{reader, shared};
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(packet.data()), packet.size(),
                                 "xmp-packet", false);
    if (forceUTF8) source.setEncoding(xc::XMLUni::fgUTF8EncodingString);
    try {
        reader.parse(source);
    } catch (const Refused& e) {
        throw XMPError(kXMPErr_BadXML, "XML parsing failure: " + e.reason);
    } catch (const xc::SAXParseException& e) {
        throw XMPError(kXMPErr_BadXML, "XML parsing failure: " + ToUTF8(e.getMessage()));
    } catch (const xc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xc::XMLException& e) {
        throw XMPError(kXMPErr_BadXML, "XML parsing failure: " + ToUTF8(e.getMessage()));
    } catch (const std::exception&) {
        throw;
    } catch (...) {
        // Xerces-C throws bare error codes from a few paths.
        throw XMPError(kXMPErr_BadXML, "XML parsing failure");
    }
    release.done = true;
    return builder.TakeDocument();
}

}  // namespace

XmlElement ReadXml(std::string_view document, bool forceUTF8) {
    return ReadTree(document, forceUTF8, nullptr);
}

namespace {

const std::string* FindAttribute(const XmlElement& e, std::string_view uri,
                                 std::string_view local) {
    XMPInternal::CountNameComparisons(e.attributes.size());
    for (const auto& a : e.attributes)
        if (a.uri == uri && a.local == local) return &a.value;
    return nullptr;
}

bool IsPropertyAttribute(const XmlAttribute& a) {
    return IsPropertyName(a.uri);
}

const XmlElement* FindRdfRoot(const XmlElement& e) {
    if (IsRdf(e, "RDF")) return &e;
    for (const auto& child : e.children)
        if (const XmlElement* found = FindRdfRoot(child)) return found;
    return nullptr;
}

XMPNode SimpleNode(const XmlAttribute& a) {
    XMPNode node;
    node.ns = a.uri;
    node.name = a.local;
    node.value = a.value;
    return node;
}

bool ReadValue(const XmlElement& e, XMPNode& node);

std::optional<XMPNode> ReadPropertyElement(const XmlElement& e) {
    if (!IsPropertyName(e.uri)) return std::nullopt;
    XMPNode node;
    node.ns = e.uri;
    node.name = e.local;
    if (!ReadValue(e, node)) return std::nullopt;
    return node;
}

enum class AttributeUse { kRead, kIgnore };

// The properties of a node element (rdf:Description or a typed node): its
// property attributes, then its property elements.
template <class Add>
void ReadNodeElement(const XmlElement& e, AttributeUse attributes, Add add) {
    if (attributes == AttributeUse::kRead) {
        for (const auto& a : e.attributes)
            if (IsPropertyAttribute(a)) add(SimpleNode(a));
    }
    for (const auto& child : e.children)
        if (auto property = ReadPropertyElement(child)) add(std::move(*property));
}

// The fields of a struct, a repeated field keeping its first value. The
// fields seen are found by their hash, so a struct of many fields reads in
// time linear in their number.
void ReadStructFields(const XmlElement& e, AttributeUse attributes, XMPNode& node) {
    node.options |= kXMP_PropValueIsStruct;
    const auto& fields = node.children;
    const auto fieldHash = [&](std::size_t i) {
        const std::hash<std::string_view> hash;
        return hash(fields[i].ns) * 31 + hash(fields[i].name);
    };
    const auto sameField = [&](std::size_t a, std::size_t b) {
        XMPInternal::CountNameComparisons(1);
        return fields[a].ns == fields[b].ns && fields[a].name == fields[b].name;
    };
    std::unordered_set<std::size_t, decltype(fieldHash), decltype(sameField)> seen(0, fieldHash,
                                                                                   sameField);
    ReadNodeElement(e, attributes, [&](XMPNode field) {
        node.children.push_back(std::move(field));
        if (!seen.insert(node.children.size() - 1).second) node.children.pop_back();
    });
}

// A simple value written with qualifiers keeps it in rdf:value, an attribute
// or a child element; the qualifiers beside it are not kept.
bool ReadQualifiedValue(const XmlElement& e, XMPNode& node) {
    if (const std::string* value = FindAttribute(e, kRDF, "value")) {
        node.value = *value;
        return true;
    }
    for (const auto& child : e.children) {
        if (IsRdf(child, "value")) {
            node.value = child.text;
            if (const std::string* lang = FindAttribute(child, kXML, "lang"))
                node.lang = NormalizedLanguage(*lang);
            return true;
        }
    }
    return false;
}

// A nested rdf:Description or typed node: a struct, or with rdf:value a
// simple value.
void ReadResource(const XmlElement& resource, XMPNode& node) {
    if (!ReadQualifiedValue(resource, node)) ReadStructFields(resource, AttributeUse::kRead, node);
}

void ReadArray(const XmlElement& array, XMPNode& node) {
    node.options |= kXMP_PropValueIsArray;
    if (!IsRdf(array, "Bag")) node.options |= kXMP_PropArrayIsOrdered;
    const bool alternative = IsRdf(array, "Alt");
    if (alternative) node.options |= kXMP_PropArrayIsAlternate;
    for (const auto& child : array.children) {
        if (!IsRdf(child, "li")) continue;
        XMPNode item;
        if (ReadValue(child, item)) node.children.push_back(std::move(item));
    }
    const bool allHaveLanguages =
        std::all_of(node.children.begin(), node.children.end(),
                    [](const XMPNode& item) { return item.IsSimple() && !item.lang.empty(); });
    if (alternative && allHaveLanguages) node.options |= kXMP_PropArrayIsAltText;
}

// The value of a property element or array item; false for a form XMP does
// not allow, which drops the element.
bool ReadValue(const XmlElement& e, XMPNode& node) {
    if (const std::string* lang = FindAttribute(e, kXML, "lang"))
        node.lang = NormalizedLanguage(*lang);
    if (const std::string* parseType = FindAttribute(e, kRDF, "parseType")) {
        if (*parseType != "Resource") return false;
        if (!ReadQualifiedValue(e, node)) ReadStructFields(e, AttributeUse::kIgnore, node);
        return true;
    }
    if (e.children.size() > 1) return false;
    if (e.children.size() == 1) {
        const XmlElement& child = e.children.front();
        if (IsRdf(child, "Bag") || IsRdf(child, "Seq") || IsRdf(child, "Alt")) {
            ReadArray(child, node);
        } else if (IsRdf(child, "Description") || (!child.uri.empty() && child.uri != kRDF)) {
            ReadResource(child, node);
        } else {
            return false;
        }
        return true;
    }
    if (const std::string* resource = FindAttribute(e, kRDF, "resource")) {
        node.value = *resource;
        node.options |= kXMP_PropValueIsURI;
        return true;
    }
    const bool hasPropertyAttributes =
        std::any_of(e.attributes.begin(), e.attributes.end(), IsPropertyAttribute);
    if (hasPropertyAttributes || FindAttribute(e, kRDF, "value")) {
        ReadResource(e, node);
        return true;
    }
    node.value = e.text;
    return true;
}

// The Dublin Core properties that the schema defines as arrays, with the
// array form of each.
struct DublinCoreArray {
    std::string_view name;
    std::uint32_t form;
};
constexpr std::uint32_t kBag = kXMP_PropValueIsArray;
constexpr std::uint32_t kSeq = kBag | kXMP_PropArrayIsOrdered;
constexpr std::uint32_t kAltText = kSeq | kXMP_PropArrayIsAlternate | kXMP_PropArrayIsAltText;
constexpr DublinCoreArray kDublinCoreArrays[] = {
    {"contributor", kBag},     {"language", kBag},   {"publisher", kBag}, {"relation", kBag},
    {"subject", kBag},         {"type", kBag},       {"creator", kSeq},   {"date", kSeq},
    {"description", kAltText}, {"rights", kAltText}, {"title", kAltText},
};

// Files often write those as a plain value; like metadata toolkits, we read
// such a value as an array of that one item (a language alternative's item
// in the default language unless it names its own).
void NormalizeDublinCore(XMPNode& property) {
    if (property.ns != kDC || !property.IsSimple()) return;
    for (const DublinCoreArray& array : kDublinCoreArrays) {
        if (property.name != array.name) continue;
        XMPNode item;
        item.value = std::move(property.value);
        item.options = property.options & kXMP_PropValueIsURI;
        item.lang = std::move(property.lang);
        if (array.form == kAltText && item.lang.empty()) item.lang = "x-default";
        property.value.clear();
        property.lang.clear();
        property.options = array.form;
        property.children.push_back(std::move(item));
        return;
    }
}

}  // namespace

void Parse(std::string_view packet, XMPMeta& meta) {
    if (packet.size() > XMPMeta::kMaxPacketBytes)
        throw XMPError(kXMPErr_BadXML, "XMP packet too large");
    // UTF-16 and UTF-32 packets are read as UTF-8 ones: Xerces-C would only
    // recognise them by a byte-order mark or an XML declaration, which a
    // packet found by its wrapper lacks.
    const XMPEncoding::Encoding encoding = XMPEncoding::Detect(packet);
    std::optional<std::string> transcoded;
    if (encoding != XMPEncoding::Encoding::kUTF8) {
        transcoded = XMPEncoding::ToUTF8(packet, encoding);
        if (!transcoded)
            throw XMPError(kXMPErr_BadXML, "XML parsing failure: malformed UTF-16 or UTF-32");
    }
    const XmlElement document = ReadTree(transcoded ? std::string_view(*transcoded) : packet,
                                         transcoded.has_value(), &meta);
    const XmlElement* rdf = FindRdfRoot(document);
    if (!rdf) return;
    for (const auto& child : rdf->children)
        if (IsRdf(child, "Description"))
            ReadNodeElement(child, AttributeUse::kRead, [&](XMPNode property) {
                NormalizeDublinCore(property);
                meta.AddProperty(std::move(property));
            });
}

void EndXercesSession() {
    gXercesSessionEnded = true;
}

ReaderScope::ReaderScope() : outermost_(tSharedReader.scopes++ == 0) {}

ReaderScope::~ReaderScope() {
    --tSharedReader.scopes;
    if (outermost_) tSharedReader.Drop();
}

}  // namespace RDFParser
