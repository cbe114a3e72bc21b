/*
 * Checks how a name is turned into what a terminal is sent: the bytes to write and the number of
 * columns they fill, which a table needs for its padding. Ordinary text passes unchanged, while
 * control and invisible format characters become visible escapes.
 */
#include "tools/vyr-browse/terminal_text.h"

#include <gtest/gtest.h>

#include "platform/oxucore/strings.h"

namespace {

TEST(TerminalText, BytesAndColumnsOfEveryKindOfName) {
    struct Case {
        const char* what;
        UTF16String text;
        std::string bytes;
        size_t width;
    };
    // Width is neither bytes nor UTF-16 units: the two wide characters take 6 bytes but 4 columns,
    // and a combining accent adds no column. An escape counts each character printed, so "a\x7f"
    // fills 1 + 4 = 5. A stray byte goes out as it is and counts as one.
    const Case cases[] = {
        {"ascii", u"clip.mov", "clip.mov", 8},
        {"accented", u"caf\u00e9", "caf\xc3\xa9", 4},
        {"combining mark", u"cafe\u0301", "cafe\xcc\x81", 4},
        {"wide", u"\u6620\u50cf", "\xe6\x98\xa0\xe5\x83\x8f", 4},
        {"astral emoji", u"\U0001F3AC", "\xf0\x9f\x8e\xac", 2},
        {"newline and tab", u"a\nb\tc", "a\\nb\\tc", 7},
        {"terminal escape", u"\x1b[31mred", "\\x1b[31mred", 11},
        {"delete", u"a\x7f", "a\\x7f", 5},
        {"C1 control", u"a\u009b", "a\\u009b", 7},
        {"direction override posing as another extension", u"bidi_\u202egnp.exe.png",
         "bidi_\\u202egnp.exe.png", 22},
        {"zero-width space", u"a\u200bb", "a\\u200bb", 8},
        {"byte order mark", u"\ufeffclip", "\\ufeffclip", 10},
        {"bidi isolate and pop", u"\u2067x\u2069", "\\u2067x\\u2069", 13},
        {"line separator", u"a\u2028b", "a\\u2028b", 8},
        {"astral format character (language tag)", u"\U000E0001a", "\\U000e0001a", 11},
        {"byte that was not UTF-8", oxucore::string::UTF8to16("bad\xff.mov"), "bad\xff.mov", 8},
        {"empty", u"", "", 0},
    };
    for (const Case& c : cases) {
        vyrbrowse::TerminalText text = vyrbrowse::ToTerminalText(c.text);
        EXPECT_EQ(text.bytes, c.bytes) << c.what;
        EXPECT_EQ(text.width, c.width) << c.what;
    }
}

}  // namespace
