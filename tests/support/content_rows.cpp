#include "tests/support/content_rows.h"

namespace vyrtest {

std::vector<std::string> KeysOf(const Vyr::Provider::ContentMap& content) {
    std::vector<std::string> keys;
    for (const auto& [key, item] : content) keys.push_back(key);
    return keys;
}

std::string TextOf(const Vyr::Provider::Value_t& item, const std::string& field) {
    const auto it = item.find(field);
    if (it == item.end()) return "<absent>";
    const std::string* text = it->second.get_if<std::string>();
    return text ? *text : "<not text>";
}

std::vector<std::string> ExtraPathsOf(const Vyr::Provider::Value_t& item) {
    std::vector<std::string> paths;
    for (const any_value_t& value : item.at("ExtraPath").get<array_t>())
        paths.push_back(value.get<std::string>());
    return paths;
}

}  // namespace vyrtest
