/*
 * Runs tables of UTF-16 paths through the path helpers, from splitting, joining and normalising to
 * containment in a folder, display names and hidden files. The expected values follow from the
 * text of each path alone, so the paths need not exist. Where several helpers share a table, each
 * row also shows how their answers differ or fit together.
 */
#include "platform/kel/path_utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Kel::PathUtils;

// One path with its expected parts. The directory keeps its trailing slash and the extension keeps
// its dot, so the parts can be joined again without adding anything.
struct PartsCase {
    const char16_t* path;
    const char16_t* fullDirectory;
    const char16_t* fullFile;
    const char16_t* file;
    const char16_t* extension;
};

// The extension starts at the last dot of the file name, unless that dot is the name's first
// character: ".hidden" has none, while ".hidden.xml" splits into ".hidden" and ".xml".
TEST(PathUtilsTest, SplitsPathsIntoTheirParts) {
    const PartsCase cases[] = {
        {u"/a/b/clip.MXF", u"/a/b/", u"clip.MXF", u"clip", u".MXF"},
        {u"/Volumes/Data", u"/Volumes/", u"Data", u"Data", u""},
        {u"/a/b/", u"/a/b/", u"", u"", u""},
        {u"/a/.hidden", u"/a/", u".hidden", u".hidden", u""},
        {u"/a/.hidden.xml", u"/a/", u".hidden.xml", u".hidden", u".xml"},
        {u"/a.dir/file", u"/a.dir/", u"file", u"file", u""},  // a dot in a folder is no extension
        {u"/a/archive.tar.gz", u"/a/", u"archive.tar.gz", u"archive.tar", u".gz"},
        {u"/a/trailing.", u"/a/", u"trailing.", u"trailing", u"."},
        {u"name.txt", u"", u"name.txt", u"name", u".txt"},
        {u"", u"", u"", u"", u""},
        {u"/", u"/", u"", u"", u""},
    };
    for (const auto& c : cases) {
        const UTF16String path = c.path;
        EXPECT_EQ(GetFullDirectoryPart(path), c.fullDirectory) << oxucore::string::UTF16to8(path);
        EXPECT_EQ(GetDirectoryPart(path), c.fullDirectory);
        EXPECT_EQ(GetFullFilePart(path), c.fullFile) << oxucore::string::UTF16to8(path);
        EXPECT_EQ(GetFilePart(path), c.file) << oxucore::string::UTF16to8(path);
        EXPECT_EQ(GetExtensionPart(path), c.extension) << oxucore::string::UTF16to8(path);
        // Splitting loses nothing: "/a/" and "archive.tar.gz" give the path back, and
        // "archive.tar" and ".gz" give the file name back.
        EXPECT_EQ(GetFullDirectoryPart(path) + GetFullFilePart(path), path);
        EXPECT_EQ(GetFilePart(GetFullFilePart(path)) + GetExtensionPart(path),
                  GetFullFilePart(path));
    }
}

// Adding leaves an empty path empty, since a slash there would turn it into the root. Removing
// strips the whole run of slashes but keeps one for the root, so "//" becomes "/".
TEST(PathUtilsTest, TrailingSlashes) {
    struct Case {
        const char16_t *path, *added, *removed;
    } cases[] = {
        {u"/a", u"/a/", u"/a"},    {u"/a/", u"/a/", u"/a"}, {u"/a//", u"/a//", u"/a"},
        {u"/", u"/", u"/"},        {u"//", u"//", u"/"},    {u"", u"", u""},
        {u"rel", u"rel/", u"rel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddTrailingSlash(c.path), c.added);
        EXPECT_EQ(RemoveTrailingSlash(c.path), c.removed);
    }
}

TEST(PathUtilsTest, ValidPathsAreAbsoluteWithoutNul) {
    EXPECT_TRUE(IsValidPath(u"/"));
    EXPECT_TRUE(IsValidPath(u"/Volumes/Data"));
    EXPECT_TRUE(IsValidPath(u"/a/\xdcff"));  // a byte that is not UTF-8
    // The row with a NUL passes its length, 4, because the string would otherwise end at the NUL
    // and look valid. The last row is absolute and has no NUL; its 5001 characters are what gets
    // it rejected.
    for (const UTF16String& bad :
         {UTF16String(u""), UTF16String(u"favorites:"), UTF16String(u"volumes:"),
          UTF16String(u"relative/x"), UTF16String(u"~/Movies"), UTF16String(u"/a\0b", 4),
          UTF16String(5000, u'a').insert(0, u"/")})
        EXPECT_FALSE(IsValidPath(bad)) << oxucore::string::UTF16to8(bad);
}

// The wanted extension may come with or without its dot. A name that is nothing but ".stvproj" has
// no extension, an empty wanted extension does not match, and the two accented letters differ in
// case outside ASCII, so they do not match either.
TEST(PathUtilsTest, ExtensionTestIgnoresOnlyASCIICase) {
    EXPECT_TRUE(FileHasExtension(u"/p/Project.STVPROJ", u".stvproj"));
    EXPECT_TRUE(FileHasExtension(u"/p/Project.stvproj", u"stvproj"));
    EXPECT_FALSE(FileHasExtension(u"/p/Project.stvproj.bak", u".stvproj"));
    EXPECT_FALSE(FileHasExtension(u"/p/stvproj", u".stvproj"));
    EXPECT_FALSE(FileHasExtension(u"/p/.stvproj", u".stvproj"));
    EXPECT_FALSE(FileHasExtension(u"/p/a.\u00c9", u".\u00e9"));
    EXPECT_FALSE(FileHasExtension(u"/p/a.mov", u""));
}

// An empty first part adds no separator, which keeps a relative path relative. An empty second
// part still does, giving "/root/".
TEST(PathUtilsTest, CombinePathsPutsOneSeparatorBetween) {
    EXPECT_EQ(CombinePaths(u"/root", u"CONTENTS"), u"/root/CONTENTS");
    EXPECT_EQ(CombinePaths(u"/root/", u"/CONTENTS"), u"/root/CONTENTS");
    EXPECT_EQ(CombinePaths(u"/", u"x"), u"/x");
    EXPECT_EQ(CombinePaths(u"", u"x"), u"x");
    EXPECT_EQ(CombinePaths(u"/root", u""), u"/root/");
}

// A ".." at the root is dropped, but a relative path keeps the ones it can't cancel: in
// "a/../../b" the first removes "a" and the second remains. A trailing slash is kept, and "a/.."
// becomes "." instead of an empty path.
TEST(PathUtilsTest, NormalisationIsLexical) {
    struct Case {
        const char16_t *path, *normalized;
    } cases[] = {
        {u"/a//b/./c", u"/a/b/c"},
        {u"/a/b/../c", u"/a/c"},
        {u"/../a", u"/a"},
        {u"/a/b/", u"/a/b/"},
        {u"/a/..", u"/"},
        {u"a/../../b", u"../b"},
        {u"./a", u"a"},
        {u"", u""},
        {u"/", u"/"},
        {u"a/..", u"."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToNormalizedPath(c.path), c.normalized) << oxucore::string::UTF16to8(c.path);
}

// From "/a/b/" to "/a/c/" the shared part is "/a/", so the result is one step up and then "c/". On
// failure the output string must stay as it was, which its starting value "untouched" reveals.
TEST(PathUtilsTest, RelativePathsBetweenFolders) {
    struct Case {
        const char16_t *from, *to;
        bool ok;
        const char16_t* relative;
    } cases[] = {
        {u"/a/", u"/a/b/c/", true, u"b/c/"},   {u"/a/b/", u"/a/", true, u"../"},
        {u"/a/", u"/a/", true, u""},           {u"/a/b/", u"/a/c/", true, u"../c/"},
        {u"/ab/", u"/a/b/", true, u"../a/b/"},  // components, not text prefixes
        {u"a/", u"/a/", false, u"untouched"},  {u"", u"/a/", false, u"untouched"},
    };
    for (const auto& c : cases) {
        UTF16String relative = u"untouched";
        EXPECT_EQ(ArePathsRelative(c.from, c.to, relative), c.ok);
        EXPECT_EQ(relative, c.relative);
    }
}

// One table for every caller that keeps a path from outside inside a folder:
// a fault here lets card XML, a template command or a library id reach a file
// elsewhere on the disk.
TEST(PathUtilsTest, RelativePathsFromOutsideStayBelowTheirFolder) {
    struct Case {
        UTF16String relative;
        bool contained;
        bool plainName;
    } cases[] = {
        {u"CLPR/C1/C1.MP4", true, false},
        {u"clip..name.MP4", true, true},  // two dots inside a name are no step up
        {u"x..", true, true},
        {u"", true, false},
        {u"C1/", true, false},  // a trailing separator
        {u"..", false, false},
        {u"../x", false, false},
        {u"a/../..", false, false},
        {u"a/..", false, false},
        {u"a//../b", false, false},
        {u".", false, false},
        {u"a/./b", false, false},
        {u"/etc/passwd", false, false},
        {u"/", false, false},
        {UTF16String(u"a\0/b", 4), false, false},  // embedded NUL: the disk would read "a"
        {UTF16String(u"a\0", 2), false, false},
        {u"a\\..", true, true},  // a backslash is an ordinary character here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.relative));
        EXPECT_EQ(IsContainedRelativePath(c.relative), c.contained);
        EXPECT_EQ(IsPlainName(c.relative), c.plainName);
    }
}

// Here dot steps are resolved before comparing: "/a/./b/.." is "/a" itself, so it is at the folder
// but not below it. An empty path or a NUL on either side fails both tests, even when both sides
// are equal.
TEST(PathUtilsTest, FolderContainmentComparesWholeComponents) {
    struct Case {
        UTF16String folder, path;
        bool atOrBelow, below;
    } cases[] = {
        {u"/a", u"/a/b", true, true},
        {u"/a", u"/a", true, false},  // exact equality
        {u"/a/", u"/a", true, false},
        {u"/a", u"/a/", true, false},  // trailing separators do not count
        {u"/a//", u"/a//b/", true, true},
        {u"/a", u"/ab", false, false},
        {u"/a", u"/a..", false, false},
        {u"/a/x", u"/a/x..y", false, false},
        {u"/a", u"/a/x..y", true, true},
        {u"/a", u"/a/../b", false, false},
        {u"/a", u"/a/b/../..", false, false},
        {u"/a", u"/a/./b/..", true, false},
        {u"/a/b", u"/a", false, false},
        {u"/", u"/etc", true, true},
        {u"/", u"/..", true, false},
        {u"/a", u"a/b", false, false},  // one absolute, one not
        {u"a", u"/a/b", false, false},
        {u"a", u"a/b", true, true},
        {u".", u"../x", false, false},
        {u"a", u"a/../../x", false, false},
        {u"", u"/a", false, false},
        {u"/a", u"", false, false},
        {u"", u"", false, false},
        {u"/a", UTF16String(u"/a/b\0/../..", 11), false, false},
        {UTF16String(u"/a\0b", 4), u"/a/c", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.folder) + " | " +
                     oxucore::string::UTF16to8(c.path));
        EXPECT_EQ(IsAtOrBelowFolder(c.folder, c.path), c.atOrBelow);
        EXPECT_EQ(IsBelowFolder(c.folder, c.path), c.below);
    }
}

TEST(PathUtilsTest, DisplayNamesShowUndecodableBytesAsReplacementCharacters) {
    EXPECT_EQ(GetLeafDisplayStringFromPath(u"/Users/me/Movies/"), u"Movies");
    EXPECT_EQ(GetLeafDisplayStringFromPath(u"/"), u"/");
    EXPECT_EQ(GetLeafDisplayStringFromPath(u"/a/Caf\u00e9 \U0001F3AC"), u"Caf\u00e9 \U0001F3AC");
    // The byte 0xFF never occurs in valid UTF-8, and the display name shows U+FFFD in its place.
    const UTF16String raw = oxucore::string::UTF8to16("/a/bad\xff");
    EXPECT_EQ(GetLeafDisplayStringFromPath(raw), u"bad\ufffd");
}

// Only the last component counts: "/.a/b" stays although its folder is hidden, and "/a/.git/" goes
// despite its trailing slash. The list is filtered in place and keeps its order.
TEST(PathUtilsTest, HiddenMeansALeadingDot) {
    std::vector<UTF16String> paths = {u"/a/.DS_Store", u"/a/clip.mov", u"/a/.git/",
                                      u"/.a/b",        u"/a/b.",       u"/a/"};
    FilterHiddenFiles(paths);
    EXPECT_EQ(paths, (std::vector<UTF16String>{u"/a/clip.mov", u"/.a/b", u"/a/b.", u"/a/"}));
    struct Case {
        UTF16String path;
        bool hidden;
    };
    for (const Case& c : {Case{u".profile", true}, Case{u"//.x//", true}, Case{u"/", false},
                          Case{u"", false}, Case{u"///", false}, Case{u"a/.", true}}) {
        EXPECT_EQ(IsHiddenPath(c.path), c.hidden) << oxucore::string::UTF16to8(c.path);
    }
}

TEST(PathUtilsTest, IllegalFileNameCharacters) {
    UTF16String name = u"a/b:c\u0001d";
    EXPECT_TRUE(RemoveIllegalFileNameCharacters(name));
    EXPECT_EQ(name, u"abcd");
    UTF16String fine = u"Lower Third \u00e9";
    EXPECT_FALSE(RemoveIllegalFileNameCharacters(fine));
    EXPECT_EQ(fine, u"Lower Third \u00e9");
}

}  // namespace
