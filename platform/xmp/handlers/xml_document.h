#pragma once
// The XML documents that cameras write beside their media (clip metadata),
// read for the handlers with the XMP packet reader's refusals (no document
// type declaration, no external or custom entity) and bounds (depth, element
// count), from a file of at most kMaxDocumentBytes, like the card readers.
// Elements are found by their local name, whatever namespace the camera's
// schema version puts them in.
//
// Stateless: any thread; blocks on the file's read.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xmp/rdf_parser.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

using RDFParser::XmlElement;

inline constexpr std::uint64_t kMaxDocumentBytes = 4u << 20;

// The document element, when the file is a document of that name; nothing
// for a larger file, a refused or malformed document or another root.
std::optional<XmlElement> ReadDocument(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                                       std::string_view rootName);

// The first child element of that name down the chain; null when a link is
// missing or `element` is null.
const XmlElement* FindElement(const XmlElement* element,
                              std::initializer_list<std::string_view> chain);
// The element's text without surrounding white space; empty for null.
std::string ElementText(const XmlElement* element);
// The attribute's value; empty when it or the element is missing.
std::string AttributeText(const XmlElement* element, std::string_view name);

}  // namespace XMPHandlers
