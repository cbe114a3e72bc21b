/*
 * Turns provider rows into plain strings that a test can compare. ExtraPathsOf insists on the
 * column in a single item, while ListedExtraPaths queries a whole folder and passes over rows that
 * lack it.
 */
#include "tests/support/content_rows.h"

namespace vyrtest {

std::vector<std::string> KeysOf(const Vyr::Provider::ContentMap& content) {
    std::vector<std::string> keys;
    for (const auto& [key, item] : content) keys.push_back(key);
    return keys;
}

std::string TextOf(const Vyr::Provider::Value_t& item, const std::string& field) {
    const auto it = item.find(field);
    // The two markers differ so that a failed comparison shows whether the field was missing or
    // held another type.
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

std::vector<std::string> ListedExtraPaths(const Vyr::Provider& provider,
                                          const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& [key, row] :
         provider.GetContent(folder, {}, {"Name", "Path", "ExtraPath"}, nullptr)) {
        const auto extra = row.find("ExtraPath");
        if (extra == row.end()) continue;
        // A value that isn't an array, or an element that isn't text, is skipped without notice,
        // so a test for malformed rows needs another helper.
        if (const array_t* paths = extra->second.get_if<array_t>())
            for (const any_value_t& path : *paths)
                if (const std::string* text = path.get_if<std::string>()) out.push_back(*text);
    }
    return out;
}

}  // namespace vyrtest
