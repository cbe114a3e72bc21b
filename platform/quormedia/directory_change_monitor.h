#pragma once
// QM::DirectoryChangeMonitor: the host's watch over directories and over the
// list of mounted volumes. Providers ask it to watch the places they list; it
// reports changes to the host (the directory-changed and volumes-changed
// messages), never to the provider that asked.
//
// Watches are counted: every MonitorDirectory needs a StopMonitoringDirectory
// with the same path and the same recursive flag, every MonitorVolumeChanges a
// StopMonitoringVolumeChanges, and a watch ends when its count falls to zero.
// A stop without a matching start is ignored. The calls may come from any
// thread; they return at once and never wait for a change.
//
// The calls go to one process-wide monitor, which a test may replace
// (SetDirectoryChangeMonitor) and put back (platform/testing/service_hooks.h).
// The default one watches folders with inotify and the volume list through
// the mount table, and posts QM::DirectoryChangedMessage on
// kStation_DirectoryChange and QM::VolumeUtilities::VolumesChangedMessage on
// the volumes-changed station; it starts its threads on the first call.

#include <memory>

#include "platform/oxucore/strings.h"

namespace QM {

// What a process-wide monitor implements; the contract is the one above.
class IDirectoryChangeMonitor {
  public:
    virtual ~IDirectoryChangeMonitor() = default;
    // recursive: changes anywhere below the folder count, not only its own
    // entries. includeFileChanges: changes to the contents and attributes of
    // the entries count too, not only entries appearing, going or renamed.
    virtual void MonitorDirectory(const UTF16String& path, bool recursive,
                                  bool includeFileChanges) = 0;
    virtual void StopMonitoringDirectory(const UTF16String& path, bool recursive) = 0;
    virtual void MonitorVolumeChanges() = 0;
    virtual void StopMonitoringVolumeChanges() = 0;
};

// The host's entry points; each forwards to the current process-wide monitor.
class DirectoryChangeMonitor {
  public:
    DirectoryChangeMonitor() = delete;

    static void MonitorDirectory(const UTF16String& path, bool recursive, bool includeFileChanges);
    static void StopMonitoringDirectory(const UTF16String& path, bool recursive);
    static void MonitorVolumeChanges();
    static void StopMonitoringVolumeChanges();
};

// Installs `monitor` as the process-wide monitor and answers the one it
// replaces. A null monitor ignores every call. Calls already under way finish
// on the monitor they started on.
std::shared_ptr<IDirectoryChangeMonitor> SetDirectoryChangeMonitor(
    std::shared_ptr<IDirectoryChangeMonitor> monitor);

}  // namespace QM
