#pragma once
// Reads a serialised XMP packet (RDF/XML) into an XMPMeta.
//
// XML is read with Xerces-C with namespaces on, no validation, no DTD (a
// document type declaration with an internal subset or an external reference
// is refused; a bare one declares nothing), no external or custom entities, and
// the bounds of XMPMeta (the top-level properties it does not keep are skipped
// as they are read). The RDF forms of XMP
// are understood: properties as attributes or elements, nested and
// parseType="Resource" structs, rdf:Bag, rdf:Seq and rdf:Alt arrays,
// language alternatives, rdf:resource, and simple values written with
// qualifiers (rdf:value), which read as their value. Dublin Core properties
// that the schema defines as arrays but that are written as a plain value
// read as an array of that one item, as toolkits normalise them. The first rdf:RDF
// element of the document is read; a document without one holds no
// properties. Malformed XML throws XMPError kXMPErr_BadXML; a forbidden or
// unbounded document throws kXMPErr_BadXML too. Throws kXMPErr_Unavailable
// when Xerces-C is not initialised. Blocks only on the CPU.

#include <string>
#include <string_view>
#include <vector>

class XMPMeta;

namespace RDFParser {

struct XmlAttribute {
    std::string uri;
    std::string local;
    std::string value;
};

// An element as read: names in UTF-8 (the namespace URI empty for none), its
// character data joined, its child elements in document order.
struct XmlElement {
    std::string uri;
    std::string local;
    std::vector<XmlAttribute> attributes;
    std::string text;
    std::vector<XmlElement> children;
};

// Reads a whole XML document, with the bounds and refusals of a packet, into
// the tree of its elements (a root without a name holding the document
// element). forceUTF8: the bytes are UTF-8, whatever an XML declaration says.
// Throws as Parse does.
XmlElement ReadXml(std::string_view document, bool forceUTF8);

void Parse(std::string_view packet, XMPMeta& meta);

// Says that the host may terminate Xerces-C from now on (the library is
// shut down): a reader made before is not used after, even when Xerces-C is
// back with the same memory manager.
void EndXercesSession();

// While one lives on a thread, that thread's parses share one XML reader,
// made at the first parse, instead of making one per packet (a reader costs
// more than reading a small packet). A parse that fails drops the shared
// reader, so the next one starts afresh. Scopes nest; the outermost owns
// the reader, and must end before Xerces-C is terminated.
class ReaderScope {
  public:
    ReaderScope();
    ~ReaderScope();
    ReaderScope(const ReaderScope&) = delete;
    ReaderScope& operator=(const ReaderScope&) = delete;

  private:
    const bool outermost_;
};

}  // namespace RDFParser
