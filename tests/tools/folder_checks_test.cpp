/*
 * Exercises two questions asked about a folder besides its listing: whether this user may read and
 * search it, and how many hidden entries it holds. The trees are real ones in a temporary folder,
 * while refusals come from a scripted disk or from a changed mode.
 */
#include "tools/vyr-browse/folder_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;

// The superuser reads every folder, so refusals come from a scripted disk;
// the last case asks the real one, as any other user.
TEST(FolderChecks, AFolderThisUserMayNotReadOrSearchIsSaidSo) {
    vyrtest::TempDir dir;
    const std::string folder = dir.MakeDir("closed");
    const std::string file = dir.WriteFile("clip.mov");
    EXPECT_TRUE(vyrbrowse::MayReadFolder(UTF8to16(folder)));
    EXPECT_TRUE(vyrbrowse::MayReadFolder(UTF8to16(file))) << "no folder: the listing says";
    // A virtual root has no folder on disk that could refuse the user, so the answer is yes.
    EXPECT_TRUE(vyrbrowse::MayReadFolder(u"volumes:"));
    {
        // Each refusal gets a scripted disk of its own, so that lacking read access and lacking
        // search access are each shown to be enough.
        vyrtest::ScriptedFileSystem disk;
        disk.DenyReadAccess(folder);
        EXPECT_FALSE(vyrbrowse::MayReadFolder(UTF8to16(folder)));
    }
    {
        vyrtest::ScriptedFileSystem disk;
        disk.DenySearchAccess(folder);
        EXPECT_FALSE(vyrbrowse::MayReadFolder(UTF8to16(folder)));
    }
    if (geteuid() == 0) return;
    chmod(folder.c_str(), 0);
    // The answer is kept and checked only after the mode is back at 0700, so the temporary folder
    // can be cleaned up whatever the result.
    const bool readable = vyrbrowse::MayReadFolder(UTF8to16(folder));
    chmod(folder.c_str(), 0700);
    EXPECT_FALSE(readable);
}

TEST(FolderChecks, HiddenEntriesAreCountedWhateverTheirKind) {
    vyrtest::TempDir dir;
    dir.WriteFile("only-hidden/.profile");
    dir.MakeDir("only-hidden/.cache");
    dir.WriteFile("only-hidden/.DS_Store");
    dir.WriteFile("mixed/.hidden");
    dir.WriteFile("mixed/shown.mov");
    dir.MakeDir("empty");
    EXPECT_EQ(vyrbrowse::CountHiddenEntries(UTF8to16(dir / "only-hidden")), 3u);
    EXPECT_EQ(vyrbrowse::CountHiddenEntries(UTF8to16(dir / "mixed")), 1u);
    EXPECT_EQ(vyrbrowse::CountHiddenEntries(UTF8to16(dir / "empty")), 0u);
    // A file or a virtual root has no entries to count and gives 0, not an error.
    EXPECT_EQ(vyrbrowse::CountHiddenEntries(UTF8to16(dir / "mixed/shown.mov")), 0u);
    EXPECT_EQ(vyrbrowse::CountHiddenEntries(u"favorites:"), 0u);
}

}  // namespace
