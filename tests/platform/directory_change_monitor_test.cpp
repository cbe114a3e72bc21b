/*
 * Tests folder and volume watching in two ways: a recorder put in place of the monitor notes the
 * calls made, and the default monitor watches real temporary files and posts messages. Both are
 * reached through the same static calls, and the monitor behind them is shared by the process, so
 * each recorder must put back the one it replaced. Posted messages wait in a queue until the test
 * delivers them.
 */
#include "platform/quormedia/directory_change_monitor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/oxucore/mount_table.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/quormedia/directory_changed_message.h"
#include "platform/quormedia/volume_utilities.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/temp_dir.h"

namespace {

using vyrtest::MonitorCall;
using vyrtest::RecordingDirectoryChangeMonitor;

TEST(DirectoryChangeMonitorTest, RecorderSeesEveryCallInOrder) {
    RecordingDirectoryChangeMonitor recorder;
    QM::DirectoryChangeMonitor::MonitorDirectory(u"/media/a", false, false);
    QM::DirectoryChangeMonitor::MonitorVolumeChanges();
    QM::DirectoryChangeMonitor::StopMonitoringDirectory(u"/media/a", true);
    QM::DirectoryChangeMonitor::MonitorDirectory(u"/media/b", true, true);
    QM::DirectoryChangeMonitor::StopMonitoringVolumeChanges();
    const std::vector<MonitorCall> expected = {
        MonitorCall::Monitor(u"/media/a"), MonitorCall::MonitorVolumes(),
        MonitorCall::Stop(u"/media/a", true), MonitorCall::Monitor(u"/media/b", true, true),
        MonitorCall::StopVolumes()};
    EXPECT_EQ(recorder.Calls(), expected);
    recorder.Clear();
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST(DirectoryChangeMonitorTest, NestedRecordersRestoreTheMonitorTheyReplaced) {
    RecordingDirectoryChangeMonitor outer;
    {
        RecordingDirectoryChangeMonitor inner;
        QM::DirectoryChangeMonitor::MonitorVolumeChanges();
        EXPECT_EQ(inner.Calls().size(), 1u);
    }
    QM::DirectoryChangeMonitor::StopMonitoringVolumeChanges();
    // The inner recorder's call was not passed on: the outer one holds only the call made after
    // the inner one had gone.
    EXPECT_EQ(outer.Calls(), std::vector<MonitorCall>{MonitorCall::StopVolumes()});
}

TEST(DirectoryChangeMonitorConcurrencyTest, CallsFromManyThreadsAreAllRecorded) {
    RecordingDirectoryChangeMonitor recorder;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) {
                QM::DirectoryChangeMonitor::MonitorDirectory(u"/x", false, false);
                QM::DirectoryChangeMonitor::StopMonitoringDirectory(u"/x", false);
            }
        });
    }
    for (auto& t : threads) t.join();
    // 4 threads make 100 rounds of 2 calls each, so 800 calls; a lost one would lower the sum.
    EXPECT_EQ(recorder.Calls().size(), 800u);
}

}  // namespace

namespace {

class DefaultDirectoryChangeMonitorConcurrencyTest : public vyrtest::PlatformTest {
  protected:
    // Runs also when an ASSERT ends a test early, so the mount table path does not stay on a file
    // in a deleted temporary folder.
    void TearDown() override {
        oxucore::filesupport::ResetMountTablePath();
        vyrtest::PlatformTest::TearDown();
    }
};

TEST_F(DefaultDirectoryChangeMonitorConcurrencyTest, FolderChangePostsDirectoryChangedMessage) {
    vyrtest::TempDir dir;
    // Listens before the watch starts, so that no early message is missed.
    vyrtest::MessageRecorder recorder(QM::kStation_DirectoryChange);
    const UTF16String path = oxucore::string::UTF8to16(dir.path());
    QM::DirectoryChangeMonitor::MonitorDirectory(path, false, false);
    dir.WriteFile("new");
    // Waits for at least one message, not exactly one, as writing one file may be reported more
    // than once. It is an ASSERT because the next check dereferences the last message.
    ASSERT_TRUE(oxucore::messaging::DeliverUntil(
        [&] { return recorder.CountOf<QM::DirectoryChangedMessage>() > 0; }, 10000));
    EXPECT_EQ(recorder.Last<QM::DirectoryChangedMessage>()->GetPath(), path);
    QM::DirectoryChangeMonitor::StopMonitoringDirectory(path, false);
    QM::ResetDirectoryChangeMonitor();  // no watching thread posts after this
    // Comes after the monitor's reset, so messages still queued are handled here and do not reach
    // a later test.
    oxucore::messaging::DeliverAll();
}

TEST_F(DefaultDirectoryChangeMonitorConcurrencyTest, VolumeListChangePostsVolumesChangedMessage) {
    vyrtest::TempDir dir;
    const std::string table = dir.WriteFile("mountinfo", "32 2 254:0 / / rw - ext4 /dev/vda rw\n");
    // The path has to be set before monitoring starts, so that the first table is the state the
    // change is measured against.
    oxucore::filesupport::SetMountTablePath(table);
    vyrtest::MessageRecorder recorder(QM::VolumeUtilities::GetVolumesChangedStationID());
    QM::DirectoryChangeMonitor::MonitorVolumeChanges();
    dir.WriteFile("next",
                  "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
                  "41 32 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n");
    // The rename swaps in the complete new table in one step, so a reader never meets a
    // half-written one. The new table has one more line, the volume at /media/usb.
    std::filesystem::rename(dir / "next", table);
    EXPECT_TRUE(oxucore::messaging::DeliverUntil(
        [&] { return recorder.CountOf<QM::VolumeUtilities::VolumesChangedMessage>() == 1; },
        10000));
    QM::DirectoryChangeMonitor::StopMonitoringVolumeChanges();
    QM::ResetDirectoryChangeMonitor();
    oxucore::messaging::DeliverAll();
}

TEST(DirectoryChangeMonitorTest, RecorderPutsBackTheDefaultMonitorItReplaced) {
    // Setting a monitor returns the former one, so the current one is learned by setting null and
    // is put back at once.
    const auto before = QM::SetDirectoryChangeMonitor(nullptr);
    QM::SetDirectoryChangeMonitor(before);
    { RecordingDirectoryChangeMonitor recorder; }
    // The same trick reads what the recorder left behind, and setting the old monitor again
    // changes nothing if it matches.
    EXPECT_EQ(QM::SetDirectoryChangeMonitor(before), before);
}

}  // namespace
