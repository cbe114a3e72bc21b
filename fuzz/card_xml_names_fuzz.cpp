// libFuzzer target: large card documents built from the input, with many
// distinct element names, many attributes on one element, many distinct
// attribute names over many elements, or many elements sharing a few names.
// The DOM searches an element's attributes and the document's names from
// the start, so the parse is linear in the file only while both stay
// bounded: a document past a bound must be refused, one within the bounds
// must parse, and a parsed DOM never holds more names or attributes per
// element than the bounds allow.

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/xml_dom_utils.h"
#include "fuzz/card_workspace.h"

namespace {

// A generated document and what it holds.
struct Document {
    std::string text;
    std::size_t names = 0;       // distinct element and attribute names
    std::size_t attributes = 0;  // the most on one element
};

// The clip content the document element holds besides the generated part:
// four names of its own.
constexpr std::size_t kOwnNames = 4;

Document Build(const std::uint8_t* data, std::size_t size) {
    Document document;
    if (size < 5) return document;
    const unsigned form = data[0] % 4;
    const std::size_t count = (std::size_t(data[1]) << 8 | data[2]) % 10000 + 1;
    const std::size_t modulus = (std::size_t(data[3]) << 8 | data[4]) + 1;
    std::string stem;
    for (std::size_t i = 5; i < size && i < 13; ++i) stem += char('a' + data[i] % 26);
    std::string body;
    switch (form) {
        case 0:  // distinct element names
            for (std::size_t i = 0; i < count; ++i)
                body += "<e" + stem + std::to_string(i % modulus) + "/>";
            document.names = std::min(count, modulus);
            break;
        case 1:  // attributes of one element
            body = "<x";
            for (std::size_t i = 0; i < count; ++i)
                body += " a" + stem + std::to_string(i) + "=\"\"";
            body += "/>";
            document.names = count + 1;
            document.attributes = count;
            break;
        case 2:  // distinct attribute names over many elements
            for (std::size_t i = 0; i < count; ++i)
                body += "<x b" + stem + std::to_string(i % modulus) + "=\"\"/>";
            document.names = std::min(count, modulus) + 1;
            document.attributes = 1;
            break;
        default: {  // many elements sharing their names
            const std::size_t each = modulus % 200;
            std::string element = "<x";
            for (std::size_t i = 0; i < each; ++i) element += " a" + std::to_string(i) + "=\"\"";
            element += "/>";
            for (std::size_t i = 0; i <= count % 2000; ++i) body += element;
            document.names = each + 1;
            document.attributes = each;
        }
    }
    document.text =
        "<P2Main><ClipContent><ClipName>0001AB</ClipName><GlobalClipID>G1"
        "</GlobalClipID></ClipContent>" +
        body + "</P2Main>";
    document.names += kOwnNames;
    return document;
}

// The distinct names and the most attributes on one element of a DOM.
void Measure(xercesc::DOMElement* element, std::set<UTF16String>& names, std::size_t& attributes) {
    names.insert(reinterpret_cast<const char16_t*>(element->getTagName()));
    xercesc::DOMNamedNodeMap* map = element->getAttributes();
    const std::size_t length = map ? map->getLength() : 0;
    attributes = std::max(attributes, length);
    for (std::size_t i = 0; i < length; ++i)
        names.insert(reinterpret_cast<const char16_t*>(map->item(i)->getNodeName()));
    for (xercesc::DOMElement* child = element->getFirstElementChild(); child;
         child = child->getNextElementSibling())
        Measure(child, names, attributes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CardWorkspace& workspace = CardWorkspace::Get();
    const Document document = Build(data, size);
    if (document.text.empty()) return 0;
    {
        std::ofstream out(workspace.file, std::ios::binary | std::ios::trunc);
        out.write(document.text.data(), static_cast<std::streamsize>(document.text.size()));
    }
    const bool withinBounds = document.names <= Vyr::kMaxXMLNames &&
                              document.attributes <= Vyr::kMaxXMLAttributesPerElement &&
                              document.text.size() <= Vyr::kMaxXMLFileSize;
    const Vyr::ParsedXMLFile parsed(workspace.path);
    if ((parsed.Root() != nullptr) != withinBounds) std::abort();
    if (!parsed.Root()) return 0;
    std::set<UTF16String> names;
    std::size_t attributes = 0;
    Measure(parsed.Root(), names, attributes);
    if (names.size() > Vyr::kMaxXMLNames || attributes > Vyr::kMaxXMLAttributesPerElement)
        std::abort();
    return 0;
}
