/*
 * Turns a text into a base-10 integer in two steps: blanks are stripped if the flags ask for it,
 * then std::from_chars reads the rest. The UTF-16 overloads strip first, narrow what is left to
 * char and go on through the narrow Parse, so both kinds of text follow the same rules. The
 * caller's number is written only once the entire text has been accepted.
 */
#include "platform/oxucore/string_to_number.h"

#include <charconv>
#include <string>

namespace oxucore::string {
namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

template <class Char>
std::basic_string_view<Char> Strip(std::basic_string_view<Char> s, int flags) {
    if (!(flags & kAllowSurroundingSpace)) return s;
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
bool Parse(std::string_view text, T& number, int flags) {
    text = Strip(text, flags);
    if (!text.empty() && text.front() == '+') return false;  // from_chars takes '-' only anyway
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text, as in "12x"; the error test covers missing digits, a '-'
    // for an unsigned type and values out of range, such as 4294967296 for uint32_t.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    number = value;
    return true;
}

// Digits and the sign are ASCII: any other code unit makes the text no number.
template <class T>
bool Parse(std::u16string_view text, T& number, int flags) {
    text = Strip(text, flags);
    std::string narrow;
    narrow.reserve(text.size());
    for (const char16_t c : text) {
        // Checked before the cast, which would cut U+0131 down to 0x31 and read it as '1'.
        if (c > 0x7F) return false;
        narrow.push_back(char(c));
    }
    // No flags: the blanks are gone already.
    return Parse(std::string_view(narrow), number, 0);
}

}  // namespace

bool StringToNumber(std::u16string_view t, int32_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::u16string_view t, uint32_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::u16string_view t, int64_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::u16string_view t, uint64_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::string_view t, int32_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::string_view t, uint32_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::string_view t, int64_t& n, int f) {
    return Parse(t, n, f);
}
bool StringToNumber(std::string_view t, uint64_t& n, int f) {
    return Parse(t, n, f);
}

}  // namespace oxucore::string
