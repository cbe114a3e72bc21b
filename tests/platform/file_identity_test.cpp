/*
 * Checks on real files in a temporary folder how a path becomes a file identity and how it becomes
 * a resolved path, through hard links, symbolic links and dangling links. A path that leads
 * nowhere gives an empty optional for the identity and an empty string for the resolved path. The
 * last test installs a counting backend with SetFileSystem, resolves many paths inside one
 * FolderReadScope and then puts the usual backend back.
 */
#include "platform/oxucore/file_identity.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/oxucore/file_system.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::filesupport::GetFileIdentity;

UTF16String U(const std::string& path) {
    return oxucore::string::UTF8to16(path);
}

TEST(FileIdentityTest, SameFileWhateverThePathDistinctFilesDiffer) {
    vyrtest::TempDir dir;
    const std::string a = dir.WriteFile("d/clip.mxf", "a");
    // The two names differ only in case, so this needs a case-sensitive file system; elsewhere the
    // second write would land in the first file and the final inequality would fail.
    const std::string upper = dir.WriteFile("d/CLIP.MXF", "b");
    ASSERT_EQ(link(a.c_str(), (dir / "hard.mxf").c_str()), 0);
    ASSERT_EQ(symlink(a.c_str(), (dir / "soft.mxf").c_str()), 0);

    const auto identity = GetFileIdentity(U(a));
    // Without this stop, two empty optionals would compare equal and the three equality checks
    // below would pass on nothing.
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(GetFileIdentity(U(dir / "hard.mxf")), identity);
    EXPECT_EQ(GetFileIdentity(U(dir / "soft.mxf")), identity);
    EXPECT_EQ(GetFileIdentity(U(dir / "d/../d/./clip.mxf")), identity);
    EXPECT_NE(GetFileIdentity(U(upper)), identity);
}

TEST(FileIdentityTest, NothingAtThePathHasNoIdentity) {
    vyrtest::TempDir dir;
    // symlink() doesn't look for its target, so the link is made although "gone" never exists.
    ASSERT_EQ(symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);
    EXPECT_FALSE(GetFileIdentity(U(dir / "missing")).has_value());
    EXPECT_FALSE(GetFileIdentity(U(dir / "dangling")).has_value());
    EXPECT_FALSE(GetFileIdentity(u"").has_value());
}

// The answers are the same with and without a FolderReadScope, which keeps
// where the folders on the way lead; each path is asked twice in a scope, so
// that the second answer comes from what the first one kept.
TEST(FileIdentityTest, ResolvedPathFollowsEveryLink) {
    using oxucore::filesupport::ResolvedPath;
    vyrtest::TempDir dir;
    const std::string clip = dir.WriteFile("d/clip.mxf");
    ASSERT_EQ(symlink((dir / "d").c_str(), (dir / "folder-link").c_str()), 0);
    // A relative target is read from the folder that holds the link, while the other links here
    // carry absolute ones.
    ASSERT_EQ(symlink("d/clip.mxf", (dir / "soft.mxf").c_str()), 0);
    ASSERT_EQ(symlink((dir / "gone").c_str(), (dir / "dangling").c_str()), 0);
    // Resolving starts again at the root here, so "root-link/tmp" must give "/tmp", with no
    // doubled slash. The row holds where /tmp is itself a real folder.
    ASSERT_EQ(symlink("/", (dir / "root-link").c_str()), 0);
    char real[PATH_MAX];
    // The expected paths come from realpath(), because the temporary folder may itself lie behind
    // a link.
    ASSERT_TRUE(realpath(clip.c_str(), real));
    const UTF16String resolvedClip = U(real);
    ASSERT_TRUE(realpath((dir / "d").c_str(), real));
    const UTF16String resolvedFolder = U(real);
    const struct {
        std::string path;
        UTF16String expected;
    } cases[] = {
        {clip, resolvedClip},
        {dir / "folder-link/clip.mxf", resolvedClip},
        {dir / "soft.mxf", resolvedClip},
        {dir / "d", resolvedFolder},
        {dir / "d/", resolvedFolder},
        {dir / "folder-link/", resolvedFolder},
        {dir / "root-link/tmp", u"/tmp"},
        {dir / "d/./x/../clip.mxf", u""},  // no "x" to pass
        {dir / "d/clip.mxf/", u""},        // a file is no folder
        {dir / "d/clip.mxf/x", u""},
        {dir / "dangling", u""},
        {dir / "d/missing", u""},
        {"relative/clip.mxf", u""},
        {"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResolvedPath(U(c.path)), c.expected);
        // Declared after the first question, so that one runs without a scope; it ends with the
        // row, so each row starts with nothing kept.
        const oxucore::filesupport::FolderReadScope scope;
        EXPECT_EQ(ResolvedPath(U(c.path)), c.expected);
        EXPECT_EQ(ResolvedPath(U(c.path)), c.expected);
    }
}

TEST(FileIdentityTest, ResolvedPathGivesTheStatusOfWhereThePathLeads) {
    vyrtest::TempDir dir;
    const std::string clip = dir.WriteFile("d/clip.mxf", "12345");
    ASSERT_EQ(symlink("d/clip.mxf", (dir / "soft.mxf").c_str()), 0);
    const oxucore::filesupport::FolderReadScope scope;
    for (const std::string& path : {clip, dir / "soft.mxf"}) {
        // A new status for each path, so that the link can't pass on values left from the file.
        oxucore::filesupport::FileStatus status;
        ASSERT_FALSE(oxucore::filesupport::ResolvedPath(U(path), status).empty()) << path;
        EXPECT_EQ(status.type, oxucore::filesupport::EntryType::kFile) << path;
        // The size is that of the target's "12345"; the link itself would report 10, the length of
        // "d/clip.mxf".
        EXPECT_EQ(status.size, 5u) << path;
    }
    oxucore::filesupport::FileStatus folder;
    ASSERT_FALSE(oxucore::filesupport::ResolvedPath(U(dir / "d"), folder).empty());
    EXPECT_EQ(folder.type, oxucore::filesupport::EntryType::kDirectory);
}

// Counts the questions that resolving costs: a whole resolution by the
// backend asks about every folder of the path again.
class ResolutionCounter : public oxucore::filesupport::ForwardingFileSystem {
  public:
    int ResolveLinks(const std::string& path, std::string& resolved) override {
        ++wholeResolutions;
        return ForwardingFileSystem::ResolveLinks(path, resolved);
    }
    int LinkStatus(const std::string& path, oxucore::filesupport::FileStatus& status,
                   bool& isLink) override {
        ++entryQuestions;
        return ForwardingFileSystem::LinkStatus(path, status, isLink);
    }
    int wholeResolutions = 0;
    int entryQuestions = 0;
};

TEST(FileIdentityTest, RegressionAScopeResolvesTheFoldersOfManyFilesOnce) {
    // Each file of a deep folder cost a question per folder above it.
    vyrtest::TempDir dir;
    const std::string folder = dir.MakeDir("a/b/c/d/e/f/g/h");
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i) dir.WriteFile("a/b/c/d/e/f/g/h/f" + std::to_string(i));
    // The test keeps its own reference, so the counts can still be read after the backend has been
    // reset.
    const auto counter = std::make_shared<ResolutionCounter>();
    oxucore::filesupport::SetFileSystem(counter);
    {
        const oxucore::filesupport::FolderReadScope scope;
        // The check inside is an EXPECT, because a failed ASSERT would return before
        // ResetFileSystem and leave the counter installed for later tests.
        for (int i = 0; i < kFiles; ++i)
            EXPECT_FALSE(
                oxucore::filesupport::ResolvedPath(U(folder + "/f" + std::to_string(i))).empty());
    }
    oxucore::filesupport::ResetFileSystem();
    // One question per file, and the folders on the way once.
    const int folders = int(std::count(folder.begin(), folder.end(), '/'));
    EXPECT_EQ(counter->wholeResolutions, 0);
    // An absolute folder path has one slash per folder, so a folder ten levels deep gives 40 + 10
    // = 50 questions; asking afresh for each file would take 40 * 11 = 440.
    EXPECT_EQ(counter->entryQuestions, kFiles + folders);
}

}  // namespace
