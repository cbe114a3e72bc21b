#include "platform/oxucore/file_system.h"
#include "platform/oxucore/file_system_state.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "platform/oxucore/strings.h"

namespace oxucore::filesupport {
namespace {

constexpr size_t kCancelPollInterval = 256;

// A record of getdents64(2).
struct LinuxDirent {
    uint64_t inode;
    int64_t offset;
    unsigned short reclen;
    unsigned char type;
    char name[];
};

EntryType TypeOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryType::kFile;
    if (S_ISDIR(mode)) return EntryType::kDirectory;
    return EntryType::kOther;
}

FileStatus StatusOf(const struct stat& st) {
    FileStatus s;
    s.type = TypeOfMode(st.st_mode);
    s.size = s.type == EntryType::kFile ? uint64_t(st.st_size) : 0;
    s.modificationTimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changeTimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    return s;
}

class PosixFileSystem final : public IFileSystem {
  public:
    int Status(const std::string& path, FileStatus& status) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return errno;
        status = StatusOf(st);
        return 0;
    }

    int List(const std::string& folder, std::vector<DirectoryEntry>& entries,
             const std::function<bool()>& cancel) override {
        // O_DIRECTORY refuses a FIFO before opening it; O_NONBLOCK is a second guard.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return errno;
        std::vector<DirectoryEntry> found;
        found.reserve(ExpectedEntries(fd));
        // Read in the kernel's records, as readdir would hand them out one by
        // one; a read that fails ends the listing, as readdir's end does.
        alignas(LinuxDirent) char buffer[32 * 1024];
        bool cancelled = false;
        for (long n;
             !cancelled && (n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < n;) {
                const auto* e = reinterpret_cast<const LinuxDirent*>(buffer + at);
                at += e->reclen;
                const std::string_view name = e->name;
                if (name == "." || name == "..") continue;
                if (cancel && found.size() % kCancelPollInterval == 0 && cancel()) {
                    cancelled = true;
                    break;
                }
                // Made in place: the name is copied once.
                DirectoryEntry& entry = found.emplace_back();
                entry.name.assign(name);
                entry.type = TypeOfEntry(fd, e->name, e->type);
                entry.mayBeLink = e->type == DT_LNK || e->type == DT_UNKNOWN;
            }
        }
        ::close(fd);
        SortByName(found);
        entries = std::move(found);
        return 0;
    }

    int OpenForReading(const std::string& path, int& fd) override {
        FileStatus unused;
        const int error = OpenForReadingWithStatus(path, fd, unused);
        // Regular files never block; drop the flag so reads behave as usual.
        if (error == 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return error;
    }

    int OpenForReadingWithStatus(const std::string& path, int& fd, FileStatus& status) override {
        // O_NONBLOCK keeps the open from waiting for a FIFO's writer.
        const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0) return errno;
        struct stat st {};
        if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(opened);
            return EINVAL;
        }
        fd = opened;
        status = StatusOf(st);
        return 0;
    }

    int CheckReadAccess(const std::string& path) override {
        return ::access(path.c_str(), R_OK) == 0 ? 0 : errno;
    }

    int CheckSearchAccess(const std::string& folder) override {
        return ::access(folder.c_str(), X_OK) == 0 ? 0 : errno;
    }

    int Rename(const std::string& from, const std::string& to) override {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // A file system without the no-replace flag: test first (racy, but
        // never replaces what was there before the call).
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) return EEXIST;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }

    int RemoveFile(const std::string& path) override {
        return ::unlink(path.c_str()) == 0 ? 0 : errno;
    }

    int RemoveDirectory(const std::string& path) override {
        return ::rmdir(path.c_str()) == 0 ? 0 : errno;
    }

    int ResolveLinks(const std::string& path, std::string& resolved) override {
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return errno;
        resolved = real;
        ::free(real);
        return 0;
    }

    int LinkStatus(const std::string& path, FileStatus& status, bool& isLink) override {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno;
        isLink = S_ISLNK(st.st_mode);
        status = StatusOf(st);
        return 0;
    }

  private:
    // About as many entries as the folder holds, from the size the file
    // system gives it (some 20 bytes or more per entry where it gives one),
    // so that a large folder is gathered without moving; bounded, as the
    // size is only a hint.
    static size_t ExpectedEntries(int folderFd) {
        constexpr size_t kBytesPerEntry = 20;
        constexpr size_t kMostExpected = size_t(1) << 20;
        struct stat st {};
        if (::fstat(folderFd, &st) != 0 || st.st_size <= 0) return 0;
        return std::min(size_t(st.st_size) / kBytesPerEntry, kMostExpected);
    }

    // Puts the entries in name (byte) order. Sorted as small keys, the first
    // bytes of each name with the entry's place, so that a large folder
    // moves no string while it is sorted and compares whole names only
    // where the first bytes tie; then each entry is moved once to its place.
    static void SortByName(std::vector<DirectoryEntry>& entries) {
        std::vector<uint32_t> order = string::OrderByName(
            uint32_t(entries.size()),
            [&entries](uint32_t i) { return std::string_view(entries[i].name); });
        string::PutInOrder(entries, order);
    }

    // d_type where the file system gives it; links and unknown types are
    // asked with fstatat, which follows links and does not open the entry.
    static EntryType TypeOfEntry(int folderFd, const char* name, unsigned char type) {
        switch (type) {
            case DT_REG:
                return EntryType::kFile;
            case DT_DIR:
                return EntryType::kDirectory;
            case DT_LNK:
            case DT_UNKNOWN: {
                struct stat st {};
                return ::fstatat(folderFd, name, &st, 0) == 0 ? TypeOfMode(st.st_mode)
                                                              : EntryType::kOther;
            }
            default:
                return EntryType::kOther;
        }
    }
};

// Components of a path, empty ones (from doubled separators) left out.
std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < path.size();) {
        const size_t end = std::min(path.find('/', i), path.size());
        if (end > i) parts.push_back(path.substr(i, end - i));
        i = end + 1;
    }
    return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

using Entries = std::vector<DirectoryEntry>;

// A folder as one scope keeps it: its key is the folder's path with doubled
// and trailing separators dropped, so "/a/b/" and "/a//b" are one folder.
std::string FolderKey(const std::string& folder) {
    std::string key;
    for (const std::string& part : Components(folder)) key += "/" + part;
    return key.empty() ? "/" : key;
}

bool SameState(const FileStatus& a, const FileStatus& b) {
    return a.device == b.device && a.inode == b.inode &&
           a.modificationTimeNs == b.modificationTimeNs && a.changeTimeNs == b.changeTimeNs;
}

constexpr int64_t kCoarsestTimeNs = 2'000'000'000;

int64_t NowNs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Whether the folder's times prove that what was read from it at readAtNs
// is all it held in that state. Times have a grain: a name added within the
// grain of the folder's last change may leave its times as they were (FAT
// keeps 2 s), so a state read within that grain of its times may lack names
// that the same state shows later, as version-control tools know of racy
// timestamps.
bool Proven(IFileSystem& fs, const std::string& folder, const FileStatus& status,
            int64_t readAtNs) {
    const int64_t changed = std::max(status.modificationTimeNs, status.changeTimeNs);
    if (changed <= readAtNs - kCoarsestTimeNs) return true;  // no statfs for an older folder
    return changed <= readAtNs - fs.TimeGranularityNs(folder);
}

constexpr uint64_t kHashStart = 14695981039346656037ull;
constexpr uint64_t kHashFactor = 1099511628211ull;

uint64_t HashOf(std::u16string_view text) {
    uint64_t hash = kHashStart;
    for (const char16_t unit : text) {
        hash = (hash ^ uint64_t(unit & 0xFF)) * kHashFactor;
        hash = (hash ^ uint64_t(unit >> 8)) * kHashFactor;
    }
    return hash;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// The hash of a name's folded form. An ASCII name is its own UTF-16 form
// unit for unit, so its hash is taken from the bytes without converting.
uint64_t FoldedHashOf(const std::string& name) {
    uint64_t hash = kHashStart;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return HashOf(string::FoldCase(string::UTF8to16(name)));
        hash = (hash ^ uint64_t(static_cast<unsigned char>(LowerAscii(c)))) * kHashFactor;
        hash *= kHashFactor;  // the high byte of an ASCII unit is 0
    }
    return hash;
}

// Whether `name` folds to `folded`. A non-ASCII letter never folds to an
// ASCII one and the UTF-16 form is never longer than the bytes, so an ASCII
// `folded` (`asciiFolded`) is matched by an ASCII name of its length alone,
// compared byte for byte.
bool FoldsTo(const std::string& name, const UTF16String& folded, bool asciiFolded) {
    if (name.size() < folded.size()) return false;
    if (name.size() == folded.size()) {
        size_t i = 0;
        while (i < name.size() && static_cast<unsigned char>(name[i]) < 0x80 &&
               char16_t(LowerAscii(name[i])) == folded[i])
            ++i;
        if (i == name.size()) return true;
        if (asciiFolded || (static_cast<unsigned char>(name[i]) < 0x80 && folded[i] < 0x80))
            return false;
    } else if (asciiFolded) {
        return false;
    }
    return string::FoldCase(string::UTF8to16(name)) == folded;
}

bool IsAscii(const UTF16String& text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

// A folder's names searchable by their case-folded form, as of one state of
// the folder. Only a hash and an index are kept per name (the names are the
// listing's own), so even a huge folder's index stays small. The index is
// made only once a folder has been searched several times: a provider choice
// asks a few names of a folder, a listing one or more per entry, and a few
// walks over the names cost less than folding and sorting every one of them.
// Safe for several threads at once (kept folders are shared through the
// cache).
class FoldedNames {
  public:
    FoldedNames(std::string path, const FileStatus& s, std::shared_ptr<const Entries> listed,
                bool proven)
        : folder_(std::move(path)), status_(s), entries_(std::move(listed)), proven_(proven) {}

    bool Describes(const std::string& path, const FileStatus& s) const {
        return folder_ == path && SameState(status_, s);
    }
    size_t size() const { return entries_->size(); }
    // Whether the folder's times prove the index whole (see Proven).
    bool IsProven() const { return proven_; }

    // The smallest name whose folded form is `folded`, or null.
    const std::string* Find(const UTF16String& folded) const {
        // An ASCII name needs no conversion to be compared, so the first
        // searches walk the names (in name order: the first match is the
        // smallest name) and only the later ones pay for the index.
        const bool ascii = IsAscii(folded);
        if (ascii && searches_.fetch_add(1, std::memory_order_relaxed) < kWalks) {
            // Only names of the folded form's length can match it.
            std::call_once(grouped_, [this] { GroupByLength(); });
            const size_t group = GroupOf(folded.size());
            for (uint32_t k = groupStart_[group]; k < groupStart_[group + 1]; ++k) {
                const std::string& name = (*entries_)[byLength_[k]].name;
                if (FoldsTo(name, folded, true)) return &name;
            }
            return nullptr;
        }
        std::call_once(indexed_, [this] { Index(); });
        const uint64_t hash = HashOf(folded);
        for (auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair(hash, 0u));
             it != byHash_.end() && it->first == hash; ++it) {
            const std::string& name = (*entries_)[it->second].name;
            if (FoldsTo(name, folded, ascii)) return &name;
        }
        return nullptr;
    }

    // How `name` is among the entries: an entry of that very name, entries of
    // that name in other letter cases only, or none.
    LeafMatch Match(const std::string& name) const {
        const std::string* found = Find(string::FoldCase(string::UTF8to16(name)));
        if (!found) return LeafMatch::kNone;
        if (*found == name) return LeafMatch::kExact;
        // The entries are in name order, so the exact one is found by halving.
        const bool exact =
            std::binary_search(entries_->begin(), entries_->end(), name,
                               [](const auto& a, const auto& b) { return NameOf(a) < NameOf(b); });
        return exact ? LeafMatch::kExact : LeafMatch::kOtherCase;
    }

  private:
    static const std::string& NameOf(const DirectoryEntry& entry) { return entry.name; }
    static const std::string& NameOf(const std::string& name) { return name; }

    static constexpr uint32_t kWalks = 16;
    // Names of this many bytes or more share the last group (no file system
    // here gives longer names than 255 bytes).
    static constexpr size_t kLongName = 256;

    static size_t GroupOf(size_t length) { return std::min(length, kLongName); }

    // The entries grouped by the length of their names, each group in name
    // order: a walk for a name reads only the names that may match it, and
    // a folder of many thousand long names is not read through for a short
    // one.
    void GroupByLength() const {
        groupStart_.assign(kLongName + 2, 0);
        for (const DirectoryEntry& entry : *entries_) ++groupStart_[GroupOf(entry.name.size()) + 1];
        for (size_t g = 1; g < groupStart_.size(); ++g) groupStart_[g] += groupStart_[g - 1];
        std::vector<uint32_t> next(groupStart_.begin(), groupStart_.end() - 1);
        byLength_.resize(entries_->size());
        for (uint32_t i = 0; i < entries_->size(); ++i)
            byLength_[next[GroupOf((*entries_)[i].name.size())]++] = i;
    }

    void Index() const {
        byHash_.reserve(entries_->size());
        for (uint32_t i = 0; i < entries_->size(); ++i)
            byHash_.emplace_back(FoldedHashOf((*entries_)[i].name), i);
        std::sort(byHash_.begin(), byHash_.end());
    }

    const std::string folder_;
    const FileStatus status_;
    const std::shared_ptr<const Entries> entries_;
    const bool proven_;
    mutable std::atomic<uint32_t> searches_{0};
    mutable std::once_flag grouped_;
    // Indices of the entries by name length; group g starts at groupStart_[g].
    mutable std::vector<uint32_t> byLength_;
    mutable std::vector<uint32_t> groupStart_;
    mutable std::once_flag indexed_;
    // (hash of the folded name, index of the entry): ordered, so the entries
    // of one hash come in name order.
    mutable std::vector<std::pair<uint64_t, uint32_t>> byHash_;
};

// The last few folders searched ignoring case outside any FolderReadScope,
// kept across calls. A folder's times move whenever an entry is added,
// removed or renamed, so a kept index is used only while the folder's times
// are the ones it was built at; this keeps a look-up of one derived name per
// entry, outside any FolderReadScope, from reading the folder once per
// entry, whatever the folder's size. A scope's listing takes from here only
// an index that the folder's times prove (Proven): one read within their
// grain is read again.
class FoldedNameCache {
  public:
    std::shared_ptr<const FoldedNames> Find(const std::string& folder, const FileStatus& s) {
        std::lock_guard lock(mutex_);
        for (const auto& names : recent_)
            if (names->Describes(folder, s)) return names;
        return nullptr;
    }
    void Add(std::shared_ptr<const FoldedNames> names) {
        std::lock_guard lock(mutex_);
        namesKept_ += names->size();
        recent_.push_front(std::move(names));
        // The newest folder stays whatever its size, so that the look-ups in
        // a folder of any size read it once; older ones go while the names
        // kept are more than the bound.
        while (recent_.size() > 1 && (recent_.size() > kFolders || namesKept_ > kMaxNamesKept)) {
            namesKept_ -= recent_.back()->size();
            recent_.pop_back();
        }
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        recent_.clear();
        namesKept_ = 0;
    }

  private:
    // Bounds the memory kept beside the newest folder to a few tens of megabytes.
    static constexpr size_t kFolders = 4;
    static constexpr size_t kMaxNamesKept = 200000;
    std::mutex mutex_;
    std::deque<std::shared_ptr<const FoldedNames>> recent_;
    size_t namesKept_ = 0;
};

FoldedNameCache& FoldedCache() {
    static FoldedNameCache* cache = new FoldedNameCache;
    return *cache;
}

}  // namespace

namespace internal {

BackendState& Backend() {
    static BackendState* state = new BackendState;  // outlives every static that reads files
    return *state;
}

void ForgetFoldedNames() {
    FoldedCache().Clear();
}

}  // namespace internal

namespace {

// What the thread's outermost FolderReadScope keeps.
struct KeptFolder {
    const IFileSystem* fs = nullptr;
    FileStatus status;
    int64_t readAtNs = 0;  // when the entries began to be read
    std::shared_ptr<const Entries> entries;
    // Made on the first case-blind look-up.
    std::shared_ptr<const FoldedNames> folded;
};
using KeptFolders = std::unordered_map<std::string, KeptFolder>;

thread_local KeptFolders* tKeptFolders = nullptr;

// Where each folder resolved during the thread's outermost FolderReadScope
// leads, by the folder's path as given (plain form, no trailing separator).
struct ResolvedFolder {
    const IFileSystem* fs = nullptr;
    std::string resolved;
    FileStatus status;
};
thread_local std::unordered_map<std::string, ResolvedFolder>* tResolvedFolders = nullptr;

// Whether the path is absolute with no empty, "." or ".." component and no
// trailing separator: each of its prefixes is then a folder on its way.
bool IsPlainPath(const std::string& path) {
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
    for (size_t start = 1; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// ResolveLinks through the scope's resolved folders: from the longest folder
// of the path already resolved, each further component is asked whether it
// is a link; one that is not adds itself to where its folder leads, one that
// is is resolved by the backend. Folders met are kept for the scope.
// `status` is the last component's own, so that of the entry it leads to
// unless `isLink`.
int ResolveThroughScope(IFileSystem& fs, const std::string& path, std::string& out,
                        FileStatus& status, bool& isLink) {
    auto& kept = *tResolvedFolders;
    if (const auto whole = kept.find(path); whole != kept.end() && whole->second.fs == &fs) {
        isLink = false;
        out = whole->second.resolved;
        status = whole->second.status;
        return 0;
    }
    std::string resolved;
    size_t done = 0;  // the length of the prefix `resolved` stands for
    for (size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0;
         cut = path.rfind('/', cut - 1)) {
        const auto found = kept.find(path.substr(0, cut));
        if (found != kept.end() && found->second.fs == &fs) {
            resolved = found->second.resolved;
            done = cut;
            break;
        }
    }
    while (done < path.size()) {
        const size_t end = std::min(path.find('/', done + 1), path.size());
        const std::string prefix = path.substr(0, end);
        if (const int error = fs.LinkStatus(prefix, status, isLink)) return error;
        if (isLink) {
            if (const int error = fs.ResolveLinks(prefix, resolved)) return error;
        } else {
            if (resolved == "/") resolved.clear();  // a link that led to the root
            resolved += path.substr(done, end - done);
        }
        // Only folders are kept: a scope resolves a great many files.
        if (end < path.size() || (!isLink && status.type == EntryType::kDirectory))
            kept[prefix] = ResolvedFolder{&fs, resolved, status};
        done = end;
    }
    out = std::move(resolved);
    return 0;
}

// The scope's record of this state of the folder, or null.
KeptFolder* Kept(const IFileSystem& fs, const std::string& folder, const FileStatus& status) {
    if (!tKeptFolders) return nullptr;
    const auto it = tKeptFolders->find(FolderKey(folder));
    if (it == tKeptFolders->end() || it->second.fs != &fs || !SameState(it->second.status, status))
        return nullptr;
    return &it->second;
}

// A folder whose status the thread's FolderStatusHold keeps once read.
struct HeldFolder {
    std::string folder;
    const IFileSystem* fs = nullptr;  // null until read
    int error = 0;
    FileStatus status;
};

thread_local std::vector<HeldFolder> tHeldFolders;

// The innermost hold of the folder (a path without doubled or trailing
// separators), its status read now if no look-up has read it yet; null when
// none holds it for this backend.
HeldFolder* Held(IFileSystem& fs, const std::string& folder) {
    for (auto held = tHeldFolders.rbegin(); held != tHeldFolders.rend(); ++held) {
        if (held->folder != folder) continue;
        if (!held->fs) {
            held->error = fs.Status(folder, held->status);
            held->fs = &fs;
        }
        return held->fs == &fs ? &*held : nullptr;  // else a backend swapped meanwhile
    }
    return nullptr;
}

// The folder's status, as its hold keeps it or else from the disk.
int FolderStatus(IFileSystem& fs, const std::string& folder, FileStatus& status) {
    const HeldFolder* held = Held(fs, folder);
    if (!held) return fs.Status(folder, status);
    status = held->status;
    return held->error;
}

// The status of `path` as typed when a hold of its folder answers it: the
// entry exists, and is a folder wherever a trailing separator asks for one.
bool HeldEntryStatus(IFileSystem& fs, const std::string& path, FileStatus& status) {
    if (tHeldFolders.empty()) return false;
    const HeldFolder* held = Held(fs, FolderKey(path));
    if (!held || held->error != 0 ||
        (path.back() == '/' && held->status.type != EntryType::kDirectory))
        return false;
    status = held->status;
    return true;
}

// The name index of the folder, whose status the caller has just read (a folder's).
std::shared_ptr<const FoldedNames> IndexFolder(IFileSystem& fs, const std::string& folder,
                                               const FileStatus& status) {
    KeptFolder* kept = Kept(fs, folder, status);
    if (kept && kept->folded) return kept->folded;
    if (!kept) {
        // Outside a scope no listing begins or ends: an index answers as long
        // as the folder's times stay.
        auto known = FoldedCache().Find(folder, status);
        if (known && (known->IsProven() || !tKeptFolders)) return known;
    }
    const int64_t readAtNs = kept ? kept->readAtNs : NowNs();
    const auto entries = kept ? kept->entries : ReadFolder(fs, folder, status, {});
    if (!entries) return nullptr;
    auto names = std::make_shared<const FoldedNames>(folder, status, entries,
                                                     Proven(fs, folder, status, readAtNs));
    if (!kept) kept = Kept(fs, folder, status);
    // Within a scope the scope keeps the index; the cache serves the callers
    // outside any, and holds no scope's folder once the scope has gone.
    if (kept)
        kept->folded = names;
    else if (!tKeptFolders)
        FoldedCache().Add(names);
    return names;
}

// The name index of the folder, its status read first.
std::shared_ptr<const FoldedNames> IndexFolder(IFileSystem& fs, const std::string& folder) {
    FileStatus status;
    if (FolderStatus(fs, folder, status) != 0 || status.type != EntryType::kDirectory)
        return nullptr;
    return IndexFolder(fs, folder, status);
}

// The entry of the index whose name equals `name` ignoring case.
std::optional<std::string> FindIgnoringCase(const FoldedNames* names, const std::string& name) {
    if (!names) return std::nullopt;
    const std::string* found = names->Find(string::FoldCase(string::UTF8to16(name)));
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

struct FolderAndLeaf {
    std::string folder;
    std::string leaf;
};

// A folder in the form the walk from the root builds: no doubled or trailing
// separators, no "." or ".." components.
bool IsPlainFolder(const std::string& folder) {
    return folder == "/" || IsPlainPath(folder);
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != "..";
}

// The existing folder of a path and its last component, when the folder is in
// the form the walk from the root builds (so that a search in that folder alone
// answers the same text as the walk), and its status.
std::optional<FolderAndLeaf> SplitAtExistingFolder(IFileSystem& fs, const std::string& path,
                                                   FileStatus& folderStatus) {
    const size_t slash = path.rfind('/');
    if (slash == 0 || slash == std::string::npos || slash + 1 == path.size()) return std::nullopt;
    FolderAndLeaf parts{path.substr(0, slash), path.substr(slash + 1)};
    const std::string& folder = parts.folder;
    if (!IsPlainName(parts.leaf) || !IsPlainFolder(folder)) return std::nullopt;
    if (FolderStatus(fs, folder, folderStatus) != 0 || folderStatus.type != EntryType::kDirectory)
        return std::nullopt;
    return parts;
}

// A name looked up in a folder that exists as written (a sidecar, a card's
// file) is searched in that folder alone: walking the path from the root
// would find every folder above it as written and end in the same search.
// nullopt when the shortcut does not apply; otherwise the answer, itself
// nullopt when nothing matches.
std::optional<std::optional<std::string>> ResolveInExistingFolder(IFileSystem& fs,
                                                                  const std::string& path,
                                                                  FileStatus& status) {
    FileStatus folderStatus;
    const auto parts = SplitAtExistingFolder(fs, path, folderStatus);
    if (!parts) return std::nullopt;
    const auto match =
        FindIgnoringCase(IndexFolder(fs, parts->folder, folderStatus).get(), parts->leaf);
    if (!match) return std::optional<std::string>();
    std::string resolved = Join(parts->folder, *match);
    if (fs.Status(resolved, status) != 0) return std::optional<std::string>();
    return std::optional<std::string>(std::move(resolved));
}

// The deepest folder above `path` that the thread's scope has read, as the
// path spells it; npos when there is none.
size_t KeptFolderEnd(const std::string& path) {
    if (!tKeptFolders || tKeptFolders->empty()) return std::string::npos;
    for (size_t slash = path.rfind('/'); slash != 0 && slash != std::string::npos;
         slash = path.rfind('/', slash - 1))
        if (tKeptFolders->contains(path.substr(0, slash))) return slash;
    return std::string::npos;
}

// A path below a folder the thread's scope has read, in the state it was
// read in, is answered from that read as far as the read tells: a name that
// is not in the folder, and every path through it, cost no question to the
// disk. nullopt when no folder above the path is so kept or the read cannot
// tell; otherwise the answer, itself nullopt when nothing matches.
std::optional<std::optional<std::string>> ResolveInKeptFolder(IFileSystem& fs,
                                                              const std::string& path,
                                                              FileStatus& status) {
    const size_t slash = KeptFolderEnd(path);
    if (slash == std::string::npos) return std::nullopt;
    const std::string folder = path.substr(0, slash);
    const size_t leafEnd = path.find('/', slash + 1);
    const std::string leaf = path.substr(slash + 1, leafEnd - slash - 1);
    FileStatus folderStatus;
    if (!IsPlainName(leaf) || !IsPlainFolder(folder) ||
        FolderStatus(fs, folder, folderStatus) != 0 || !Kept(fs, folder, folderStatus))
        return std::nullopt;
    const auto names = IndexFolder(fs, folder, folderStatus);
    if (!names) return std::nullopt;
    const LeafMatch match = names->Match(leaf);
    if (match == LeafMatch::kNone) return std::optional<std::string>();
    // What lies below an entry the folder has is the walk's to find.
    if (leafEnd != std::string::npos) return std::nullopt;
    const std::string resolved =
        match == LeafMatch::kExact ? path : Join(folder, *FindIgnoringCase(names.get(), leaf));
    if (fs.Status(resolved, status) != 0) return std::optional<std::string>();
    return std::optional<std::string>(resolved);
}

std::optional<std::string> Resolve(const std::string& path, bool caseSensitive,
                                   FileStatus& status) {
    if (!IsDiskPath(path)) return std::nullopt;
    const auto fs = FileSystem();
    if (HeldEntryStatus(*fs, path, status)) return path;
    if (!caseSensitive)
        if (auto answer = ResolveInKeptFolder(*fs, path, status)) return *answer;
    if (fs->Status(path, status) == 0) return path;
    if (caseSensitive) return std::nullopt;
    if (auto answer = ResolveInExistingFolder(*fs, path, status)) return *answer;
    std::string resolved = "/";
    for (const std::string& part : Components(path)) {
        std::string next = Join(resolved, part);
        if (part != "." && part != ".." && fs->Status(next, status) != 0) {
            const auto match = FindIgnoringCase(IndexFolder(*fs, resolved).get(), part);
            if (!match) return std::nullopt;
            next = Join(resolved, *match);
        }
        resolved = std::move(next);
    }
    if (path.back() == '/' && resolved.back() != '/') resolved.push_back('/');
    if (fs->Status(resolved, status) != 0) return std::nullopt;
    return resolved;
}

}  // namespace

int IFileSystem::OpenForReadingWithStatus(const std::string& path, int& fd, FileStatus& status) {
    int opened = -1;
    if (const int error = OpenForReading(path, opened)) return error;
    struct stat st {};
    if (::fstat(opened, &st) != 0) {
        const int error = errno;
        ::close(opened);
        return error;
    }
    fd = opened;
    status = StatusOf(st);
    return 0;
}

int64_t IFileSystem::TimeGranularityNs(const std::string& folder) {
    // Kinds of file system (statfs(2) f_type) whose times are known to be coarse
    // or to come from another clock.
    constexpr int64_t kMsdos = 0x4d44, kExfat = 0x2011BAB0, kNfs = 0x6969, kSmb = 0x517B,
                      kCifs = 0xFF534D42, kSmb2 = 0xFE534D42, kFuse = 0x65735546,
                      kNinePee = 0x01021997;
    static const int64_t kernelTick = [] {
        struct timespec tick {};
        if (::clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0) return kCoarsestTimeNs;
        return int64_t(tick.tv_sec) * 1000000000 + tick.tv_nsec;
    }();
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return kCoarsestTimeNs;
    switch (static_cast<int64_t>(info.f_type) & 0xFFFFFFFF) {
        case kExfat:
            return std::max<int64_t>(10'000'000, kernelTick);
        case kMsdos:
        case kNfs:
        case kSmb:
        case kCifs:
        case kSmb2:
        case kFuse:
        case kNinePee:
            return kCoarsestTimeNs;
        default:
            return kernelTick;
    }
}

std::shared_ptr<IFileSystem> FileSystem() {
    auto& backend = internal::Backend();
    std::lock_guard lock(backend.mutex);
    return backend.current;
}

std::shared_ptr<IFileSystem> MakePosixFileSystem() {
    return std::make_shared<PosixFileSystem>();
}

FolderReadScope::FolderReadScope() : outermost_(tKeptFolders == nullptr) {
    if (!outermost_) return;
    tKeptFolders = new KeptFolders;
    tResolvedFolders = new std::unordered_map<std::string, ResolvedFolder>;
}

FolderReadScope::~FolderReadScope() {
    if (!outermost_) return;
    delete tKeptFolders;
    tKeptFolders = nullptr;
    delete tResolvedFolders;
    tResolvedFolders = nullptr;
}

int ResolveLinks(const std::string& path, std::string& resolved, FileStatus* status) {
    const auto fs = FileSystem();
    // The backend resolves only where the path leads; its status is asked
    // only of a caller who wants it.
    auto byBackend = [&] {
        if (const int error = fs->ResolveLinks(path, resolved)) return error;
        return status ? fs->Status(resolved, *status) : 0;
    };
    // A folder named with trailing separators is resolved as the folder.
    const size_t last = path.find_last_not_of('/');
    const std::string plain = last == std::string::npos ? path : path.substr(0, last + 1);
    if (!tResolvedFolders || !IsPlainPath(plain)) return byBackend();
    FileStatus own;
    bool isLink = false;
    if (const int error = ResolveThroughScope(*fs, plain, resolved, own, isLink)) return error;
    // The backend judges a path whose separator says it is a folder that
    // the entry is not. A last link the walk has had the backend resolve
    // already: only the status of where it leads is still to be asked.
    const bool folder = !isLink && own.type == EntryType::kDirectory;
    if (plain.size() != path.size() && !folder) return byBackend();
    if (isLink) return status ? fs->Status(resolved, *status) : 0;
    if (status) *status = own;
    return 0;
}

std::shared_ptr<const std::vector<DirectoryEntry>> ReadFolder(IFileSystem& fs,
                                                              const std::string& folder,
                                                              const FileStatus& status,
                                                              const std::function<bool()>& cancel) {
    if (const KeptFolder* kept = Kept(fs, folder, status)) return kept->entries;
    auto entries = std::make_shared<Entries>();
    const int64_t readAtNs = NowNs();
    if (fs.List(folder, *entries, cancel) != 0) return nullptr;
    // A listing cut short by its caller is that caller's, not the folder's.
    if (tKeptFolders && !(cancel && cancel()))
        (*tKeptFolders)[FolderKey(folder)] = KeptFolder{&fs, status, readAtNs, entries, nullptr};
    return entries;
}

FolderStatusHold::FolderStatusHold(const std::string& folder) {
    tHeldFolders.emplace_back().folder = FolderKey(folder);
}

FolderStatusHold::~FolderStatusHold() {
    tHeldFolders.pop_back();
}

bool IsDiskPath(const std::string& path) {
    return !path.empty() && path.front() == '/' && path.size() < PATH_MAX &&
           path.find('\0') == std::string::npos;
}

int StatusAsTyped(const std::string& path, FileStatus& status) {
    const auto fs = FileSystem();
    if (!path.empty() && HeldEntryStatus(*fs, path, status)) return 0;
    return fs->Status(path, status);
}

std::optional<std::string> ResolveOnDisk(const std::string& path, bool caseSensitive) {
    FileStatus unused;
    return Resolve(path, caseSensitive, unused);
}

std::optional<FileStatus> StatusOnDisk(const std::string& path, std::string* onDiskPath) {
    FileStatus status;
    const auto resolved = Resolve(path, false, status);
    if (!resolved) return std::nullopt;
    if (onDiskPath) *onDiskPath = *resolved;
    return status;
}

LeafMatch LeafInFolder(const std::string& path) {
    if (!IsDiskPath(path)) return LeafMatch::kNone;
    const auto fs = FileSystem();
    FileStatus folderStatus;
    const auto parts = SplitAtExistingFolder(*fs, path, folderStatus);
    if (!parts) return LeafMatch::kUnknown;
    const auto names = IndexFolder(*fs, parts->folder, folderStatus);
    return names ? names->Match(parts->leaf) : LeafMatch::kUnknown;
}

}  // namespace oxucore::filesupport
