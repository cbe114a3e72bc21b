#include "platform/oxucore/settings_lines.h"

#include <algorithm>

namespace oxucore::filesupport {

namespace {

std::string_view Trim(std::string_view s) {
    const std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

std::optional<std::string> Unquote(std::string_view value) {
    if (value.size() < 2 || value.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            out.push_back(value[++i]);
        } else if (value[i] == '"') {
            if (!Trim(value.substr(i + 1)).empty()) return std::nullopt;
            return out;
        } else {
            out.push_back(value[i]);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LastQuotedSetting(std::string_view text, std::string_view key) {
    std::optional<std::string> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos ||
            Trim(line.substr(0, equals)) != key)
            continue;
        if (auto value = Unquote(Trim(line.substr(equals + 1)))) result = std::move(value);
    }
    return result;
}

}  // namespace oxucore::filesupport
