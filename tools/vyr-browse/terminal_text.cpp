#include "tools/vyr-browse/terminal_text.h"

#include <cstdio>

#include "platform/oxucore/strings.h"

namespace vyrbrowse {
namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string ControlEscape(char32_t c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        default:
            break;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, c < 0x80 ? "\\x%02x" : "\\u%04x", unsigned(c));
    return escape;
}

struct Range {
    char32_t first, last;
};

// The wide ranges of the East Asian Width property that matter in file
// names, and the common emoji blocks.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

constexpr Range kCombining[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    for (const Range& range : ranges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

size_t ColumnsOf(char32_t c) {
    if (InRanges(kCombining, c)) return 0;
    return InRanges(kWide, c) ? 2 : 1;
}

}  // namespace

size_t AppendTerminalText(std::string& out, std::u16string_view text) {
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        // Printable ASCII, nearly every character of a listing, goes as it
        // is, a run at a time.
        size_t run = i;
        while (run < text.size() && text[run] >= 0x20 && text[run] < 0x7F) ++run;
        if (run > i) {
            const size_t start = out.size();
            width += run - i;
            out.resize(start + (run - i));
            for (char* to = out.data() + start; i < run; ++i) *to++ = char(text[i]);
            continue;
        }
        size_t units = 1;
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            units = 2;
        }
        if (IsControl(c)) {
            const std::string escape = ControlEscape(c);
            width += escape.size();
            out += escape;
        } else {
            out += oxucore::string::UTF16to8(text.substr(i, units));
            width += (c >= 0xD800 && c <= 0xDFFF) ? 1 : ColumnsOf(c);
        }
        i += units;
    }
    return width;
}

TerminalText ToTerminalText(std::u16string_view text) {
    TerminalText out;
    out.bytes.reserve(text.size());
    out.width = AppendTerminalText(out.bytes, text);
    return out;
}

}  // namespace vyrbrowse
