/*
 * Builds XMP test data as strings, layer on layer: NamespaceDeclarations feeds XMPMetaElement,
 * XMPPacket wraps that element, and JPEGWithXMP puts a finished packet into a small JPEG.
 * Reencoded and EBCDIC turn finished text into other encodings. Bodies and attributes are pasted
 * in as they are, so callers pass well-formed XML.
 */
#include "tests/support/xmp_packets.h"

#include <cstdint>
#include <stdexcept>

#include "platform/xmp/xmp_namespaces.h"

namespace vyrtest {

std::string NamespaceDeclarations(std::initializer_list<std::string_view> prefixes) {
    std::string declarations;
    for (std::string_view prefix : prefixes) {
        const char* uri = XMPNamespaces::URIOfPrefix(prefix);
        // A prefix missing from the table stops the test here, instead of yielding a packet that
        // no parser accepts.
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

std::string JPEGWithXMP(const std::string& packet) {
    // The signature is copied by its array size, not as a C string, so zero bytes in it are kept.
    const std::string payload =
        std::string(XMPNamespaces::kXMP, sizeof XMPNamespaces::kXMP) + packet;
    // The segment length counts its own two bytes but not the marker. A payload of 1000 bytes
    // gives 1002, written high byte first as 03 EA.
    const std::size_t length = payload.size() + 2;
    if (length > 0xFFFF) throw std::invalid_argument("packet too long for one segment");
    return std::string{'\xFF',
                       '\xD8',
                       '\xFF',
                       '\xE1',
                       static_cast<char>(length >> 8),
                       static_cast<char>(length)} +
           payload + "\xFF\xDA" + std::string(16, '\x55') + "\xFF\xD9";
}

std::string EBCDIC(const std::string& ascii) {
    static const char kPrintable[] =
        "\x40\x5A\x7F\x7B\x5B\x6C\x50\x7D\x4D\x5D\x5C\x4E\x6B\x60\x4B\x61\xF0\xF1\xF2\xF3\xF4\xF5"
        "\xF6\xF7\xF8\xF9\x7A\x5E\x4C\x7E\x6E\x6F\x7C\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xD1\xD2"
        "\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xBA\xE0\xBB\xB0\x6D\x79\x81"
        "\x82\x83\x84\x85\x86\x87\x88\x89\x91\x92\x93\x94\x95\x96\x97\x98\x99\xA2\xA3\xA4\xA5\xA6"
        "\xA7\xA8\xA9\xC0\x4F\xD0\xA1";
    std::string out;
    // The table begins at the space, so 'A' (65) takes entry 33. Characters outside the printable
    // range, line feeds included, pass through unchanged.
    for (char c : ascii) out += c >= ' ' && c <= '~' ? kPrintable[c - ' '] : c;
    return out;
}

std::string Reencoded(const std::string& utf8, XMPEncoding::Encoding encoding, bool byteOrderMark) {
    using XMPEncoding::Encoding;
    const bool big = encoding == Encoding::kUTF16BE || encoding == Encoding::kUTF32BE;
    const bool wide = encoding == Encoding::kUTF32BE || encoding == Encoding::kUTF32LE;
    std::string out;
    // Writes one code unit in the chosen byte order. In two bytes 0xFEFF becomes FE FF big-endian
    // (shifts 8, 0) and FF FE little-endian (shifts 0, 8).
    auto unit = [&](std::uint32_t v) {
        const int size = wide ? 4 : 2;
        for (int i = 0; i < size; ++i)
            out += static_cast<char>(v >> (8 * (big ? size - 1 - i : i)));
    };
    if (byteOrderMark) unit(0xFEFF);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the sequence's length, and the mask strips its length bits. C3 A9
        // has length 2: C3 & 1F is 3, and 3 << 6 | 29 is U+00E9. The input must be valid UTF-8,
        // since continuation bytes are not checked.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += length;
        // UTF-16 needs a surrogate pair from U+10000 up: U+1F600 leaves 0xF600, which splits into
        // D83D and DE00.
        if (!wide && c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

}  // namespace vyrtest
