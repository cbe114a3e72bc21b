#pragma once
// Text for a terminal cell: the bytes to print and how many columns they
// take. Names come from the disk and may hold anything, so control
// characters (C0, DEL and C1), the line and paragraph separators and the
// format characters (bidirectional controls such as U+202E, zero-width ones
// such as U+200B and U+FEFF) are written as visible escapes ("\n", "\x1b",
// "\u009b", "\u202e", "\U000e0001") that can neither break the table's
// alignment, nor make one name read as another, nor reach the terminal as
// commands. Bytes that were not valid UTF-8 (carried as
// U+DC80..U+DCFF, platform/oxucore/strings.h) are printed as the same bytes,
// so the name reads as it does elsewhere on the system. Pure; any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace vyrbrowse {

struct TerminalText {
    std::string bytes;
    // Columns on a terminal: 2 for East Asian wide and emoji characters, 0
    // for combining marks, 1 otherwise (one per byte that was not UTF-8).
    size_t width = 0;
};

TerminalText ToTerminalText(std::u16string_view text);

// The same text appended to `out`, for a caller that writes many cells into
// one buffer; returns its width.
size_t AppendTerminalText(std::string& out, std::u16string_view text);

// The width alone, for a caller that lays out a table before writing it.
size_t TerminalWidth(std::u16string_view text);

}  // namespace vyrbrowse
