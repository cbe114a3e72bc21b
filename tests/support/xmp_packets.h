#pragma once
// Small XMP packets for tests: a wrapped packet with the standard namespace
// prefixes declared (rdf, x, xml, dc, xmp, xmpDM, stDim, exif, aux, tiff, crs).

#include <string>

namespace vyrtest {

// <?xpacket begin ...?><x:xmpmeta><rdf:RDF><rdf:Description ATTRIBUTES>BODY
// </rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>
std::string XMPPacket(const std::string& body, const std::string& attributes = "");

}  // namespace vyrtest
