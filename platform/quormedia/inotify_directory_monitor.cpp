#include "platform/quormedia/inotify_directory_monitor.h"

#include <dirent.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/oxucore/file_descriptor.h"
#include "platform/oxucore/trace.h"
#include "platform/oxucore/wake_event.h"
#include "platform/quormedia/volume_list_watcher.h"

namespace QM {

namespace {

using oxucore::filesupport::FileDescriptor;

constexpr uint32_t kEntryEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;
// Every watch asks for everything, so that a folder shared by several
// watches (inotify gives one descriptor per folder) serves them all.
constexpr uint32_t kWatchMask = kEntryEvents | kFileEvents | IN_ONLYDIR;
// Bounds on a recursive watch: deep or huge trees are watched in part.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxFoldersPerWatch = 8192;

void CallGuarded(const auto& function, const auto&... args) {
    try {
        function(args...);
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(), "QM::InotifyDirectoryMonitor");
    }
}

std::vector<std::string> SubfolderNames(const std::string& folder) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Links are not followed; file systems that give no type are
        // looked at by the watch itself (IN_ONLYDIR refuses a file).
        if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) names.emplace_back(name);
    }
    return names;
}

}  // namespace

class InotifyDirectoryMonitor::Directories {
  public:
    explicit Directories(DirectoryChangedFunction onChanged)
        : onChanged_(std::move(onChanged)), inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (!inotify_.valid()) throw std::system_error(errno, std::generic_category(), "inotify");
        thread_ = std::thread([this] { Run(); });
    }

    ~Directories() {
        wake_.Signal();
        thread_.join();
    }

    void Monitor(const UTF16String& path, bool recursive, bool includeFileChanges) {
        std::lock_guard lock(mutex_);
        const Key key{path, recursive};
        auto [it, inserted] = watches_.try_emplace(key);
        Watch& watch = it->second;
        ++watch.count;
        watch.includeFileChanges = watch.includeFileChanges || includeFileChanges;
        if (inserted) AddFolder(key, oxucore::string::UTF16to8(path), 0);
    }

    void Stop(const UTF16String& path, bool recursive) {
        std::lock_guard lock(mutex_);
        const Key key{path, recursive};
        const auto it = watches_.find(key);
        if (it == watches_.end() || --it->second.count > 0) return;
        watches_.erase(it);
        for (auto folder = folders_.begin(); folder != folders_.end();) {
            folder->second.keys.erase(key);
            if (folder->second.keys.empty()) {
                ::inotify_rm_watch(inotify_.get(), folder->first);
                folder = folders_.erase(folder);
            } else {
                ++folder;
            }
        }
    }

  private:
    using Key = std::pair<UTF16String, bool>;  // path as given, recursive

    struct Watch {
        int count = 0;
        bool includeFileChanges = false;
        std::size_t folderCount = 0;
    };

    struct Folder {
        std::string path;
        int depth = 0;       // below the watched path, as last reached
        std::set<Key> keys;  // the watches this folder serves
    };

    // Watches `path` for the watch `key` and, for a recursive watch, the
    // folders below it; each folder once per walk (`walked`), so bind mounts
    // that loop cannot make the walk grow. Called with the lock held.
    void AddFolder(const Key& key, const std::string& path, int depth, std::set<int>& walked) {
        Watch& watch = watches_.at(key);
        if (watch.folderCount >= kMaxFoldersPerWatch) return;
        const int wd = ::inotify_add_watch(inotify_.get(), path.c_str(), kWatchMask);
        if (wd < 0 || !walked.insert(wd).second) return;
        Folder& folder = folders_[wd];
        // A folder moved within the tree keeps its watch: it takes its new name.
        folder.path = path;
        folder.depth = depth;
        if (folder.keys.insert(key).second) ++watch.folderCount;
        if (!key.second || depth >= kMaxDepth) return;
        for (const std::string& name : SubfolderNames(path))
            AddFolder(key, path + "/" + name, depth + 1, walked);
    }

    void AddFolder(const Key& key, const std::string& path, int depth) {
        std::set<int> walked;
        AddFolder(key, path, depth, walked);
    }

    void Run() {
        alignas(inotify_event) std::array<char, 64 * 1024> buffer;
        for (;;) {
            std::array<pollfd, 2> fds = {{{wake_.fd(), POLLIN, 0}, {inotify_.get(), POLLIN, 0}}};
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                oxucore::debug::Trace("QM", 0,
                                      "InotifyDirectoryMonitor: poll failed, watching ends");
                return;
            }
            if (fds[0].revents != 0) return;
            const ssize_t size = ::read(inotify_.get(), buffer.data(), buffer.size());
            if (size <= 0) continue;
            for (const UTF16String& path : Changes(buffer.data(), static_cast<std::size_t>(size)))
                CallGuarded(onChanged_, path);
        }
    }

    // The watched paths that the events concern, each once.
    std::set<UTF16String> Changes(const char* events, std::size_t size) {
        std::lock_guard lock(mutex_);
        std::set<UTF16String> changed;
        for (std::size_t pos = 0; pos + sizeof(inotify_event) <= size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + pos);
            pos += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                for (const auto& [key, watch] : watches_) changed.insert(key.first);
                continue;
            }
            const auto folder = folders_.find(event->wd);
            if (folder == folders_.end()) continue;
            if (event->mask & IN_IGNORED) {
                ForgetFolder(folder);
                continue;
            }
            NoteEvent(*event, folder->second, changed);
        }
        return changed;
    }

    void NoteEvent(const inotify_event& event, const Folder& folder,
                   std::set<UTF16String>& changed) {
        const bool newFolder =
            (event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO)) && event.len > 0;
        // Copied: AddFolder below may change the folder map.
        const std::set<Key> keys = folder.keys;
        const std::string path = folder.path;
        const int depth = folder.depth + 1;
        for (const Key& key : keys) {
            const Watch& watch = watches_.at(key);
            if ((event.mask & kEntryEvents) ||
                (watch.includeFileChanges && (event.mask & kFileEvents)))
                changed.insert(key.first);
            if (newFolder && key.second) AddFolder(key, path + "/" + event.name, depth);
        }
    }

    void ForgetFolder(std::map<int, Folder>::iterator folder) {
        for (const Key& key : folder->second.keys) --watches_.at(key).folderCount;
        folders_.erase(folder);
    }

    DirectoryChangedFunction onChanged_;
    FileDescriptor inotify_;
    oxucore::filesupport::WakeEvent wake_;
    std::mutex mutex_;
    std::map<Key, Watch> watches_;
    std::map<int, Folder> folders_;  // by watch descriptor
    std::thread thread_;
};

class InotifyDirectoryMonitor::Volumes {
  public:
    Volumes(VolumesChangedFunction onChanged, std::chrono::milliseconds pollInterval)
        : onChanged_(std::move(onChanged)), pollInterval_(pollInterval) {}

    void Monitor() {
        std::lock_guard lock(mutex_);
        if (count_++ == 0)
            watcher_ = std::make_unique<VolumeListWatcher>([this] { CallGuarded(onChanged_); },
                                                           pollInterval_);
    }

    void Stop() {
        std::unique_ptr<VolumeListWatcher> ended;
        {
            std::lock_guard lock(mutex_);
            if (count_ == 0 || --count_ > 0) return;
            ended = std::move(watcher_);
        }
        // Destroyed without the lock: it waits for a call in progress.
    }

  private:
    VolumesChangedFunction onChanged_;
    std::chrono::milliseconds pollInterval_;
    std::mutex mutex_;
    int count_ = 0;
    std::unique_ptr<VolumeListWatcher> watcher_;
};

InotifyDirectoryMonitor::InotifyDirectoryMonitor(DirectoryChangedFunction onDirectoryChanged,
                                                 VolumesChangedFunction onVolumesChanged,
                                                 std::chrono::milliseconds volumePollInterval)
    : directories_(std::make_unique<Directories>(std::move(onDirectoryChanged))),
      volumes_(std::make_unique<Volumes>(std::move(onVolumesChanged), volumePollInterval)) {}

InotifyDirectoryMonitor::~InotifyDirectoryMonitor() = default;

void InotifyDirectoryMonitor::MonitorDirectory(const UTF16String& path, bool recursive,
                                               bool includeFileChanges) {
    directories_->Monitor(path, recursive, includeFileChanges);
}

void InotifyDirectoryMonitor::StopMonitoringDirectory(const UTF16String& path, bool recursive) {
    directories_->Stop(path, recursive);
}

void InotifyDirectoryMonitor::MonitorVolumeChanges() {
    volumes_->Monitor();
}

void InotifyDirectoryMonitor::StopMonitoringVolumeChanges() {
    volumes_->Stop();
}

}  // namespace QM
