/*
 * Tests how DirectoryContents judges a path and serves the entries of its folder. The path is
 * checked at construction, the disk is listed at the first question about entries, and that one
 * listing then answers for files, folders, names and extensions. Several tests therefore change
 * the folder between two calls to show which state an answer comes from. A listing that throws is
 * tried again, while one that is aborted is kept as it stands.
 */
#include "framework/directory_contents.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/kel/path_utils.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::DirectoryContents;
using vyrtest::TempDir;

// Holds no function. Calling an empty boost::function throws, so the code under test has to check
// for this before it polls.
const boost::function<bool()> kNoAbort;

// A disk may return entries in any order, so tests compare sorted paths. The order is by bytes:
// .Trashes comes before CONTENTS.
std::vector<std::string> Sorted(const std::vector<UTF16String>& paths) {
    std::vector<std::string> out;
    for (const auto& path : paths) out.push_back(UTF16to8(path));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Sorted(const std::vector<Kel::Directory>& directories) {
    std::vector<UTF16String> paths;
    for (const auto& directory : directories) paths.push_back(directory.GetPath());
    return Sorted(paths);
}

TEST(DirectoryContentsTest, PathsThatAreNotDirectories) {
    TempDir dir;
    const std::string file = dir.WriteFile("clip.mov", "x");
    dir.WriteFile("clips/a.mov", "x");
    struct Case {
        const char* name;
        std::string path;
        bool valid;
    };
    // pathIsValid goes by the form of the path and isDirectory by the disk: a missing absolute
    // path is valid but no directory, while a relative path is not even valid. CLIPS must not pass
    // for the existing clips folder, which needs a case-sensitive file system.
    const Case cases[] = {
        {"RegularFile", file, true},
        {"MissingPath", dir / "missing", true},
        {"EmptyPath", "", false},
        {"RelativePath", "relative/path", false},
        {"VirtualRoot", "favorites:", false},
        {"RegressionFolderNamedInAnotherCase", dir / "CLIPS", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DirectoryContents contents(UTF8to16(c.path));
        EXPECT_EQ(contents.pathIsValid, c.valid);
        EXPECT_FALSE(contents.isDirectory);
        // The old entry must be gone afterwards: GetFileList replaces what the vector holds, even
        // when there is nothing to list.
        std::vector<UTF16String> files = {u"stale"};
        contents.GetFileList(files, kNoAbort);
        EXPECT_TRUE(files.empty());
        std::vector<Kel::Directory> directories;
        contents.GetDirectoryList(directories, kNoAbort);
        EXPECT_TRUE(directories.empty());
    }
}

TEST(DirectoryContentsTest, HiddenFilesAreDroppedAndHiddenFoldersKept) {
    TempDir dir;
    dir.WriteFile(".DS_Store");
    dir.WriteFile("._clip.mov");
    const std::string visible = dir.WriteFile("clip.mov");
    const std::string hiddenFolder = dir.MakeDir(".Trashes");
    const std::string folder = dir.MakeDir("CONTENTS");
    DirectoryContents contents(UTF8to16(dir.path()));
    EXPECT_TRUE(contents.pathIsValid);
    EXPECT_TRUE(contents.isDirectory);

    std::vector<UTF16String> files;
    contents.GetFileList(files, kNoAbort);
    EXPECT_EQ(Sorted(files), std::vector<std::string>{visible});
    std::vector<Kel::Directory> directories;
    contents.GetDirectoryList(directories, kNoAbort);
    EXPECT_EQ(Sorted(directories), (std::vector<std::string>{hiddenFolder, folder}));
}

TEST(DirectoryContentsTest, OnlyHiddenFilesGiveAnEmptyFileList) {
    TempDir dir;
    dir.WriteFile(".a");
    dir.WriteFile(".b");
    const std::string hiddenFolder = dir.MakeDir(".c");
    DirectoryContents contents(UTF8to16(dir.path()));
    std::vector<UTF16String> files;
    contents.GetFileList(files, kNoAbort);
    EXPECT_TRUE(files.empty());
    std::vector<Kel::Directory> directories;
    contents.GetDirectoryList(directories, kNoAbort);
    EXPECT_EQ(Sorted(directories), std::vector<std::string>{hiddenFolder});
}

TEST(DirectoryContentsTest, ListsLazilyAndOnlyOnce) {
    TempDir dir;
    DirectoryContents contents(UTF8to16(dir.path()));
    const std::string early = dir.WriteFile("early.mov");  // after construction, before listing
    std::vector<UTF16String> files;
    contents.GetFileList(files, kNoAbort);
    EXPECT_EQ(Sorted(files), std::vector<std::string>{early});

    dir.WriteFile("late.mov");
    dir.MakeDir("late");
    std::vector<Kel::Directory> directories;
    contents.GetDirectoryList(directories, kNoAbort);
    // The folders are asked for here for the first time, yet late is missing, because the listing
    // made for the files fixed the folders as well.
    EXPECT_TRUE(directories.empty());
    contents.GetFileList(files, kNoAbort);
    EXPECT_EQ(Sorted(files), std::vector<std::string>{early});
}

TEST(DirectoryContentsTest, ListsReadInPlaceAreTheCopiedListsAndStayPut) {
    TempDir dir;
    const std::string a = dir.WriteFile("a.mov");
    dir.WriteFile(".hidden");
    const std::string c = dir.MakeDir("c");
    DirectoryContents contents(UTF8to16(dir.path()));
    const std::vector<UTF16String>& files = contents.Files(kNoAbort);
    EXPECT_EQ(Sorted(files), std::vector<std::string>{a});
    std::vector<UTF16String> copied;
    contents.GetFileList(copied, kNoAbort);
    EXPECT_EQ(copied, files);
    dir.WriteFile("late.mov");
    // Callers may hold the reference across calls, so a later call must return the same vector,
    // not one rebuilt with late.mov in it.
    EXPECT_EQ(&contents.Files(kNoAbort), &files);
    EXPECT_EQ(files.size(), 1u);
    const std::vector<Kel::Directory>& directories = contents.Directories(kNoAbort);
    ASSERT_EQ(directories.size(), 1u);
    EXPECT_EQ(UTF16to8(directories[0].GetPath()), c);
}

TEST(DirectoryContentsTest, PathListAppendsFilesThenFolders) {
    TempDir dir;
    const std::string a = dir.WriteFile("a");
    const std::string b = dir.WriteFile("b");
    const std::string c = dir.MakeDir("c");
    DirectoryContents contents(UTF8to16(dir.path()));
    // Unlike GetFileList, GetPathList keeps what the vector holds and adds behind it.
    std::vector<UTF16String> paths = {u"held"};
    contents.GetPathList(paths, kNoAbort);
    // 1 held entry + 2 files + 1 folder = 4. A wrong size ends the test here, as the lines below
    // index up to 3.
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths.front(), u"held");
    EXPECT_EQ(Sorted({paths[1], paths[2]}), (std::vector<std::string>{a, b}));
    EXPECT_EQ(UTF16to8(paths[3]), c);
}

TEST(DirectoryContentsTest, DirectoryGoneBeforeListingGivesEmptyLists) {
    TempDir dir;
    const std::string gone = dir.MakeDir("gone");
    dir.WriteFile("gone/clip.mov");
    DirectoryContents contents(UTF8to16(gone));
    EXPECT_TRUE(contents.isDirectory);
    // isDirectory was settled at construction, so the folder vanishes between that check and the
    // listing; this must give empty lists and no exception.
    std::filesystem::remove_all(gone);
    std::vector<UTF16String> paths;
    contents.GetPathList(paths, kNoAbort);
    EXPECT_TRUE(paths.empty());
}

TEST(DirectoryContentsTest, FailedListingIsTriedAgain) {
    TempDir dir;
    const std::string clip = dir.WriteFile("clip.mov");
    vyrtest::ScriptedFileSystem disk;
    disk.SetListingThrows(true);
    DirectoryContents contents(UTF8to16(dir.path()));
    std::vector<UTF16String> files;
    EXPECT_THROW(contents.GetFileList(files, kNoAbort), std::runtime_error);
    disk.SetListingThrows(false);
    // The same object is asked again: a failed attempt must not be remembered as an empty listing.
    contents.GetFileList(files, kNoAbort);
    EXPECT_EQ(Sorted(files), std::vector<std::string>{clip});
}

TEST(DirectoryContentsTest, InvalidPathNeverReachesTheDisk) {
    vyrtest::ScriptedFileSystem disk;
    DirectoryContents contents(u"favorites:");
    std::vector<UTF16String> paths;
    contents.GetPathList(paths, kNoAbort);
    EXPECT_TRUE(paths.empty());
    // The scripted disk exists before contents does, so the count covers the constructor as well
    // as the listing.
    EXPECT_EQ(disk.CallCount(), 0);
}

TEST(DirectoryContentsTest, AbortedListingKeepsWhatItHadAndIsNotRepeated) {
    TempDir dir;
    for (int i = 0; i < 20; ++i) dir.WriteFile("clip" + std::to_string(i) + ".mov");
    DirectoryContents contents(UTF8to16(dir.path()));
    int polls = 0;
    std::vector<UTF16String> aborted;
    // The first poll already gives 1 > 0, so the listing is told to stop at once. How many entries
    // it had by then is left open, except that they are fewer than the 20 on disk.
    contents.GetFileList(aborted, [&] { return ++polls > 0; });
    EXPECT_GT(polls, 0);
    EXPECT_LT(aborted.size(), 20u);

    std::vector<UTF16String> later;
    contents.GetFileList(later, kNoAbort);
    // No abort is asked for this time, yet the short list stays: an aborted listing counts as
    // done, unlike one that threw.
    EXPECT_EQ(later, aborted);
}

}  // namespace

// The names and the paths are made at different times from the one listing:
// they must agree entry for entry, also when the folder changed in between
// and for names that are not ASCII or not even UTF-8.
TEST(DirectoryContentsTest, NamesAreThePathsLastComponentsFromTheSameListing) {
    TempDir dir;
    // The bytes C3 A9 are é in UTF-8, while FF occurs in no valid UTF-8 text and checks that a
    // malformed name survives the trip to UTF-16 and back.
    for (const char* name : {"b.mov", "a.mov", ".hidden", "\xC3\xA9t\xC3\xA9.mov", "bad\xFF.mov"})
        dir.WriteFile(name);
    for (const char* name : {"c", ".d", "\xC3\x89"}) dir.MakeDir(name);
    DirectoryContents contents(UTF8to16(dir.path()));
    // Asking for the names makes the listing. Files and Directories are first asked after late.mov
    // and late exist and must still leave them out, or names and paths would no longer pair up by
    // index.
    const Vyr::NameList& fileNames = contents.FileNames(kNoAbort);
    dir.WriteFile("late.mov");
    dir.MakeDir("late");
    const std::vector<UTF16String>& files = contents.Files(kNoAbort);
    const std::vector<Kel::Directory>& directories = contents.Directories(kNoAbort);

    EXPECT_EQ(Sorted(files), (std::vector<std::string>{dir.path() + "/a.mov", dir.path() + "/b.mov",
                                                       dir.path() + "/bad\xFF.mov",
                                                       dir.path() + "/\xC3\xA9t\xC3\xA9.mov"}));
    ASSERT_EQ(fileNames.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(Kel::PathUtils::GetFullFilePart(files[i]), fileNames[i]);
        EXPECT_EQ(contents.PathOf(fileNames[i]), files[i]);
    }
    EXPECT_EQ(Sorted(directories), (std::vector<std::string>{dir.path() + "/.d", dir.path() + "/c",
                                                             dir.path() + "/\xC3\x89"}));
}

// The extensions are gathered once for every claim that asks; each answer
// must be the one a walk over Files() with FileHasExtension gives.
TEST(DirectoryContentsTest, ExtensionAnswersAreThoseOfAWalkOverTheFiles) {
    TempDir dir;
    // The names cover mixed case, no extension, a bare final dot, two dots, letters outside ASCII,
    // a malformed byte and an extension of 17 letters.
    for (const char* name :
         {"a.MOV", "b.dng", ".hidden.ari", "noext", "trail.", "x.tar.GZ", "\xC3\xBC.Rmf",
          "bad\xFF.dpx", "e.\xC3\x89XT", "long.abcdefghijklmnopq"})
        dir.WriteFile(name);
    dir.MakeDir("folder.ari");
    DirectoryContents contents(UTF8to16(dir.path()));
    const std::vector<UTF16String> files = contents.Files(kNoAbort);
    for (const char* asked :
         {".mov", "mov", "MOV", ".ari", "", ".", ".gz", "tar.gz", ".rmf", ".dpx", ".\xC3\xA9xt",
          ".\xC3\x89XT", ".ABCDEFGHIJKLMNOPQ", ".dn", "trail"}) {
        const UTF16String extension = UTF8to16(asked);
        // The expected answer is computed, not written out, so odd questions such as an empty text
        // or tar.gz follow whatever FileHasExtension says.
        const bool walked = std::any_of(files.begin(), files.end(), [&](const UTF16String& file) {
            return Kel::PathUtils::FileHasExtension(file, extension);
        });
        EXPECT_EQ(contents.HasFileWithExtension(extension, kNoAbort), walked) << asked;
    }
    // Two fixed answers guard against both sides being wrong alike: a.MOV matches .MoV whatever
    // the case, and .ari, found just on a hidden file and a folder, matches nothing.
    EXPECT_TRUE(contents.HasFileWithExtension(u".MoV", kNoAbort));
    EXPECT_FALSE(contents.HasFileWithExtension(u".ari", kNoAbort));
}

// Names looked up and counted in the listing as read must agree with the
// lists made from it: hidden files and FIFOs are in neither, hidden folders
// are listed but not counted as visible.
TEST(DirectoryContentsTest, NamesLookedUpInTheListingAreThoseOfTheLists) {
    TempDir dir;
    for (const char* name : {"INDEX.XML", "clip.mov", ".hidden", "\xC3\xA9t\xC3\xA9", "bad\xFF"})
        dir.WriteFile(name);
    for (const char* name : {"Clip", ".folder"}) dir.MakeDir(name);
    ASSERT_EQ(::mkfifo((dir.path() + "/pipe").c_str(), 0600), 0);
    DirectoryContents contents(UTF8to16(dir.path()));
    std::vector<UTF16String> names;
    for (const UTF16String& file : contents.Files(kNoAbort))
        names.push_back(Kel::PathUtils::GetFullFilePart(file));
    for (const Kel::Directory& folder : contents.Directories(kNoAbort))
        names.push_back(Kel::PathUtils::GetFullFilePart(folder.GetPath()));
    for (const char* asked :
         {"INDEX.XML", "index.xml", "clip.mov", ".hidden", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89",
          "bad\xFF", "Clip", "CLIP", ".folder", "pipe", "clip", ""}) {
        const UTF16String name = UTF8to16(asked);
        // The comparison with find is exact, so index.xml and CLIP must not be found although
        // INDEX.XML and Clip are there.
        EXPECT_EQ(contents.HoldsEntryNamed(name, kNoAbort),
                  std::find(names.begin(), names.end(), name) != names.end())
            << asked;
    }
    // Asked all at once, as a layout asks its names, the answers are the same.
    std::vector<UTF16String> asked;
    for (const char* name : {"INDEX.XML", "pipe", "\xC3\xA9t\xC3\xA9", "CLIP", "Clip", ".hidden"})
        asked.push_back(UTF8to16(name));
    // The views point into the strings of asked, which must be filled before this and stay
    // unchanged until the answers are in.
    const std::vector<std::u16string_view> views(asked.begin(), asked.end());
    EXPECT_EQ(contents.HoldsEntriesNamed(views, kNoAbort),
              (std::vector<bool>{true, false, true, false, true, false}));
    // INDEX.XML, clip.mov, été, the malformed name and the folder Clip make 5; .hidden, .folder
    // and pipe do not count.
    EXPECT_EQ(contents.CountVisibleEntries(kNoAbort), 5u);
}
