/*
 * Scans settings text line by line and keeps the last value for a key that unquotes properly.
 * Reading the file is a separate step, so the scan works on text from anywhere.
 */
#include "platform/oxucore/settings_lines.h"

#include "platform/oxucore/key_value_text.h"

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
            // Only blanks may follow the closing quote: `"a" ` gives a, while `"a" b` is refused
            // whole.
            if (!Trim(value.substr(i + 1)).empty()) return std::nullopt;
            return out;
        } else {
            out.push_back(value[i]);
        }
    }
    // No closing quote came, as in `"abc\"`, where the last quote is escaped and belongs to the
    // value.
    return std::nullopt;
}

}  // namespace

std::string ReadSettingsFile(const std::string& path) {
    constexpr uint64_t kMaxSettingsBytes = 256 * 1024;
    std::string text;
    oxucore::text::ReadRegularFile(path, kMaxSettingsBytes, text);
    return text;
}

std::optional<std::string> LastQuotedSetting(std::string_view text, std::string_view key) {
    std::optional<std::string> result;
    oxucore::text::ParseKeyValueLines(text, [&](std::string_view k, std::string_view value) {
        if (k != key) return;
        // A malformed later line leaves the earlier result standing.
        if (auto unquoted = Unquote(value)) result = std::move(unquoted);
    });
    return result;
}

}  // namespace oxucore::filesupport
