#include "tests/support/xmp_packets.h"

namespace vyrtest {

std::string XMPPacket(const std::string& body, const std::string& attributes) {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\"\n"
           " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
           " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
           " xmlns:xmpDM=\"http://ns.adobe.com/xmp/1.0/DynamicMedia/\"\n"
           " xmlns:stDim=\"http://ns.adobe.com/xap/1.0/sType/Dimensions#\"\n"
           " xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"\n"
           " xmlns:aux=\"http://ns.adobe.com/exif/1.0/aux/\"\n"
           " xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\"\n"
           " xmlns:crs=\"http://ns.adobe.com/camera-raw-settings/1.0/\"\n " +
           attributes + ">\n" + body +
           "\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

}  // namespace vyrtest
