/*
 * Swaps a recording monitor in for the process-wide one and keeps each call as a MonitorCall
 * value. The outer object owns the swap, while the Recorder it shares with the service takes the
 * calls and guards their list with a mutex. Recorded calls are built by the same static functions
 * a test uses for its expected ones, so the two compare with ==.
 */
#include "tests/support/recording_directory_change_monitor.h"

#include <mutex>
#include <ostream>
#include <utility>

namespace vyrtest {

MonitorCall MonitorCall::Monitor(UTF16String path, bool recursive, bool includeFileChanges) {
    return {Kind::kMonitorDirectory, std::move(path), recursive, includeFileChanges};
}

MonitorCall MonitorCall::Stop(UTF16String path, bool recursive) {
    // A stop call has no includeFileChanges, but == compares that field too, so it is fixed at
    // false.
    return {Kind::kStopMonitoringDirectory, std::move(path), recursive, false};
}

MonitorCall MonitorCall::MonitorVolumes() {
    return {Kind::kMonitorVolumeChanges, {}, false, false};
}

MonitorCall MonitorCall::StopVolumes() {
    return {Kind::kStopMonitoringVolumeChanges, {}, false, false};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in MonitorCall's namespace.
// Flags print as 1 or 0, as in MonitorDirectory("/a", 1, 0).
void PrintTo(const MonitorCall& call, std::ostream* os) {
    switch (call.kind) {
        case MonitorCall::Kind::kMonitorDirectory:
            *os << "MonitorDirectory(\"" << oxucore::string::UTF16to8(call.path) << "\", "
                << call.recursive << ", " << call.includeFileChanges << ")";
            break;
        case MonitorCall::Kind::kStopMonitoringDirectory:
            *os << "StopMonitoringDirectory(\"" << oxucore::string::UTF16to8(call.path) << "\", "
                << call.recursive << ")";
            break;
        case MonitorCall::Kind::kMonitorVolumeChanges:
            *os << "MonitorVolumeChanges()";
            break;
        case MonitorCall::Kind::kStopMonitoringVolumeChanges:
            *os << "StopMonitoringVolumeChanges()";
            break;
    }
}

class RecordingDirectoryChangeMonitor::Recorder : public QM::IDirectoryChangeMonitor {
  public:
    void MonitorDirectory(const UTF16String& path, bool recursive,
                          bool includeFileChanges) override {
        Record(MonitorCall::Monitor(path, recursive, includeFileChanges));
    }
    void StopMonitoringDirectory(const UTF16String& path, bool recursive) override {
        Record(MonitorCall::Stop(path, recursive));
    }
    void MonitorVolumeChanges() override { Record(MonitorCall::MonitorVolumes()); }
    void StopMonitoringVolumeChanges() override { Record(MonitorCall::StopVolumes()); }

    std::vector<MonitorCall> Calls() const {
        std::lock_guard lock(mutex_);
        // The copy is made under the lock, so the caller can walk it while further calls arrive.
        return calls_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

  private:
    void Record(MonitorCall call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<MonitorCall> calls_;
};

// recorder_ is declared before replaced_ and so is made first; the swap that fills replaced_ needs
// it.
RecordingDirectoryChangeMonitor::RecordingDirectoryChangeMonitor()
    : recorder_(std::make_shared<Recorder>()),
      replaced_(QM::SetDirectoryChangeMonitor(recorder_)) {}

RecordingDirectoryChangeMonitor::~RecordingDirectoryChangeMonitor() {
    // Puts back whatever was current at construction, so nested recorders must end in reverse
    // order of creation.
    QM::SetDirectoryChangeMonitor(std::move(replaced_));
}

std::vector<MonitorCall> RecordingDirectoryChangeMonitor::Calls() const {
    return recorder_->Calls();
}

void RecordingDirectoryChangeMonitor::Clear() {
    recorder_->Clear();
}

}  // namespace vyrtest
