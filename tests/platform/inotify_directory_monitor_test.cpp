/*
 * Runs the directory monitor against real folders in a temporary directory and records what its
 * callbacks tell. Told collects the calls under a mutex and lets the test thread wait for one with
 * a time limit. To show that something was not told, a test changes a separately watched sentinel
 * folder and waits for that, instead of sleeping for a guessed time. Starts and stops are counted,
 * so several tests pair them unevenly on purpose. One test destroys the monitor while changes are
 * under way.
 */
#include "platform/quormedia/inotify_directory_monitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/oxucore/mount_table.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using oxucore::string::UTF8to16;

// What the monitor told, with bounded waits for the next telling.
class Told {
  public:
    void Directory(const UTF16String& path) {
        std::lock_guard lock(mutex_);
        directories_.push_back(path);
        changed_.notify_all();
    }
    void Volumes() {
        std::lock_guard lock(mutex_);
        ++volumes_;
        changed_.notify_all();
    }
    // The condition is checked before waiting, so a path told earlier satisfies the call at once.
    // Call Clear first when a new telling is meant. False means that the bound ran out.
    bool WaitForDirectory(const UTF16String& path, std::chrono::milliseconds bound = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return Contains(path); });
    }
    bool WaitForVolumes(int count, std::chrono::milliseconds bound = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return volumes_ >= count; });
    }
    bool WasTold(const UTF16String& path) {
        std::lock_guard lock(mutex_);
        return Contains(path);
    }
    // Forgets only the directories; the count of volume changes runs on.
    void Clear() {
        std::lock_guard lock(mutex_);
        directories_.clear();
    }

  private:
    // The caller must hold mutex_. The wait predicate meets this too, as the condition variable
    // takes the lock again before evaluating it.
    bool Contains(const UTF16String& path) const {
        return std::find(directories_.begin(), directories_.end(), path) != directories_.end();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<UTF16String> directories_;
    int volumes_ = 0;
};

class InotifyDirectoryMonitorConcurrencyTest : public ::testing::Test {
  protected:
    UTF16String Path(const std::string& relative) const { return UTF8to16(dir_ / relative); }
    // A change the sentinel watch is told of: once it is told, every event
    // before it has been handled.
    void AwaitSentinel() {
        // Drops everything told so far, so that an older sentinel telling cannot end the wait.
        // WasTold afterwards speaks only of what was told from here on.
        told_.Clear();
        // The counter gives a new name each time, so every call creates a file; a plain watch
        // would not report a rewrite of an old one.
        dir_.WriteFile("sentinel/" + std::to_string(++sentinelCount_));
        ASSERT_TRUE(told_.WaitForDirectory(Path("sentinel")));
    }
    void Append(const std::string& relative) {
        std::ofstream(dir_ / relative, std::ios::app) << "more";
    }

    vyrtest::TempDir dir_;
    // Made while the fixture is being constructed, because SetUp watches it and a folder that does
    // not exist is not watched.
    std::string sentinelDir_ = dir_.MakeDir("sentinel");
    Told told_;
    // Declared after told_ so that it is destroyed before it: the callbacks use told_ and must
    // have ended by then.
    QM::InotifyDirectoryMonitor monitor_{[this](const UTF16String& p) { told_.Directory(p); },
                                         [this] { told_.Volumes(); }, 10ms};
    int sentinelCount_ = 0;

    void SetUp() override { monitor_.MonitorDirectory(Path("sentinel"), false, false); }
    // Runs after every test, even one that failed halfway, so a replaced mount table path does not
    // carry over to the next.
    void TearDown() override { oxucore::filesupport::ResetMountTablePath(); }
};

TEST_F(InotifyDirectoryMonitorConcurrencyTest, PlainWatchSeesItsOwnEntriesNotDeeperOnes) {
    dir_.MakeDir("a/sub");
    monitor_.MonitorDirectory(Path("a"), false, false);
    dir_.WriteFile("a/sub/deep");
    AwaitSentinel();
    EXPECT_FALSE(told_.WasTold(Path("a")));
    dir_.WriteFile("a/new");
    EXPECT_TRUE(told_.WaitForDirectory(Path("a")));
    // Without this, the telling of the creation would satisfy the wait for the rename at once.
    told_.Clear();
    std::filesystem::rename(dir_ / "a/new", dir_ / "a/renamed");
    EXPECT_TRUE(told_.WaitForDirectory(Path("a")));
    told_.Clear();
    std::filesystem::remove(dir_ / "a/renamed");
    EXPECT_TRUE(told_.WaitForDirectory(Path("a")));
}

TEST_F(InotifyDirectoryMonitorConcurrencyTest, ContentChangesAreToldOnlyToWatchesThatAsked) {
    // Both files exist before the watches start, so only the appends below can be told, not the
    // creations.
    const std::string plain = dir_.WriteFile("plain/file");
    const std::string withFiles = dir_.WriteFile("files/file");
    monitor_.MonitorDirectory(Path("plain"), false, false);
    monitor_.MonitorDirectory(Path("files"), false, true);
    Append("plain/file");
    Append("files/file");
    EXPECT_TRUE(told_.WaitForDirectory(Path("files")));
    AwaitSentinel();
    EXPECT_FALSE(told_.WasTold(Path("plain")));
}

TEST_F(InotifyDirectoryMonitorConcurrencyTest, RecursiveWatchFollowsNewFolders) {
    dir_.MakeDir("tree/x/y");
    monitor_.MonitorDirectory(Path("tree"), true, false);
    dir_.WriteFile("tree/x/y/deep");
    EXPECT_TRUE(told_.WaitForDirectory(Path("tree")));
    told_.Clear();
    dir_.MakeDir("tree/later");
    ASSERT_TRUE(told_.WaitForDirectory(Path("tree")));
    // The creation of the folder has been told by now and is forgotten, so it cannot pass for the
    // change inside the folder.
    told_.Clear();
    dir_.WriteFile("tree/later/inside");
    EXPECT_TRUE(told_.WaitForDirectory(Path("tree")));
}

TEST_F(InotifyDirectoryMonitorConcurrencyTest, FolderRenamedInsideARecursiveWatchIsStillFollowed) {
    dir_.MakeDir("tree/old/sub");
    monitor_.MonitorDirectory(Path("tree"), true, false);
    // An inotify watch stays with the folder itself, not its path, and a rename of the parent
    // raises no event for "sub". The monitor has to correct the paths it keeps for everything
    // below the renamed folder.
    std::filesystem::rename(dir_ / "tree/old", dir_ / "tree/new");
    ASSERT_TRUE(told_.WaitForDirectory(Path("tree")));
    told_.Clear();
    dir_.MakeDir("tree/new/sub/later");  // watched only if "sub" is known by its new path
    ASSERT_TRUE(told_.WaitForDirectory(Path("tree")));
    told_.Clear();
    dir_.WriteFile("tree/new/sub/later/file");
    EXPECT_TRUE(told_.WaitForDirectory(Path("tree")));
}

TEST_F(InotifyDirectoryMonitorConcurrencyTest, WatchEndsWhenEveryStartIsStopped) {
    dir_.MakeDir("w");
    monitor_.MonitorDirectory(Path("w"), false, false);
    monitor_.MonitorDirectory(Path("w"), false, false);
    monitor_.MonitorDirectory(Path("w"), true, false);
    // Plain and recursive starts are counted apart. Two plain and one recursive start, less one
    // stop of each kind, leave one plain start, so "w/one" must still be told.
    monitor_.StopMonitoringDirectory(Path("w"), false);
    monitor_.StopMonitoringDirectory(Path("w"), true);
    dir_.WriteFile("w/one");
    ASSERT_TRUE(told_.WaitForDirectory(Path("w")));
    monitor_.StopMonitoringDirectory(Path("w"), false);
    monitor_.StopMonitoringDirectory(Path("w"), false);  // one stop too many: ignored
    // Lets the events of "w/one" pass before "w/two" is written, so that they are not mistaken for
    // a late telling.
    AwaitSentinel();
    dir_.WriteFile("w/two");
    AwaitSentinel();
    EXPECT_FALSE(told_.WasTold(Path("w")));
}

TEST_F(InotifyDirectoryMonitorConcurrencyTest, MissingFolderIsCountedButNotWatched) {
    // The folder does not exist yet, and creating it later does not begin a watch. The start still
    // counts, so the stop at the end has its partner.
    monitor_.MonitorDirectory(Path("missing"), false, false);
    dir_.MakeDir("missing");
    dir_.WriteFile("missing/file");
    AwaitSentinel();
    EXPECT_FALSE(told_.WasTold(Path("missing")));
    monitor_.StopMonitoringDirectory(Path("missing"), false);
}

TEST_F(InotifyDirectoryMonitorConcurrencyTest, VolumeChangesAreToldWhileWatched) {
    vyrtest::TempDir tableDir;
    const std::string table =
        tableDir.WriteFile("mountinfo", "32 2 254:0 / / rw - ext4 /dev/vda rw\n");
    oxucore::filesupport::SetMountTablePath(table);
    monitor_.MonitorVolumeChanges();
    monitor_.MonitorVolumeChanges();
    // Two starts less one stop leave one, so the mount below must still be told.
    monitor_.StopMonitoringVolumeChanges();
    tableDir.WriteFile("new",
                       "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
                       "41 32 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n");
    // The new table is written beside the old one and renamed over it, so a reader finds either
    // the old or the new table, not a half-written one.
    std::filesystem::rename(tableDir / "new", table);
    EXPECT_TRUE(told_.WaitForVolumes(1));
    monitor_.StopMonitoringVolumeChanges();
    monitor_.StopMonitoringVolumeChanges();  // ignored
}

TEST(InotifyDirectoryMonitorLifetimeConcurrencyTest, DestroyedWhileFoldersChangeTellsNothingAfter) {
    vyrtest::TempDir dir;
    std::atomic<bool> destroyed = false;
    std::atomic<int> lateCalls = 0;
    {
        QM::InotifyDirectoryMonitor monitor(
            [&](const UTF16String&) { lateCalls += destroyed ? 1 : 0; }, [] {});
        monitor.MonitorDirectory(UTF8to16(dir.path()), true, true);
        monitor.MonitorVolumeChanges();
        // Writes to five folders in turn, ten times each, so that creations and content changes
        // may still be pending when the monitor is destroyed at the end of the block.
        for (int i = 0; i < 50; ++i) dir.WriteFile("d" + std::to_string(i % 5) + "/f");
    }
    // Set once the destructor has returned, so any callback that sees true has come too late and
    // is counted.
    destroyed = true;
    for (int i = 0; i < 10; ++i) dir.WriteFile("after" + std::to_string(i));
    EXPECT_EQ(lateCalls, 0);
}

}  // namespace
