/*
 * Runs one thread that sleeps in poll until the mount table signals, the interval passes or the
 * destructor wakes it. After each wake-up other than the destructor's it lists the volumes again
 * and calls the owner only if the list differs from the last one seen. That list is touched by the
 * thread alone once it runs, so it needs no lock.
 */
#include "platform/quormedia/volume_list_watcher.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <vector>

#include "platform/oxucore/file_descriptor.h"
#include "platform/oxucore/mount_table.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/wake_event.h"

namespace QM {

using oxucore::filesupport::FileDescriptor;

class VolumeListWatcher::Thread {
  public:
    Thread(ChangeFunction onChange, std::chrono::milliseconds pollInterval)
        : onChange_(std::move(onChange)),
          pollInterval_(pollInterval),
          table_(::open(oxucore::filesupport::GetMountTablePath().c_str(), O_RDONLY | O_CLOEXEC)),
          seen_(oxucore::filesupport::GetMountedVolumes()) {
        // Started in the body, when every member the thread uses has been built.
        thread_ = std::thread([this] { Run(); });
    }

    ~Thread() {
        wake_.Signal();
        thread_.join();
    }

  private:
    void Run() {
        for (;;) {
            std::array<pollfd, 2> fds = {{{wake_.fd(), POLLIN, 0}, {table_.get(), POLLPRI, 0}}};
            // If the table could not be opened, only the wake event is polled and changes are
            // found at the interval alone.
            const nfds_t count = table_.valid() ? 2 : 1;
            const int ready = ::poll(fds.data(), count, static_cast<int>(pollInterval_.count()));
            if (ready < 0 && errno != EINTR) {
                oxucore::debug::Trace("QM", 0, "VolumeListWatcher: poll failed, watching ends");
                return;
            }
            // The wake event wins over a table signal that came with it, so no further call starts
            // once the stop is seen.
            if (fds[0].revents != 0) return;
            CheckForChange();
        }
    }

    void CheckForChange() {
        std::vector<oxucore::filesupport::MountedVolume> now =
            oxucore::filesupport::GetMountedVolumes();
        if (now == seen_) return;
        // Stored before the call, so a function that throws is not told of the same change again.
        seen_ = std::move(now);
        try {
            onChange_();
        } catch (...) {
            // An exception leaving the thread's function would end the process.
            oxucore::logging::LogException(std::current_exception(), "QM::VolumeListWatcher");
        }
    }

    ChangeFunction onChange_;
    std::chrono::milliseconds pollInterval_;
    oxucore::filesupport::WakeEvent wake_;
    // Opened before seen_ is read, in member order, so a mount made between the two still raises a
    // signal.
    FileDescriptor table_;
    std::vector<oxucore::filesupport::MountedVolume> seen_;
    std::thread thread_;
};

VolumeListWatcher::VolumeListWatcher(ChangeFunction onChange,
                                     std::chrono::milliseconds pollInterval)
    : thread_(std::make_unique<Thread>(std::move(onChange), pollInterval)) {}

VolumeListWatcher::~VolumeListWatcher() = default;

}  // namespace QM
