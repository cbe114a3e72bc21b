#pragma once
// Readers over the Xerces-C DOM for the XML that camera cards write (clip,
// disc and card descriptions).
//
// Nothing here keeps state but a ParsedXMLFile, which holds one document;
// every call runs on the caller's thread and any thread may call. The library
// never initialises or terminates Xerces-C: the host must have called
// xercesc::XMLPlatformUtils::Initialize before the first parse and must not
// terminate it while a document is in use. Nodes belong to the parser that
// built their document, so the caller keeps that parser (or the
// ParsedXMLFile) alive while it reads them. Element and attribute names
// compare exactly (same code units, no case folding, no namespaces).

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/oxucore/strings.h"

namespace Vyr {

// Xerces-C's memory manager; throws std::logic_error, saying the host's duty,
// when the host has not initialised Xerces-C, where a parser made without it
// would crash.
xercesc::MemoryManager* InitializedXercesMemory();

// Card XML files are small; a larger file is refused before it is parsed.
inline constexpr std::size_t kMaxXMLFileSize = 4 * 1024 * 1024;
// Card XML declares no entities of its own (a document type declaration is
// refused outright); a document that expands more than this many is refused.
inline constexpr std::size_t kMaxXMLEntityExpansions = 64;
// Card XML nests a handful of levels; a document whose elements nest deeper
// than this is refused.
inline constexpr std::size_t kMaxXMLElementDepth = 64;
// Card XML gives an element a few attributes and uses a few hundred names;
// the DOM keeps an element's attributes and its names in lists it searches
// from the start, so a document with many of either took tens of seconds to
// build. A document with an element of more attributes than this, or with
// more distinct element and attribute names, is refused before it is built.
inline constexpr std::size_t kMaxXMLAttributesPerElement = 128;
inline constexpr std::size_t kMaxXMLNames = 4096;

// Sets the parser up for card XML and parses the local file at `path` (never
// fetched as a URL). Answers true and sets `document` (owned by the parser)
// when the file parsed; answers false and leaves `document` as it was when
// the file is missing, unreadable, not a regular file, larger than
// kMaxXMLFileSize, not well-formed, nested deeper than kMaxXMLElementDepth,
// over the attribute or name bounds or over the entity limit, or when it has a document type
// declaration (card, index and take-list files have none; nothing of one is read or loaded). Blocks
// on file I/O. The parser keeps the settings, handlers and limits made here for later parses.
bool ParseXMLFile(xercesc::XercesDOMParser& parser, const XMLCh* path,
                  xercesc::DOMDocument*& document);

// One card XML file parsed with ParseXMLFile, together with the parser that
// owns its DOM, so that the elements it hands out stay valid as long as the
// object lives (a move keeps them valid too). A file that ParseXMLFile
// refuses leaves no document element. Parses on the calling thread and
// blocks on the disk; a failure to make the parser passes on.
class ParsedXMLFile {
  public:
    explicit ParsedXMLFile(const UTF16String& path);
    // The object moved from is left without a document element.
    ParsedXMLFile(ParsedXMLFile&& other) noexcept
        : parser_(std::move(other.parser_)), root_(std::exchange(other.root_, nullptr)) {}
    ParsedXMLFile& operator=(ParsedXMLFile&& other) noexcept {
        parser_ = std::move(other.parser_);
        root_ = std::exchange(other.root_, nullptr);
        return *this;
    }

    // The document element; null when the file was refused.
    xercesc::DOMElement* Root() const { return root_; }

  private:
    std::unique_ptr<xercesc::XercesDOMParser> parser_;
    xercesc::DOMElement* root_ = nullptr;
};

// The first direct child element of `parent` named `name`; null when there is
// none or `parent` is null.
xercesc::DOMElement* FindChildElement(xercesc::DOMNode* parent, const UTF16String& name);

// The first element after `node` among its following siblings named `name`
// (a NUL-terminated name); null when there is none or `node` is null.
xercesc::DOMElement* FindSiblingElement(xercesc::DOMNode* node, const XMLCh* name);

// Hands `visit` each direct child element of `parent` named `name`, in
// document order (FindChildElement, then FindSiblingElement); nothing when
// `parent` is null.
template <class Visit>
void ForEachChildElement(xercesc::DOMNode* parent, const UTF16String& name, Visit&& visit) {
    for (xercesc::DOMElement* child = FindChildElement(parent, name); child;
         child = FindSiblingElement(child, name.c_str()))
        visit(child);
}

// True exactly for "true".
bool IsTrueText(const UTF16String& text);

// Sets `value` to ParseUnsignedDecimal of the text of the child element named
// `name`; leaves it unchanged when there is no such child or it holds no text.
void GetChildElementUInt(xercesc::DOMNode* parent, const UTF16String& name, std::uint32_t& value);

// Sets `text` to the text of the child element named `name` (its text and
// CDATA content; comments and processing instructions are not text); empty
// when there is no such child.
void GetChildElementText(xercesc::DOMNode* parent, const UTF16String& name, UTF16String& text);

// Sets `text` to the value of the attribute `name` of `element`; leaves it
// unchanged when `element` is null or has no such attribute.
void GetAttributeText(xercesc::DOMElement* element, const UTF16String& name, UTF16String& text);

// Sets `flag` to IsTrueText of the attribute `name`; leaves it unchanged when
// `element` is null or has no such attribute.
void GetAttributeBool(xercesc::DOMElement* element, const UTF16String& name, bool& flag);

// The unsigned 32-bit number written in decimal at the start of `text`, after
// any white space and an optional '+'; what follows the digits is ignored. 0
// when the text does not start with a digit (a negative number included) or
// the number does not fit.
std::uint32_t ParseUnsignedDecimal(const UTF16String& text);

}  // namespace Vyr
