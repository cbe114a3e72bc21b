/*
 * Checks how item names become PNG file names that are distinct within one folder and short enough
 * for it. A ThumbnailNames object remembers the names it gave out, so the result of Take depends
 * on the calls before it.
 */
#include "tools/vyr-browse/thumbnail_names.h"

#include <gtest/gtest.h>

namespace {

TEST(ThumbnailNames, NamesAreSafeForAFolderAndUniqueInIt) {
    vyrbrowse::ThumbnailNames names;
    struct Case {
        UTF16String name;
        std::string file;
    };
    // The order of the cases matters because they share one object: the empty name takes "_.png",
    // so "." and "..", which also come down to "_", get -2 and -3.
    const Case cases[] = {
        {u"clip.mov", "clip.mov.png"},
        {u"clip.mov", "clip.mov-2.png"},
        {u"clip.mov", "clip.mov-3.png"},
        {u"/Volumes/Card", "_Volumes_Card.png"},
        {UTF16String(u"a\0b", 3), "a_b.png"},
        {u"", "_.png"},
        {u".", "_-2.png"},
        {u"..", "_-3.png"},
        {oxucore::string::UTF8to16("bad\xff"), "bad\xff.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(names.Take(c.name), c.file);
}

TEST(ThumbnailNames, ALongNameIsCutBetweenCharactersToFitAFileName) {
    vyrbrowse::ThumbnailNames names;
    // 200 two-byte characters: 400 bytes.
    UTF16String name(200, u'\u00e9');
    std::string file = names.Take(name);
    EXPECT_LE(file.size(), vyrbrowse::ThumbnailNames::kMaxNameBytes);
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    // Each character is two bytes, so an odd length before ".png" would mean that one was split.
    EXPECT_EQ((file.size() - 4) % 2, 0u) << "cut inside a character";
    std::string second = names.Take(name);
    // The number counts against the limit too, so it cannot just be added to a name already cut to
    // full length.
    EXPECT_LE(second.size(), vyrbrowse::ThumbnailNames::kMaxNameBytes);
    EXPECT_EQ(second.substr(second.size() - 6), "-2.png");
}

TEST(ThumbnailNames, ALongNameOfStrayBytesIsNotCutToNothing) {
    vyrbrowse::ThumbnailNames names;
    std::string file = names.Take(oxucore::string::UTF8to16(std::string(300, '\x80')));
    EXPECT_LE(file.size(), vyrbrowse::ThumbnailNames::kMaxNameBytes);
    // 0x80 is a continuation byte, so stepping back to the start of a character would find none in
    // the whole name. A UTF-8 character has at most four bytes, so a cut need not give up more
    // than three.
    EXPECT_GE(file.size(), vyrbrowse::ThumbnailNames::kMaxNameBytes - 3);
}

}  // namespace
