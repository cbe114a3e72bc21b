#pragma once
// Small XMP packets for tests, with the namespaces taken from the toolkit's
// own table (platform/xmp/xmp_namespaces.h), never spelled again here.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/xmp/xmp_encoding.h"

namespace vyrtest {

// ` xmlns:P="URI"` for each customary prefix P given (rdf, x, dc, xmp, ...).
std::string NamespaceDeclarations(std::initializer_list<std::string_view> prefixes);

// The packet's <x:xmpmeta> element: <rdf:RDF><rdf:Description ATTRIBUTES>BODY
// </rdf:Description></rdf:RDF>, with the prefixes rdf, x, dc, xmp, xmpDM,
// stDim, exif, aux, tiff and crs declared (xml needs none).
std::string XMPMetaElement(const std::string& body, const std::string& attributes = "");

// The same wrapped as a packet: <?xpacket begin ...?> ... <?xpacket end="w"?>.
std::string XMPPacket(const std::string& body, const std::string& attributes = "");

// A JPEG whose APP1 segment holds the packet, followed by the image data.
std::string JPEGWithXMP(const std::string& packet);

// UTF-8 text (a packet) re-encoded as UTF-16 or UTF-32, with a byte-order
// mark in front when asked.
std::string Reencoded(const std::string& utf8, XMPEncoding::Encoding encoding,
                      bool byteOrderMark = false);

// Printable ASCII text in EBCDIC (code page 037), which the XML parser reads
// when a declaration names it; other characters are not used in tests.
std::string EBCDIC(const std::string& ascii);

}  // namespace vyrtest
