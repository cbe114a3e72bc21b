#include "platform/quormedia/volume_list_watcher.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/oxucore/mount_table.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Counts the watcher's calls and lets a test wait, with a bound, for the next.
class ChangeCounter {
  public:
    void operator()() {
        std::lock_guard lock(mutex_);
        ++count_;
        changed_.notify_all();
    }
    bool WaitForCount(int count, std::chrono::milliseconds bound = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return count_ >= count; });
    }
    int Count() {
        std::lock_guard lock(mutex_);
        return count_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

const std::string kRoot = "32 2 254:0 / / rw - ext4 /dev/vda rw\n";
const std::string kUsb = "41 32 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n";
const std::string kShm = "30 28 0:27 / /dev/shm rw - tmpfs tmpfs rw\n";

class VolumeListWatcherConcurrencyTest : public ::testing::Test {
  protected:
    // Replaced whole, so that the watcher never reads half a table.
    void WriteTable(const std::string& text) {
        dir_.WriteFile("mountinfo.new", text);
        std::filesystem::rename(dir_ / "mountinfo.new", table_);
    }
    void TearDown() override { oxucore::filesupport::ResetMountTablePath(); }

    vyrtest::TempDir dir_;
    std::string table_ = dir_ / "mountinfo";
};

TEST_F(VolumeListWatcherConcurrencyTest, VolumeMountedAndUnmountedIsToldPseudoMountIsNot) {
    WriteTable(kRoot);
    oxucore::filesupport::SetMountTablePath(table_);
    ChangeCounter counter;
    QM::VolumeListWatcher watcher([&] { counter(); }, 10ms);
    WriteTable(kRoot + kShm);  // no volume changes
    WriteTable(kRoot + kShm + kUsb);
    ASSERT_TRUE(counter.WaitForCount(1));
    EXPECT_EQ(counter.Count(), 1);
    WriteTable(kRoot + kShm);
    ASSERT_TRUE(counter.WaitForCount(2));
}

TEST_F(VolumeListWatcherConcurrencyTest, DestructionWhileTheTableKeepsChangingEndsTheCalls) {
    oxucore::filesupport::SetMountTablePath(table_);
    ChangeCounter counter;
    {
        QM::VolumeListWatcher watcher([&] { counter(); }, 1ms);
        for (int i = 0; i < 20; ++i) WriteTable(i % 2 ? kRoot : kRoot + kUsb);
    }
    const int count = counter.Count();
    // A watcher made now, on the same table at the same pace, sees the next
    // change: by then a watcher that outlived its destruction would have too.
    ChangeCounter witness;
    QM::VolumeListWatcher live([&] { witness(); }, 1ms);
    WriteTable(kRoot + kUsb + kUsb);
    ASSERT_TRUE(witness.WaitForCount(1));
    EXPECT_EQ(counter.Count(), count);
}

TEST_F(VolumeListWatcherConcurrencyTest, ThrowingFunctionDoesNotEndTheWatching) {
    WriteTable(kRoot);
    oxucore::filesupport::SetMountTablePath(table_);
    ChangeCounter counter;
    QM::VolumeListWatcher watcher(
        [&] {
            counter();
            throw std::runtime_error("listener fault");
        },
        10ms);
    WriteTable(kRoot + kUsb);
    ASSERT_TRUE(counter.WaitForCount(1));
    WriteTable(kRoot);
    EXPECT_TRUE(counter.WaitForCount(2));
}

// Outcomes of the child process that mounts in a namespace of its own.
enum ChildExit { kPassed = 0, kNoNamespace = 10, kNoMount, kMountNotSeen, kUnmountNotSeen };

bool HasVolume(const std::string& mountPoint) {
    const auto volumes = oxucore::filesupport::GetMountedVolumes();
    return std::any_of(volumes.begin(), volumes.end(),
                       [&](const auto& v) { return v.mountPoint == mountPoint; });
}

// Runs in the forked child (single-threaded until the watcher starts): a real
// mount, seen through the kernel's own table, that no other process sees.
ChildExit MountInPrivateNamespace(const std::string& mountPoint) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return kNoNamespace;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNoNamespace;
    ChangeCounter counter;
    QM::VolumeListWatcher watcher([&] { counter(); }, 5s);
    // The root file system's root, bound elsewhere, is a volume of its own.
    if (::mount("/", mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0) return kNoMount;
    if (!counter.WaitForCount(1) || !HasVolume(mountPoint)) return kMountNotSeen;
    if (::umount(mountPoint.c_str()) != 0 || !counter.WaitForCount(2)) return kUnmountNotSeen;
    return kPassed;
}

TEST(VolumeListWatcherNamespaceConcurrencyTest, RealMountInPrivateNamespaceIsSeenAtOnce) {
    vyrtest::TempDir dir;
    const std::string mountPoint = dir.MakeDir("mnt");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(60);  // a hung child must not hang the run
        ::_exit(MountInPrivateNamespace(mountPoint));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    switch (WEXITSTATUS(status)) {
        case kNoNamespace:
            GTEST_SKIP() << "this machine allows no private mount namespace";
        case kNoMount:
            GTEST_SKIP() << "this machine allows no bind mount in a private namespace";
        case kMountNotSeen:
            FAIL() << "the mount was not told within the bound";
        case kUnmountNotSeen:
            FAIL() << "the unmount was not told within the bound";
        default:
            EXPECT_EQ(WEXITSTATUS(status), kPassed);
    }
}

}  // namespace
