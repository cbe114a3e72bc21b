#pragma once
// QM::VolumeListWatcher: watches the mount table and tells its owner when the
// list of volumes (oxucore::filesupport::GetMountedVolumes) changes. Mounts
// and unmounts of pseudo file systems, which change no volume, are not told.
//
// The kernel signals every change of /proc/self/mountinfo at once (POLLPRI);
// besides, the table is read again every poll interval, which also covers a
// table file that gives no signal (a test's fixture). The watcher never stats
// a mount point.
//
// The function is called on the watcher's own thread, never while the
// constructor or destructor runs, and never after the destructor returned.
// The destructor wakes the thread and waits for it (at most one call of the
// function in progress).

#include <chrono>
#include <functional>
#include <memory>

namespace QM {

class VolumeListWatcher {
  public:
    using ChangeFunction = std::function<void()>;

    explicit VolumeListWatcher(ChangeFunction onChange,
                               std::chrono::milliseconds pollInterval = std::chrono::seconds(2));
    ~VolumeListWatcher();
    VolumeListWatcher(const VolumeListWatcher&) = delete;
    VolumeListWatcher& operator=(const VolumeListWatcher&) = delete;

  private:
    class Thread;
    std::unique_ptr<Thread> thread_;
};

}  // namespace QM
