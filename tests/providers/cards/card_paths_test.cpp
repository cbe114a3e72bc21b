/*
 * Runs tables of literal paths through the string helpers that join paths, strip trailing
 * separators and take the last component.
 */
#include "providers/cards/card_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(CardPaths, JoinAndStrip) {
    const struct {
        const char16_t* base;
        const char16_t* leaf;
        const char16_t* joined;
    } joins[] = {
        {u"/card", u"CONTENTS", u"/card/CONTENTS"},
        {u"/card/", u"CONTENTS", u"/card/CONTENTS"},
        {u"/card", u"", u"/card/"},
        {u"", u"CONTENTS", u"CONTENTS"},
    };
    // An empty base adds no separator, so the leaf stays relative, while an empty leaf still
    // leaves one after the base.
    for (const auto& j : joins) EXPECT_EQ(Vyr::JoinPath(j.base, j.leaf), j.joined);
    EXPECT_EQ(Vyr::JoinPath3(u"/card/", u"CONTENTS", u"ICON", u"0001AB.BMP"),
              u"/card/CONTENTS/ICON/0001AB.BMP");

    const struct {
        const char16_t* path;
        const char16_t* stripped;
    } strips[] = {{u"/a/b//", u"/a/b"}, {u"/a/b", u"/a/b"}, {u"///", u""}, {u"", u""}};
    // A path of separators alone strips to nothing, root included.
    for (const auto& s : strips) EXPECT_EQ(Vyr::StripTrailingPathSeparators(s.path), s.stripped);
}

TEST(CardPaths, LeafNameIgnoresATrailingSeparator) {
    const struct {
        const char16_t* path;
        const char16_t* leaf;
    } cases[] = {{u"/card/CONTENTS/", u"CONTENTS"},
                 {u"/card/CONTENTS/CLIP/0001AB.XML", u"0001AB.XML"},
                 {u"/card", u"card"},
                 {u"/", u""},
                 {u"", u""}};
    // One trailing separator is skipped first, so "/card/CONTENTS/" gives "CONTENTS".
    for (const auto& c : cases) EXPECT_EQ(Vyr::LeafName(c.path), c.leaf);
}

}  // namespace
