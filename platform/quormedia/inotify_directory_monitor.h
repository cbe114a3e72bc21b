#pragma once
// QM::InotifyDirectoryMonitor: the directory-change monitor of this platform.
// Directories are watched with the kernel's inotify, the volume list with a
// VolumeListWatcher over the mount table. Changes go to the two functions
// given at construction, never to the callers of the Monitor calls.
//
// Contract (beyond QM::IDirectoryChangeMonitor's):
// - A directory change is told with the path as it was given to
//   MonitorDirectory (for a recursive watch, whatever folder below changed).
//   Entries appearing, going or renamed are told to every watch of the
//   folder; changes to entries' contents and attributes only to a watch that
//   asked for them (once asked, for as long as the watch lives).
// - Changes that arrive together are told once per watched path.
// - A recursive watch follows folders created or moved in below it, up to
//   bounds on depth and on the number of folders; it does not follow links.
// - A path that is no folder is counted (its stop is matched) but watched
//   for nothing.
// - The functions are called on the monitor's own threads, with no lock of
//   the monitor held, never after the destructor returned. The destructor
//   waits for a call in progress.

#include <chrono>
#include <functional>
#include <memory>

#include "platform/oxucore/strings.h"
#include "platform/quormedia/directory_change_monitor.h"

namespace QM {

class InotifyDirectoryMonitor final : public IDirectoryChangeMonitor {
  public:
    using DirectoryChangedFunction = std::function<void(const UTF16String& path)>;
    using VolumesChangedFunction = std::function<void()>;

    // Throws std::system_error when the kernel gives no inotify instance.
    InotifyDirectoryMonitor(DirectoryChangedFunction onDirectoryChanged,
                            VolumesChangedFunction onVolumesChanged,
                            std::chrono::milliseconds volumePollInterval = std::chrono::seconds(2));
    ~InotifyDirectoryMonitor() override;

    void MonitorDirectory(const UTF16String& path, bool recursive,
                          bool includeFileChanges) override;
    void StopMonitoringDirectory(const UTF16String& path, bool recursive) override;
    void MonitorVolumeChanges() override;
    void StopMonitoringVolumeChanges() override;

  private:
    class Directories;
    class Volumes;
    std::unique_ptr<Directories> directories_;
    std::unique_ptr<Volumes> volumes_;
};

}  // namespace QM
