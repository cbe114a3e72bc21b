/*
 * Loads a small XML file into an element tree and looks things up in it. ReadDocument hands out
 * the root by value, FindElement walks down from it, and the text functions read what was found.
 * Null is accepted at each lookup, so calls can be nested without checks. Found pointers last only
 * as long as the tree they point into.
 */
#include "platform/xmp/handlers/xml_document.h"

#include "platform/xmp/xmp_error.h"

namespace XMPHandlers {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // Text that is all white space has no first character to count from.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::optional<XmlElement> ReadDocument(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                                       std::string_view rootName) {
    // Checked before the read, so the size also bounds the memory used.
    if (fileSize == 0 || fileSize > kMaxDocumentBytes) return std::nullopt;
    XmlElement document;
    try {
        document = RDFParser::ReadXml(read(0, std::size_t(fileSize)), false);
    } catch (const XMPError&) {
        // Only XMPError becomes an empty result; other exceptions reach the caller.
        return std::nullopt;
    }
    if (document.children.size() != 1 || document.children.front().local != rootName)
        return std::nullopt;
    return std::move(document.children.front());
}

// Takes the first match at each step and does not go back: if it lacks the next name, later
// siblings are not tried. An empty chain returns the element itself.
const XmlElement* FindElement(const XmlElement* element,
                              std::initializer_list<std::string_view> chain) {
    for (std::string_view name : chain) {
        if (!element) return nullptr;
        const XmlElement* parent = element;
        element = nullptr;
        for (const XmlElement& child : parent->children) {
            if (child.local == name) {
                element = &child;
                break;
            }
        }
    }
    return element;
}

std::string ElementText(const XmlElement* element) {
    return element ? std::string(Trimmed(element->text)) : std::string();
}

std::string AttributeText(const XmlElement* element, std::string_view name) {
    if (!element) return {};
    // Unlike an element's text, the value is returned untrimmed.
    for (const auto& attribute : element->attributes)
        if (attribute.local == name) return attribute.value;
    return {};
}

}  // namespace XMPHandlers
