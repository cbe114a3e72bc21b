#include "tests/support/xmp_packets.h"

#include <stdexcept>

#include "platform/xmp/xmp_namespaces.h"

namespace vyrtest {

std::string NamespaceDeclarations(std::initializer_list<std::string_view> prefixes) {
    std::string declarations;
    for (std::string_view prefix : prefixes) {
        const char* uri = XMPNamespaces::URIOfPrefix(prefix);
        if (!uri) throw std::invalid_argument("no namespace for the prefix " + std::string(prefix));
        declarations += " xmlns:" + std::string(prefix) + "=\"" + uri + "\"";
    }
    return declarations;
}

std::string XMPMetaElement(const std::string& body, const std::string& attributes) {
    return "<x:xmpmeta" + NamespaceDeclarations({"x"}) + ">\n<rdf:RDF" +
           NamespaceDeclarations({"rdf"}) + ">\n<rdf:Description rdf:about=\"\"\n" +
           NamespaceDeclarations({"dc", "xmp", "xmpDM", "stDim", "exif", "aux", "tiff", "crs"}) +
           "\n " + attributes + ">\n" + body + "\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>";
}

std::string XMPPacket(const std::string& body, const std::string& attributes) {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n" +
           XMPMetaElement(body, attributes) + "\n<?xpacket end=\"w\"?>";
}

}  // namespace vyrtest
