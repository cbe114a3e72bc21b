#pragma once
// The file-system backend under every host file and path call (Kel::PathUtils,
// Kel::Directory, Kel::File, oxucore::filesupport). Paths here are byte
// strings (UTF-8 as far as they are valid) and are taken exactly as given.
//
// The process-wide backend is POSIX; a test may replace it to make calls
// fail or to count them, and put the default back
// (platform/testing/service_hooks.h). Backend calls may come from any thread at once and block
// only on the disk. Results are POSIX error numbers: 0 for success.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oxucore::filesupport {

// kOther: a FIFO, socket, device or a link that leads nowhere. Links are
// followed: a link to a regular file is a kFile, a link to a folder a kDirectory.
enum class EntryType { kFile, kDirectory, kOther };

struct FileStatus {
    EntryType type = EntryType::kOther;
    uint64_t size = 0;               // bytes of a regular file
    int64_t modificationTimeNs = 0;  // since 1970-01-01 UTC
    // When the entry's status last changed (an entry added to a folder, its
    // times set by a tool): moves with every change and cannot be set back.
    int64_t changeTimeNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
};

struct DirectoryEntry {
    std::string name;
    EntryType type = EntryType::kOther;
    // False only when the folder read itself typed the entry (d_type), which
    // is then no symbolic link: a regular file there lies where its folder
    // leads and needs no question. A link, or an entry typed by a status
    // query that followed links (a file system that gives no types), may
    // lead anywhere. True unless a backend says otherwise.
    bool mayBeLink = true;
};

class IFileSystem {
  public:
    virtual ~IFileSystem() = default;
    // The status of the entry at `path`, links followed. Never opens it.
    virtual int Status(const std::string& path, FileStatus& status) = 0;
    // The entries of a folder except "." and "..", ordered by name (bytes),
    // typed without opening any entry (a FIFO is typed, never read). Polls
    // `cancel` (when set) while it reads and stops early when it answers true.
    virtual int List(const std::string& folder, std::vector<DirectoryEntry>& entries,
                     const std::function<bool()>& cancel) = 0;
    // Opens a regular file for reading (never a FIFO or device: EINVAL);
    // the caller owns and closes the descriptor.
    virtual int OpenForReading(const std::string& path, int& fd) = 0;
    // The same, with the opened file's status. The descriptor may be left
    // non-blocking, which a regular file's reads ignore. By default
    // OpenForReading and a status of the descriptor; a backend that reads the
    // status while it opens hands that out instead.
    virtual int OpenForReadingWithStatus(const std::string& path, int& fd, FileStatus& status);
    // Whether the process may read the entry (access(2) with R_OK).
    virtual int CheckReadAccess(const std::string& path) = 0;
    // Whether the process may search the folder: open the entries inside
    // (access(2) with X_OK).
    virtual int CheckSearchAccess(const std::string& folder) = 0;
    // Renames without replacing: EEXIST when `to` exists.
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int RemoveFile(const std::string& path) = 0;
    virtual int RemoveDirectory(const std::string& path) = 0;
    // Where the path leads with every symbolic link followed and "." and
    // ".." taken away (realpath(3)); an error when it leads nowhere.
    virtual int ResolveLinks(const std::string& path, std::string& resolved) = 0;
    // The status of the entry at `path` itself, a last component that is a
    // symbolic link not followed (lstat(2)): `isLink` tells whether it is
    // one, and the status then says nothing more.
    virtual int LinkStatus(const std::string& path, FileStatus& status, bool& isLink) = 0;
    // The grain of the times the file system gives entries in this folder:
    // two changes less than this apart may leave the same time. By default
    // what the kind of file system (statfs(2)) keeps: 2 s on FAT, on file
    // systems whose clock is elsewhere (network shares, user-space file
    // systems) and where statfs fails, 10 ms on exFAT, else the kernel's
    // clock tick.
    virtual int64_t TimeGranularityNs(const std::string& folder);
};

// The current backend; a call keeps using the one it got even if a test
// replaces it meanwhile.
std::shared_ptr<IFileSystem> FileSystem();
// The POSIX backend.
std::shared_ptr<IFileSystem> MakePosixFileSystem();

// Hands every call to another backend (POSIX by default); a replacement
// derives from it and overrides only the calls it changes.
// OpenForReadingWithStatus goes through this object's OpenForReading, so that
// a replacement that changes OpenForReading sees every open.
class ForwardingFileSystem : public IFileSystem {
  public:
    explicit ForwardingFileSystem(std::shared_ptr<IFileSystem> next = MakePosixFileSystem())
        : next_(std::move(next)) {}
    int Status(const std::string& path, FileStatus& status) override {
        return next_->Status(path, status);
    }
    int List(const std::string& folder, std::vector<DirectoryEntry>& entries,
             const std::function<bool()>& cancel) override {
        return next_->List(folder, entries, cancel);
    }
    int OpenForReading(const std::string& path, int& fd) override {
        return next_->OpenForReading(path, fd);
    }
    int CheckReadAccess(const std::string& path) override { return next_->CheckReadAccess(path); }
    int CheckSearchAccess(const std::string& folder) override {
        return next_->CheckSearchAccess(folder);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return next_->Rename(from, to);
    }
    int RemoveFile(const std::string& path) override { return next_->RemoveFile(path); }
    int RemoveDirectory(const std::string& path) override { return next_->RemoveDirectory(path); }
    int ResolveLinks(const std::string& path, std::string& resolved) override {
        return next_->ResolveLinks(path, resolved);
    }
    int LinkStatus(const std::string& path, FileStatus& status, bool& isLink) override {
        return next_->LinkStatus(path, status, isLink);
    }
    int64_t TimeGranularityNs(const std::string& folder) override {
        return next_->TimeGranularityNs(folder);
    }

  private:
    std::shared_ptr<IFileSystem> next_;
};

// While one lives on a thread, that thread reads each folder once: a folder
// listed (ReadFolder, and so Kel::Directory) or searched ignoring case is
// kept with its name index, and answers the thread's later listings of it and
// case-blind look-ups in it for as long as its status (device, inode,
// modification time) is the one it was read at, whatever its size. The
// links of each folder on the way of a ResolveLinks are followed once too:
// where a folder leads is kept for the scope, so that resolving the many
// files of one folder asks the disk only about each file itself. One scope
// serves one provider choice or one listing; scopes nest (an inner one joins
// the outer one) and the kept folders go with the outermost. Per thread: a
// scope never answers another thread's calls.
class FolderReadScope {
  public:
    FolderReadScope();
    ~FolderReadScope();
    FolderReadScope(const FolderReadScope&) = delete;
    FolderReadScope& operator=(const FolderReadScope&) = delete;

  private:
    const bool outermost_;
};

// While one lives on a thread, the status of `folder` is read at most once:
// the look-ups of names in it below (ResolveOnDisk, StatusOnDisk,
// LeafInFolder) take the status that the first of them read as the folder's,
// and so the scope's index of that state, instead of asking again for each
// name; so do the look-ups of the folder itself (those and StatusAsTyped)
// while it exists. A listing holds one for each batch of rows whose derived names
// (sidecars) it looks up in its folder: a change to the folder during a batch
// is seen from the next batch on. `folder` is a path without doubled or
// trailing separators, as the look-ups build their folders. Holds nest (the
// innermost one of a folder counts); per thread, as FolderReadScope.
class FolderStatusHold {
  public:
    explicit FolderStatusHold(const std::string& folder);
    ~FolderStatusHold();
    FolderStatusHold(const FolderStatusHold&) = delete;
    FolderStatusHold& operator=(const FolderStatusHold&) = delete;
};

// The entries of `folder`, whose status the caller has just read, as
// IFileSystem::List gives them; from the thread's scope when it holds that
// state of the folder, else listed through `fs` (and kept by the scope unless
// `cancel` stopped the listing). Null when the folder cannot be listed.
std::shared_ptr<const std::vector<DirectoryEntry>> ReadFolder(IFileSystem& fs,
                                                              const std::string& folder,
                                                              const FileStatus& status,
                                                              const std::function<bool()>& cancel);

// The status of the entry at `path` exactly as typed (letter case kept), as
// the thread's FolderStatusHold of it holds it, else from the disk; 0 or the
// error number.
int StatusAsTyped(const std::string& path, FileStatus& status);

// Whether a byte path may reach the disk at all: absolute, not longer than
// the system's path limit, no NUL byte.
bool IsDiskPath(const std::string& path);

// Where `path` leads with every symbolic link followed, as the backend's
// ResolveLinks answers, and (when asked) the status of the entry there;
// within a FolderReadScope the folders on the way are taken from the scope
// once resolved (a change to a folder's links during the scope is not seen).
int ResolveLinks(const std::string& path, std::string& resolved, FileStatus* status = nullptr);

// The path of an existing entry as it is on disk. With `caseSensitive` false
// (the host's default file system ignores case), a component that does not
// exist as written matches an entry of its folder whose name is equal ignoring
// case (ASCII and Latin-1 letters); among several such entries the smallest
// name (bytes) wins, and an exact match always wins. The answer keeps the
// components that exist as written and a trailing separator as given.
// nullopt when nothing matches or the path is no disk path.
std::optional<std::string> ResolveOnDisk(const std::string& path, bool caseSensitive = false);

// Status of the entry that ResolveOnDisk finds (case ignored), with its path.
std::optional<FileStatus> StatusOnDisk(const std::string& path, std::string* onDiskPath = nullptr);

// How the last component of `path` is among the entries of its folder, from
// the folder's name index (one read of the folder per FolderReadScope, and a
// status read per look-up unless a FolderStatusHold holds it), without
// asking the disk about the name itself: kExact when an entry has that name,
// kOtherCase when entries have it only in other letter cases, kNone when
// ResolveOnDisk could find nothing there (also for a path that is no disk
// path), kUnknown when the index cannot tell (the folder is not in the form
// the look-ups build or cannot be read): ask ResolveOnDisk then.
enum class LeafMatch { kUnknown, kNone, kExact, kOtherCase };
LeafMatch LeafInFolder(const std::string& path);

}  // namespace oxucore::filesupport
