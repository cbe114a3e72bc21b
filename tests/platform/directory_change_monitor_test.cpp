#include "platform/quormedia/directory_change_monitor.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/recording_directory_change_monitor.h"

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
    EXPECT_EQ(recorder.Calls().size(), 800u);
}

}  // namespace
