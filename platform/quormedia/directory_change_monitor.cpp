#include "platform/quormedia/directory_change_monitor.h"

#include <mutex>
#include <utility>

namespace QM {

namespace {

std::mutex gMonitorMutex;
std::shared_ptr<IDirectoryChangeMonitor> gMonitor;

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

void ResetDirectoryChangeMonitor() {
    SetDirectoryChangeMonitor(nullptr);
}

}  // namespace QM
