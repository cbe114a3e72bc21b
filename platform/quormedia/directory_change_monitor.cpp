#include "platform/quormedia/directory_change_monitor.h"
#include "platform/quormedia/directory_change_monitor_state.h"

#include <mutex>
#include <utility>

#include "platform/oxucore/trace.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/quormedia/directory_changed_message.h"
#include "platform/quormedia/inotify_directory_monitor.h"
#include "platform/quormedia/volume_utilities.h"

namespace QM {

namespace {

// The host's monitor: an inotify monitor that posts the notices to the UI
// thread, made on the first call so that a process that watches nothing
// starts no thread.
class DefaultMonitor final : public IDirectoryChangeMonitor {
  public:
    void MonitorDirectory(const UTF16String& path, bool recursive,
                          bool includeFileChanges) override {
        if (auto* monitor = Monitor())
            monitor->MonitorDirectory(path, recursive, includeFileChanges);
    }
    void StopMonitoringDirectory(const UTF16String& path, bool recursive) override {
        if (auto* monitor = Monitor()) monitor->StopMonitoringDirectory(path, recursive);
    }
    void MonitorVolumeChanges() override {
        if (auto* monitor = Monitor()) monitor->MonitorVolumeChanges();
    }
    void StopMonitoringVolumeChanges() override {
        if (auto* monitor = Monitor()) monitor->StopMonitoringVolumeChanges();
    }

  private:
    InotifyDirectoryMonitor* Monitor() {
        std::call_once(made_, [this] {
            try {
                monitor_ = std::make_unique<InotifyDirectoryMonitor>(
                    [](const UTF16String& path) {
                        oxucore::messaging::PostMessageToUIThread(
                            kStation_DirectoryChange, DirectoryChangedMessage(path), true);
                    },
                    [] {
                        oxucore::messaging::PostMessageToUIThread(
                            VolumeUtilities::GetVolumesChangedStationID(),
                            VolumeUtilities::VolumesChangedMessage(), true);
                    });
            } catch (...) {
                // Without inotify nothing is watched; listings still work.
                oxucore::logging::LogException(std::current_exception(),
                                               "QM::DirectoryChangeMonitor");
            }
        });
        return monitor_.get();
    }

    std::once_flag made_;
    std::unique_ptr<InotifyDirectoryMonitor> monitor_;
};

}  // namespace

namespace internal {

std::shared_ptr<IDirectoryChangeMonitor> MakeDefaultMonitor() {
    return std::make_shared<DefaultMonitor>();
}

}  // namespace internal

namespace {

std::mutex gMonitorMutex;
// Never destroyed: a watching thread must not post into a UI queue that is
// already gone while the process exits.
std::shared_ptr<IDirectoryChangeMonitor>& gMonitor =
    *new std::shared_ptr<IDirectoryChangeMonitor>(internal::MakeDefaultMonitor());

std::shared_ptr<IDirectoryChangeMonitor> CurrentMonitor() {
    std::lock_guard lock(gMonitorMutex);
    return gMonitor;
}

}  // namespace

void DirectoryChangeMonitor::MonitorDirectory(const UTF16String& path, bool recursive,
                                              bool includeFileChanges) {
    if (auto monitor = CurrentMonitor())
        monitor->MonitorDirectory(path, recursive, includeFileChanges);
}

void DirectoryChangeMonitor::StopMonitoringDirectory(const UTF16String& path, bool recursive) {
    if (auto monitor = CurrentMonitor()) monitor->StopMonitoringDirectory(path, recursive);
}

void DirectoryChangeMonitor::MonitorVolumeChanges() {
    if (auto monitor = CurrentMonitor()) monitor->MonitorVolumeChanges();
}

void DirectoryChangeMonitor::StopMonitoringVolumeChanges() {
    if (auto monitor = CurrentMonitor()) monitor->StopMonitoringVolumeChanges();
}

std::shared_ptr<IDirectoryChangeMonitor> SetDirectoryChangeMonitor(
    std::shared_ptr<IDirectoryChangeMonitor> monitor) {
    std::lock_guard lock(gMonitorMutex);
    return std::exchange(gMonitor, std::move(monitor));
}

}  // namespace QM
