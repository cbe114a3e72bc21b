// libFuzzer target: large XMP packets built from the input, in the forms whose
// parts were once each compared with all the parts before them (the fields
// of a struct as elements or as attributes, top-level properties, array
// items with qualifiers), many names repeated or all distinct. The parse and
// the column readers must compare names in proportion to the packet, not to
// the square of its parts: a count, not a time, so the bound holds on any
// machine.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/xmp_value.h"
#include "fuzz/xerces_started.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"
#include "platform/xmp/xmp_testing.h"

namespace {

// What the input asks for: the form, the number of parts, how often names
// repeat, and a stem for names and values.
struct Shape {
    unsigned form = 0;
    std::size_t parts = 0;
    std::size_t distinct = 1;  // part i is named after i modulo this
    std::string stem;
};

Shape ShapeOf(const std::uint8_t* data, std::size_t size) {
    Shape shape;
    if (size < 5) return shape;
    shape.form = data[0] % 5;
    shape.parts = ((std::size_t(data[1]) << 8 | data[2]) % 6000) + 1;
    shape.distinct = (std::size_t(data[3]) << 8 | data[4]) + 1;
    static const char kHex[] = "0123456789abcdef";
    for (std::size_t i = 5; i < size && i < 21; ++i) {
        shape.stem += kHex[data[i] >> 4];
        shape.stem += kHex[data[i] & 15];
    }
    return shape;
}

std::string Name(const Shape& shape, std::size_t part) {
    return "f:p" + shape.stem + std::to_string(part % shape.distinct);
}

std::string Elements(const Shape& shape) {
    std::string body;
    for (std::size_t i = 0; i < shape.parts; ++i) {
        const std::string name = Name(shape, i);
        body += "<" + name + ">" + shape.stem + "</" + name + ">";
    }
    return body;
}

std::string Attributes(const Shape& shape) {
    std::string attributes;
    for (std::size_t i = 0; i < shape.parts; ++i)
        attributes += " " + Name(shape, i) + "=\"" + shape.stem + "\"";
    return attributes;
}

std::string QualifiedItems(const Shape& shape) {
    std::string items;
    for (std::size_t i = 0; i < shape.parts; ++i) {
        const std::string name = Name(shape, i);
        items += "<rdf:li xml:lang=\"x-" + std::to_string(i % shape.distinct) +
                 "\"><rdf:Description><rdf:value>" + shape.stem + "</rdf:value><" + name + ">q</" +
                 name + "></rdf:Description></rdf:li>";
    }
    return items;
}

std::string Packet(const Shape& shape) {
    std::string attributes;
    std::string body;
    switch (shape.form) {
        case 0:
            body = "<xmpDM:duration rdf:parseType=\"Resource\">" + Elements(shape) +
                   "</xmpDM:duration>";
            break;
        case 1:
            body = "<xmpDM:duration><rdf:Description" + Attributes(shape) + "/></xmpDM:duration>";
            break;
        case 2:
            body = Elements(shape);
            break;
        case 3:
            attributes = Attributes(shape);
            break;
        default:
            body =
                "<dc:description><rdf:Alt>" + QualifiedItems(shape) + "</rdf:Alt></dc:description>";
    }
    using namespace XMPNamespaces;
    return std::string("<x:xmpmeta xmlns:x=\"") + kMetaWrapper + "\"><rdf:RDF xmlns:rdf=\"" + kRDF +
           "\"><rdf:Description rdf:about=\"\" xmlns:dc=\"" + kDC + "\" xmlns:xmpDM=\"" +
           kDynamicMedia + "\" xmlns:f=\"urn:fuzz\"" + attributes + ">" + body +
           "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

// The names compared stay within a fixed multiple of the packet's size.
void CheckLinear(const std::string& packet) {
    if (XMPTesting::NameComparisons() > 4 * packet.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyrfuzz::StartXercesOnce();
    const Shape shape = ShapeOf(data, size);
    const std::string packet = Packet(shape);
    XMPTesting::ResetNameComparisons();
    XMPMeta meta;
    bool parsed = true;
    try {
        meta.ParseFromBuffer(packet.data(), packet.size());
    } catch (const XMPError&) {
        parsed = false;
    }
    CheckLinear(packet);
    // A struct that parsed holds its first field, and every part kept its
    // first value.
    if (parsed && shape.form < 2 && shape.parts > 0) {
        std::string value;
        if (!meta.GetStructField(XMPNamespaces::kDynamicMedia, "duration", "urn:fuzz",
                                 Name(shape, 0).substr(2), &value, nullptr) ||
            value != shape.stem)
            std::abort();
    }
    XMPTesting::ResetNameComparisons();
    Vyr::XMPSupport::FieldBitSet all;
    all.set();
    Vyr::XMPSupport::MakeValue(all, packet);
    CheckLinear(packet);
    return 0;
}
