/*
 * Exercises the folder and file objects and the path helpers: normalising and comparing paths,
 * listing, renaming, deleting and telling packages from plain folders. Most tests build a small
 * tree in a temporary folder, act on it through UTF-16 paths and then look at the disk with
 * std::filesystem, so a result isn't judged by the tested code alone. One test swaps in a backend
 * that refuses certain removals, and resets it before looking at what is left.
 */
#include "platform/oxucore/file_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/oxucore/file_system.h"
#include "platform/oxucore/file_utils.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::Dir;
using oxucore::filesupport::File;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using oxucore::utility::FileUtils;

// Collects the names in the order the iterator gives them, so comparing with a literal list checks
// order and content at once. It is a template so that it takes both subfolder and file iterators.
template <class Iterator>
std::vector<std::string> Names(Iterator it, Iterator end) {
    std::vector<std::string> names;
    for (; it != end; ++it) names.push_back(UTF16to8(it->GetName()));
    return names;
}

TEST(DirTest, PathsAreNormalisedAndNamed) {
    const Dir d(u"/a//b/./c/");
    EXPECT_EQ(d.FullPath(), u"/a/b/c");
    EXPECT_EQ(d.GetName(), u"c");
    EXPECT_EQ(d.Parent().FullPath(), u"/a/b");
    // The root is its own parent, so a loop that climbs with Parent() must stop on IsTopLevelDir()
    // and not wait for an empty path.
    EXPECT_EQ(Dir(u"/").Parent().FullPath(), u"/");
    EXPECT_EQ(Dir(u"/").GetName(), u"");
    EXPECT_TRUE(Dir(u"/").IsTopLevelDir());
    EXPECT_TRUE(Dir().FullPath().empty());
    EXPECT_FALSE(Dir().Exists());
    // Equality ignores case and a trailing slash. It works on the paths, as the test makes neither
    // folder.
    EXPECT_EQ(Dir(u"/Card/CONTENTS"), Dir(u"/card/contents/"));
    EXPECT_FALSE(Dir(u"/card/a") == Dir(u"/card/b"));
}

TEST(DirTest, WalksSubfoldersAndFilesInNameOrderWithoutFifos) {
    vyrtest::TempDir tmp;
    tmp.MakeDir("card/B");
    tmp.MakeDir("card/a");
    tmp.MakeDir("card/.Trashes");
    tmp.WriteFile("card/z.MXF");
    tmp.WriteFile("card/.DS_Store");
    tmp.WriteFile("card/a/inner.mxf");
    ASSERT_EQ(::mkfifo((tmp / "card/pipe").c_str(), 0600), 0);
    const Dir card(UTF8to16(tmp / "card"));
    ASSERT_TRUE(card.Exists());
    EXPECT_FALSE(card.IsTopLevelDir());
    // The order is by character value, not by alphabet: '.' is 46, 'B' is 66 and 'a' is 97.
    // Passing true, as below, leaves out the dot names.
    EXPECT_EQ(Names(card.BeginSubdirs(false), card.EndSubdirs()),
              (std::vector<std::string>{".Trashes", "B", "a"}));
    EXPECT_EQ(Names(card.BeginSubdirs(true), card.EndSubdirs()),
              (std::vector<std::string>{"B", "a"}));
    EXPECT_EQ(Names(card.BeginFiles(true, false), card.EndFiles()),
              (std::vector<std::string>{"z.MXF"}));
    // The second argument asks for the files of subfolders too. The folder's own files come first,
    // so "z.MXF" stands before "inner.mxf" although it sorts after it.
    EXPECT_EQ(Names(card.BeginFiles(true, true), card.EndFiles()),
              (std::vector<std::string>{"z.MXF", "inner.mxf"}));
    // The filter decides on the last character, which drops "B" and keeps "a"; back() needs a
    // string that isn't empty.
    const auto onlyA = [](const UTF16String& p) { return p.back() == u'a'; };
    EXPECT_EQ(Names(card.BeginSubdirs(true, {}, onlyA), card.EndSubdirs()),
              (std::vector<std::string>{"a"}));
    const Dir empty(UTF8to16(tmp / "card/B"));
    EXPECT_TRUE(empty.BeginFiles(false, false) == empty.EndFiles());
    // A path that can't be listed gives the end iterator at once, just like an empty folder, so
    // callers can't tell the two apart from the loop.
    const Dir missing(u"relative/path");
    EXPECT_TRUE(missing.BeginSubdirs(false) == missing.EndSubdirs());
}

TEST(DirTest, RenameKeepsTheParentAndNeverReplaces) {
    vyrtest::TempDir tmp;
    tmp.MakeDir("templates/Old");
    tmp.MakeDir("templates/Taken");
    Dir d(UTF8to16(tmp / "templates/Old"));
    // "Taken" is an empty folder, which a plain POSIX rename() would silently replace, so the
    // refusal has to be made on purpose.
    EXPECT_FALSE(d.Rename(u"Taken"));
    // The new name must be a single name: a slash in it would move the folder out of its parent.
    EXPECT_FALSE(d.Rename(u"../escape"));
    EXPECT_FALSE(d.Rename(u""));
    // This also shows that the refused attempts left the object on "Old". After success the object
    // carries the new path.
    EXPECT_TRUE(d.Rename(u"New"));
    EXPECT_EQ(UTF16to8(d.FullPath()), tmp / "templates/New");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "templates/New"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "templates/Old"));
}

TEST(DirTest, DeleteRemovesTheTreeAndOnlyTheLinksLeadingOut) {
    vyrtest::TempDir tmp;
    const std::string kept = tmp.WriteFile("outside/keep.txt", "keep");
    tmp.WriteFile("doomed/a/b/c.txt", "x");
    tmp.MakeDir("doomed/empty");
    ASSERT_EQ(::mkfifo((tmp / "doomed/pipe").c_str(), 0600), 0);
    // Following this link while deleting would empty "outside", so links have to be removed as
    // entries and not entered.
    std::filesystem::create_symlink(tmp / "outside", tmp / "doomed/a/link-to-dir");
    std::filesystem::create_symlink(kept, tmp / "doomed/link-to-file");
    std::filesystem::create_symlink(tmp / "nowhere", tmp / "doomed/dangling");
    Dir d(UTF8to16(tmp / "doomed"));
    EXPECT_TRUE(d.Delete());
    // symlink_status looks at the entry itself, whereas a plain exists() follows a link and would
    // miss a dangling one left behind.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tmp / "doomed")));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_FALSE(d.Delete()) << "nothing is there any more";

    // A link to a folder is itself removed; its target stays whole.
    std::filesystem::create_symlink(tmp / "outside", tmp / "link");
    EXPECT_TRUE(Dir(UTF8to16(tmp / "link")).Delete());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tmp / "link")));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

// Refuses to remove files named "locked".
class LockedFileSystem : public oxucore::filesupport::ForwardingFileSystem {
  public:
    // Returns an errno value without touching the disk. The slash in the suffix makes the whole
    // name count, so "unlocked" would still be removed.
    int RemoveFile(const std::string& path) override {
        if (path.ends_with("/locked")) return EACCES;
        return ForwardingFileSystem::RemoveFile(path);
    }
};

TEST(DirTest, DeleteReportsWhatItCouldNotRemove) {
    vyrtest::TempDir tmp;
    tmp.WriteFile("doomed/sub/locked", "x");
    tmp.WriteFile("doomed/free.txt", "x");
    oxucore::filesupport::SetFileSystem(std::make_shared<LockedFileSystem>());
    // An EXPECT lets the test go on to the reset even when this fails; otherwise later tests would
    // run on the refusing backend.
    EXPECT_FALSE(Dir(UTF8to16(tmp / "doomed")).Delete());
    oxucore::filesupport::ResetFileSystem();
    EXPECT_TRUE(std::filesystem::exists(tmp / "doomed/sub/locked"));
    // One refusal doesn't end the deletion: what can be removed goes, and only the locked file
    // with the folders above it stays.
    EXPECT_FALSE(std::filesystem::exists(tmp / "doomed/free.txt"));
}

TEST(DirTest, TempDirExists) {
    EXPECT_TRUE(Dir::TempDir().Exists());
    EXPECT_FALSE(Dir::TempDir().FullPath().empty());
}

TEST(FileObjectTest, TitlesAndLowerCaseExtensions) {
    const File f(u"/card/CONTENTS/CLIPS001/A001C001_01.MXF");
    EXPECT_EQ(f.GetTitle(), u"A001C001_01");
    EXPECT_EQ(f.GetName(), u"A001C001_01.MXF");
    // The argument says whether the dot is kept: ".mxf" with true, "mxf" with false. Without an
    // extension the result is empty, not a lone dot.
    EXPECT_EQ(f.GetExtension(true), u".mxf");
    EXPECT_EQ(f.GetExtension(false), u"mxf");
    EXPECT_EQ(File(u"/a/README").GetExtension(true), u"");
    // A dot at the start of a name begins no extension, so the whole name is the title.
    EXPECT_EQ(File(u"/a/.hidden").GetTitle(), u".hidden");
    EXPECT_EQ(f.Parent().GetName(), u"CLIPS001");
}

TEST(FileObjectTest, ExistsOnlyForRegularFilesAndDeletes) {
    vyrtest::TempDir tmp;
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
    File f(UTF8to16(tmp.WriteFile("project.stvproj", "x")));
    EXPECT_TRUE(f.Exists());
    // A file is found whatever the case of its name, unlike the folders asked about through
    // FileUtils::DirectoryExists further down, which must be typed exactly.
    EXPECT_TRUE(File(UTF8to16(tmp / "PROJECT.STVPROJ")).Exists());
    EXPECT_FALSE(File(UTF8to16(tmp / "pipe")).Exists());
    EXPECT_FALSE(File(UTF8to16(tmp.path())).Exists());
    EXPECT_FALSE(File(u"").Exists());
    EXPECT_TRUE(f.Delete());
    // The same object must ask the disk again here, and not repeat the answer it gave before the
    // deletion.
    EXPECT_FALSE(f.Exists());
    EXPECT_FALSE(f.Delete());
}

TEST(FileUtilsTest, HiddenDirectoriesAndBundles) {
    vyrtest::TempDir tmp;
    tmp.MakeDir("Editor.app/Contents");
    tmp.MakeDir("Plugin.BUNDLE");
    tmp.MakeDir("app");
    tmp.WriteFile("notes.rtfd", "a file, not a package folder");
    // A bundle needs both a real folder and a package extension: "app" has no extension,
    // "notes.rtfd" is a file and "missing.app" isn't there. The case of the extension doesn't
    // matter, as "Plugin.BUNDLE" shows.
    struct Case {
        std::string leaf;
        bool directory, bundle;
    } cases[] = {
        {"Editor.app", true, true},
        {"Editor.app/", true, true},
        {"Plugin.BUNDLE", true, true},
        {"app", true, false},
        {"notes.rtfd", false, false},
        {"missing.app", false, false},
        {"Editor.app/Contents", true, false},
        // A path exists only as typed: no other folder answers for it.
        {"APP", false, false},
        {"editor.app", false, false},
    };
    for (const auto& c : cases) {
        const UTF16String path = UTF8to16(tmp / c.leaf);
        EXPECT_EQ(FileUtils::DirectoryExists(path), c.directory) << c.leaf;
        EXPECT_EQ(FileUtils::IsBundleDirectory(path), c.bundle) << c.leaf;
    }
    // Only the last name of the path counts, and a leading dot is enough; the test creates none of
    // these paths.
    EXPECT_TRUE(FileUtils::IsHidden(u"/Users/me/.Trash"));
    EXPECT_TRUE(FileUtils::IsHidden(u".profile"));
    EXPECT_FALSE(FileUtils::IsHidden(u"/Users/me/Movies"));
    // Relative paths name no folder here, so "x.app" is no bundle in spite of its extension.
    EXPECT_FALSE(FileUtils::DirectoryExists(u"favorites:"));
    EXPECT_FALSE(FileUtils::IsBundleDirectory(u"x.app"));
}

}  // namespace
