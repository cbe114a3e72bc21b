#include "tools/vyr-browse/terminal_text.h"

#include <cstdio>

#include "platform/oxucore/strings.h"

namespace vyrbrowse {
namespace {

struct Range {
    char32_t first, last;
};

template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    for (const Range& range : ranges)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// Characters a terminal does not show as themselves: the controls (C0, DEL,
// C1), the line and paragraph separators, and the format characters
// (General Category Cf): the bidirectional controls, which reorder what
// follows them so that one name can pose as another, and the zero-width
// ones, which hide in a name and throw the columns out.
constexpr Range kUnshown[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool IsUnshown(char32_t c) {
    return InRanges(kUnshown, c);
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
    char escape[16];
    const char* format = c < 0x80 ? "\\x%02x" : c <= 0xFFFF ? "\\u%04x" : "\\U%08x";
    std::snprintf(escape, sizeof escape, format, unsigned(c));
    return escape;
}

// The wide ranges of the East Asian Width property that matter in file
// names, and the common emoji blocks.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

constexpr Range kCombining[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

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
        if (IsUnshown(c)) {
            const std::string escape = ControlEscape(c);
            width += escape.size();
            out += escape;
        } else {
            oxucore::string::AppendUTF16to8(out, text.substr(i, units));
            width += (c >= 0xD800 && c <= 0xDFFF) ? 1 : ColumnsOf(c);
        }
        i += units;
    }
    return width;
}

size_t TerminalWidth(std::u16string_view text) {
    // Printable ASCII, nearly every name, takes a column a unit and is only
    // counted; other texts are measured as they are written.
    size_t ascii = 0;
    while (ascii < text.size() && text[ascii] >= 0x20 && text[ascii] < 0x7F) ++ascii;
    if (ascii == text.size()) return ascii;
    std::string written;
    return AppendTerminalText(written, text);
}

TerminalText ToTerminalText(std::u16string_view text) {
    TerminalText out;
    out.bytes.reserve(text.size());
    out.width = AppendTerminalText(out.bytes, text);
    return out;
}

}  // namespace vyrbrowse
