#include "tests/support/hostile_xml.h"

namespace vyrtest {

std::string Repeat(std::string_view text, std::size_t count) {
    std::string out;
    out.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i) out += text;
    return out;
}

std::string NestedElements(std::size_t depth, std::string_view name) {
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    return Repeat(open, depth) + Repeat(close, depth);
}

std::string WithInternalEntity(std::string_view entity, std::string_view value,
                               std::string_view document) {
    const std::size_t start = document.find('<') + 1;
    const std::size_t end = document.find_first_of(" />", start);
    const std::string root(document.substr(start, end - start));
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [<!ENTITY " + std::string(entity) +
           " \"" + std::string(value) + "\">]>\n" + std::string(document);
}

}  // namespace vyrtest
