/*
 * Checks that separators are cut from the end of a path alone: "a//b" keeps both of its own, and a
 * path made of nothing else, such as "/", becomes empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "providers/cards/card_paths.h"

namespace {

TEST(StripTrailingPathSeparators, RemovesEveryTrailingSeparatorAndNothingElse) {
    struct Case {
        std::u16string path, stripped;
    };
    for (const Case& c :
         {Case{u"/a/b//", u"/a/b"}, Case{u"/a/b", u"/a/b"}, Case{u"/a/b/", u"/a/b"},
          Case{u"/", u""}, Case{u"///", u""}, Case{u"", u""}, Case{u"a//b", u"a//b"}})
        EXPECT_EQ(Vyr::StripTrailingPathSeparators(c.path), c.stripped)
            << oxucore::string::UTF16to8(c.path);
}

}  // namespace
