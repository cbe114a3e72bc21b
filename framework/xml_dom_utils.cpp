#include "framework/xml_dom_utils.h"

#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/RuntimeException.hpp>

#include <stdexcept>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/validators/DTD/DocTypeHandler.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/kel/file.h"
#include "platform/oxucore/trace.h"
#include "platform/xmp/start_tag_attributes.h"

namespace Vyr {
namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;

[[noreturn]] void RefuseFile() {
    throw xercesc::RuntimeException(__FILE__, __LINE__,
                                    xercesc::XMLExcepts::File_CouldNotReadFromFile);
}

// Reads at most kMaxXMLFileSize bytes of an open file; one byte more ends the
// parse, so a file that grows while it is read is refused too, not silently
// cut short. A start tag of more than kMaxXMLAttributesPerElement attributes
// ends the input before the scanner has gathered them, and marks the file
// refused: the scanner, which would leak a reader that throws in its first
// read, then meets a document that ends early.
class BoundedFileStream final : public xercesc::BinInputStream {
  public:
    BoundedFileStream(std::unique_ptr<Kel::File> file, bool& refused)
        : file_(std::move(file)), refused_(refused) {}

    XMLFilePos curPos() const override { return position_; }
    const XMLCh* getContentType() const override { return nullptr; }

    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        std::uint64_t read = 0;
        if (file_->Read(toFill, maxToRead, read) != Kel::kFileSuccess) RefuseFile();
        position_ += read;
        if (position_ > kMaxXMLFileSize) RefuseFile();
        const std::string_view bytes(reinterpret_cast<const char*>(toFill), read);
        if (!attributes_.Read(bytes)) {
            refused_ = true;
            return 0;
        }
        return static_cast<XMLSize_t>(read);
    }

  private:
    std::unique_ptr<Kel::File> file_;
    bool& refused_;
    std::uint64_t position_ = 0;
    XMLMarkup::StartTagAttributes attributes_{kMaxXMLAttributesPerElement};
};

// The document itself: always a local regular file, opened through the
// host's file access (never interpreted as a URL, never a FIFO or device).
class LocalCardFileSource final : public xercesc::InputSource {
  public:
    explicit LocalCardFileSource(const XMLCh* path) : InputSource(path), path_(path) {}

    xercesc::BinInputStream* makeStream() const override {
        auto file = std::make_unique<Kel::File>();
        if (file->Open(path_) != Kel::kFileSuccess) return nullptr;
        std::uint64_t size = 0;
        if (file->SizeOnDisk(size) != Kel::kFileSuccess || size > kMaxXMLFileSize) RefuseFile();
        return new BoundedFileStream(std::move(file), refused_);
    }

    // Whether a stream of the file ended it past a bound.
    bool Refused() const { return refused_; }

  private:
    UTF16String path_;
    mutable bool refused_ = false;
};

// No external DTD or entity is ever opened: card XML needs none, and loading
// them would let a file make the library read other files or reach the
// network. With default resolution disabled, a null answer makes Xerces-C
// report the reference as an error, which ends the parse.
class NoExternalEntities final : public xercesc::XMLEntityResolver {
  public:
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier*) override {
        return nullptr;
    }
};

// A document that is not well-formed is not a card description: the first
// fatal error ends the parse, where Xerces-C would otherwise hand back the
// part it read. Validity errors (a document's own DTD subset is not held
// against it) and warnings are not failures.
class FailOnFatalError final : public xercesc::ErrorHandler {
  public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException&) override {}
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
    void resetErrors() override {}
};

class CardXMLSecurity final : public xercesc::SecurityManager {
  public:
    CardXMLSecurity() { setEntityExpansionLimit(kMaxXMLEntityExpansions); }
};

void ConfigureForCardXML(xercesc::XercesDOMParser& parser) {
    static NoExternalEntities resolver;
    static FailOnFatalError errors;
    static CardXMLSecurity security;
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Auto);
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setValidationSchemaFullChecking(false);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateEntityReferenceNodes(true);
    parser.setXMLEntityResolver(&resolver);
    parser.setErrorHandler(&errors);
    parser.setSecurityManager(&security);
}

// Ends a parse from inside the scanner's callbacks.
struct Refused {};

// Card, index and take-list XML never has a document type declaration. One
// is refused as soon as the scanner meets it, before its internal subset is
// read, so that no entity, declaration or attribute default of the file's
// making takes part in the parse (an entity's markup is built again at each
// reference and read back by recursive DOM code). The parser's own handler
// only sees the reset at the start of each parse.
class RefuseDocumentType final : public xercesc::DocTypeHandler {
  public:
    explicit RefuseDocumentType(xercesc::DocTypeHandler* parser) : parser_(parser) {}

    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh*, const XMLCh*, bool,
                     bool) override {
        throw Refused{};
    }
    void resetDocType() override {
        if (parser_) parser_->resetDocType();
    }
    // Nothing else can come before the declaration itself.
    void attDef(const xercesc::DTDElementDecl&, const xercesc::DTDAttDef&, bool) override {
        throw Refused{};
    }
    void doctypeComment(const XMLCh*) override { throw Refused{}; }
    void doctypePI(const XMLCh*, const XMLCh*) override { throw Refused{}; }
    void doctypeWhitespace(const XMLCh*, XMLSize_t) override { throw Refused{}; }
    void elementDecl(const xercesc::DTDElementDecl&, bool) override { throw Refused{}; }
    void endAttList(const xercesc::DTDElementDecl&) override { throw Refused{}; }
    void endIntSubset() override { throw Refused{}; }
    void endExtSubset() override { throw Refused{}; }
    void entityDecl(const xercesc::DTDEntityDecl&, bool, bool) override { throw Refused{}; }
    void notationDecl(const xercesc::XMLNotationDecl&, bool) override { throw Refused{}; }
    void startAttList(const xercesc::DTDElementDecl&) override { throw Refused{}; }
    void startIntSubset() override { throw Refused{}; }
    void startExtSubset() override { throw Refused{}; }
    void TextDecl(const XMLCh*, const XMLCh*) override { throw Refused{}; }

  private:
    xercesc::DocTypeHandler* parser_;
};

// Passes the scanner's document events on to the parser, refusing the file
// once its elements nest deeper than kMaxXMLElementDepth or it has used more
// than kMaxXMLNames distinct element and attribute names. An empty element
// (<a/>) has no end event, so it counts for its own depth but stays closed.
class BoundedElements final : public xercesc::XMLDocumentHandler {
  public:
    explicit BoundedElements(xercesc::XMLDocumentHandler& parser) : parser_(parser) {}

    void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId,
                      const XMLCh* prefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                      XMLSize_t attributeCount, bool isEmpty, bool isRoot) override {
        const std::size_t depth = open_ + 1;
        if (depth > kMaxXMLElementDepth) throw Refused{};
        CountName(element.getFullName());
        for (XMLSize_t i = 0; i < attributeCount; ++i)
            CountName(attributes.elementAt(i)->getQName());
        if (!isEmpty) open_ = depth;
        parser_.startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }
    void endElement(const xercesc::XMLElementDecl& element, unsigned int uriId, bool isRoot,
                    const XMLCh* prefix) override {
        if (open_ > 0) --open_;
        parser_.endElement(element, uriId, isRoot, prefix);
    }
    void docCharacters(const XMLCh* chars, XMLSize_t length, bool cdata) override {
        parser_.docCharacters(chars, length, cdata);
    }
    void docComment(const XMLCh* comment) override { parser_.docComment(comment); }
    void docPI(const XMLCh* target, const XMLCh* data) override { parser_.docPI(target, data); }
    void endDocument() override { parser_.endDocument(); }
    void endEntityReference(const xercesc::XMLEntityDecl& entity) override {
        parser_.endEntityReference(entity);
    }
    void ignorableWhitespace(const XMLCh* chars, XMLSize_t length, bool cdata) override {
        parser_.ignorableWhitespace(chars, length, cdata);
    }
    void resetDocument() override {
        open_ = 0;
        names_.Clear();
        parser_.resetDocument();
    }
    void startDocument() override { parser_.startDocument(); }
    void startEntityReference(const xercesc::XMLEntityDecl& entity) override {
        parser_.startEntityReference(entity);
    }
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* autoEncoding) override {
        parser_.XMLDecl(version, encoding, standalone, autoEncoding);
    }

  private:
    void CountName(const XMLCh* name) {
        if (!names_.Add(name ? name : u"")) throw Refused{};
    }

    xercesc::XMLDocumentHandler& parser_;
    std::size_t open_ = 0;
    XMLMarkup::DistinctNames names_{kMaxXMLNames};
};

// The parser's scanner, which the DOM parser class keeps to itself and its
// subclasses; a member pointer named through a subclass reaches it legally.
struct ScannerAccess : xercesc::XercesDOMParser {
    static xercesc::XMLScanner* Of(xercesc::XercesDOMParser& parser) {
        return (parser.*&ScannerAccess::getScanner)();
    }
};

// Puts the two guards between the scanner and `events` (the parser itself
// when it builds the document) for one parse and the parser's own handlers
// back afterwards, also when the parse throws.
class GuardedScan {
  public:
    GuardedScan(xercesc::XercesDOMParser& parser, xercesc::XMLDocumentHandler& events)
        : scanner_(ScannerAccess::Of(parser)),
          documentHandler_(scanner_->getDocHandler()),
          docTypeHandler_(scanner_->getDocTypeHandler()),
          elements_(events),
          docType_(docTypeHandler_) {
        scanner_->setDocHandler(&elements_);
        scanner_->setDocTypeHandler(&docType_);
    }
    ~GuardedScan() {
        scanner_->setDocHandler(documentHandler_);
        scanner_->setDocTypeHandler(docTypeHandler_);
    }
    GuardedScan(const GuardedScan&) = delete;
    GuardedScan& operator=(const GuardedScan&) = delete;

  private:
    xercesc::XMLScanner* scanner_;
    xercesc::XMLDocumentHandler* documentHandler_;
    xercesc::DocTypeHandler* docTypeHandler_;
    BoundedElements elements_;
    RefuseDocumentType docType_;
};

bool NameIs(const DOMNode* node, std::u16string_view name) {
    const XMLCh* nodeName = node->getNodeName();
    return nodeName != nullptr && std::u16string_view(nodeName) == name;
}

bool IsElementNamed(const DOMNode* node, std::u16string_view name) {
    return node->getNodeType() == DOMNode::ELEMENT_NODE && NameIs(node, name);
}

// The character content of an element: its text and CDATA children. (With
// document types refused there are no entity references; the predefined
// entities arrive as text.)
UTF16String ElementText(const DOMElement* element) {
    UTF16String text;
    for (DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling()) {
        const DOMNode::NodeType type = child->getNodeType();
        if (type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE)
            text += child->getNodeValue();
    }
    return text;
}

const XMLCh* AttributeValue(DOMElement* element, const UTF16String& name) {
    if (!element) return nullptr;
    xercesc::DOMNamedNodeMap* attributes = element->getAttributes();
    if (!attributes) return nullptr;
    DOMNode* attribute = attributes->getNamedItem(name.c_str());
    return attribute ? attribute->getNodeValue() : nullptr;
}

bool IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The document events of one scan handed to a visitor, the depth counted
// from the document element (1); an empty element ends where it starts.
class VisitedElements final : public xercesc::XMLDocumentHandler {
  public:
    explicit VisitedElements(CardXMLElementVisitor& visitor) : visitor_(visitor) {}

    void startElement(const xercesc::XMLElementDecl& element, unsigned int, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                      XMLSize_t attributeCount, bool isEmpty, bool) override {
        const XMLCh* name = element.getFullName();
        ++depth_;
        visitor_.StartElement(name ? name : u"", CardXMLAttributes(attributes, attributeCount),
                              depth_);
        if (isEmpty) EndAt();
    }
    void endElement(const xercesc::XMLElementDecl&, unsigned int, bool, const XMLCh*) override {
        EndAt();
    }
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override { depth_ = 0; }
    void startDocument() override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}

  private:
    void EndAt() {
        if (depth_ == 0) return;
        visitor_.EndElement(depth_);
        --depth_;
    }

    CardXMLElementVisitor& visitor_;
    std::size_t depth_ = 0;
};

// Parses the file at `path` with the card-XML settings and guards, the
// scanner's document events going to `events`; whether the whole file was
// read.
bool ScanCardXMLFile(xercesc::XercesDOMParser& parser, const XMLCh* path,
                     xercesc::XMLDocumentHandler& events) {
    if (!path) return false;
    try {
        ConfigureForCardXML(parser);
        const LocalCardFileSource source(path);
        {
            GuardedScan guards(parser, events);
            parser.parse(source);
        }
        return !source.Refused();
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(), "Vyr::ParseXMLFile");
        return false;
    }
}

}  // namespace

UTF16String CardXMLAttributes::Value(std::u16string_view name) const {
    for (XMLSize_t i = 0; i < count_; ++i) {
        const xercesc::XMLAttr* attribute = list_.elementAt(i);
        const XMLCh* qName = attribute->getQName();
        if (qName && std::u16string_view(qName) == name) {
            const XMLCh* value = attribute->getValue();
            return value ? UTF16String(value) : UTF16String();
        }
    }
    return {};
}

bool ParseXMLFile(xercesc::XercesDOMParser& parser, const XMLCh* path,
                  xercesc::DOMDocument*& document) {
    if (!ScanCardXMLFile(parser, path, parser)) return false;
    xercesc::DOMDocument* parsed = parser.getDocument();
    if (!parsed) return false;
    document = parsed;
    return true;
}

xercesc::MemoryManager* InitializedXercesMemory() {
    if (!xercesc::XMLPlatformUtils::fgMemoryManager)
        throw std::logic_error(
            "Xerces-C is not initialised: the host calls xercesc::XMLPlatformUtils::Initialize "
            "before Vyr::ProviderHost::Initialize and Terminate after Vyr::ProviderHost::Shutdown");
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

CardXMLReader::CardXMLReader()
    : parser_(std::make_unique<xercesc::XercesDOMParser>(nullptr, InitializedXercesMemory(),
                                                         nullptr)) {}

CardXMLReader::~CardXMLReader() = default;

bool CardXMLReader::Scan(const UTF16String& path, CardXMLElementVisitor& visitor) {
    parser_->resetDocumentPool();
    VisitedElements events(visitor);
    return ScanCardXMLFile(*parser_, path.c_str(), events);
}

DOMElement* CardXMLReader::Parse(const UTF16String& path) {
    // The parser keeps every document it built until told otherwise: only
    // the one being read is worth its memory.
    parser_->resetDocumentPool();
    xercesc::DOMDocument* document = nullptr;
    if (!ParseXMLFile(*parser_, path.c_str(), document)) return nullptr;
    return document->getDocumentElement();
}

DOMElement* FindChildElement(DOMNode* parent, const UTF16String& name) {
    if (!parent) return nullptr;
    // One walk along the sibling links: the DOM's child list finds each
    // index by walking from the first child, which made a long list quadratic.
    for (DOMNode* child = parent->getFirstChild(); child; child = child->getNextSibling()) {
        if (IsElementNamed(child, name)) return static_cast<DOMElement*>(child);
    }
    return nullptr;
}

DOMElement* FindSiblingElement(DOMNode* node, const XMLCh* name) {
    if (!node || !name) return nullptr;
    for (DOMNode* next = node->getNextSibling(); next; next = next->getNextSibling()) {
        if (IsElementNamed(next, name)) return static_cast<DOMElement*>(next);
    }
    return nullptr;
}

bool IsTrueText(const UTF16String& text) {
    return text == u"true";
}

void GetChildElementUInt(DOMNode* parent, const UTF16String& name, std::uint32_t& value) {
    const DOMElement* child = FindChildElement(parent, name);
    if (!child) return;
    const UTF16String text = ElementText(child);
    if (!text.empty()) value = ParseUnsignedDecimal(text);
}

void GetChildElementText(DOMNode* parent, const UTF16String& name, UTF16String& text) {
    const DOMElement* child = FindChildElement(parent, name);
    text = child ? ElementText(child) : UTF16String();
}

void GetAttributeText(DOMElement* element, const UTF16String& name, UTF16String& text) {
    if (const XMLCh* value = AttributeValue(element, name)) text = value;
}

void GetAttributeBool(DOMElement* element, const UTF16String& name, bool& flag) {
    if (const XMLCh* value = AttributeValue(element, name)) flag = IsTrueText(value);
}

std::uint32_t ParseUnsignedDecimal(const UTF16String& text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i])) ++i;
    // A '+' reads as formatted extraction reads it; a '-' does not make a
    // huge number out of a negative one.
    if (i < text.size() && text[i] == u'+') ++i;
    if (i == text.size() || text[i] < u'0' || text[i] > u'9') return 0;
    std::uint64_t number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        number = number * 10 + (text[i] - u'0');
        if (number > std::numeric_limits<std::uint32_t>::max()) return 0;
    }
    return static_cast<std::uint32_t>(number);
}

}  // namespace Vyr
