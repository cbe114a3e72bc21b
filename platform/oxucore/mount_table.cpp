#include "platform/oxucore/mount_table.h"
#include "platform/oxucore/mount_table_state.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace oxucore::filesupport {

namespace {

// Far above any real table (a few hundred lines of about 150 bytes); a bound
// on what a bad file can make us hold.
constexpr std::size_t kMaxMountTableBytes = 8u << 20;
constexpr std::string_view kRootVolumeName = "File System";

// Kernel and virtual file systems, and read-only system images (snaps): none
// is a place where a user keeps media.
constexpr std::string_view kPseudoTypes[] = {
    "autofs",          "binfmt_misc", "bpf",        "cgroup",       "cgroup2", "configfs",
    "debugfs",         "devpts",      "devtmpfs",   "efivarfs",     "fusectl", "hugetlbfs",
    "mqueue",          "nsfs",        "proc",       "pstore",       "ramfs",   "rpc_pipefs",
    "securityfs",      "selinuxfs",   "squashfs",   "sysfs",        "tmpfs",   "tracefs",
    "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse"};

// Kernel clients of network file systems.
constexpr std::string_view kNetworkTypes[] = {"9p",    "afs",       "ceph", "cifs",   "coda",
                                              "davfs", "glusterfs", "gpfs", "lustre", "ncpfs",
                                              "nfs",   "nfs4",      "smb3", "smbfs"};

// FUSE clients of network file systems.
constexpr std::string_view kNetworkFuseTypes[] = {
    "fuse.sshfs",  "fuse.rclone",    "fuse.s3fs",    "fuse.glusterfs", "fuse.ceph-fuse",
    "fuse.davfs2", "fuse.curlftpfs", "fuse.gcsfuse", "fuse.goofys",    "fuse.smbnetfs"};

bool Contains(const auto& table, std::string_view type) {
    return std::find(std::begin(table), std::end(table), type) != std::end(table);
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// mountinfo writes space, tab, newline and backslash in a field as \ooo.
std::string DecodeField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
            IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            out.push_back(static_cast<char>(((field[i + 1] - '0') << 6) |
                                            ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, end - start));
        pos = end;
    }
    return fields;
}

// Fields: id parent major:minor root mount-point options [optional...] - type
// source super-options. Answers false for a line not of that shape.
bool ParseNumber(std::string_view field, int& number) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc() && end == field.data() + field.size();
}

bool ParseLine(std::string_view line, MountEntry& entry) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < 9) return false;
    if (!ParseNumber(fields[0], entry.id) || !ParseNumber(fields[1], entry.parentId)) return false;
    const auto separator = std::find(fields.begin() + 6, fields.end(), "-");
    if (fields.end() - separator < 3) return false;
    entry.root = DecodeField(fields[3]);
    entry.mountPoint = DecodeField(fields[4]);
    entry.type = DecodeField(separator[1]);
    entry.source = DecodeField(separator[2]);
    return !entry.mountPoint.empty() && entry.mountPoint.front() == '/';
}

std::string LeafName(const std::string& mountPoint) {
    const std::size_t slash = mountPoint.find_last_of('/');
    const std::string leaf = mountPoint.substr(slash + 1);
    return leaf.empty() ? std::string(kRootVolumeName) : leaf;
}

// The folders above a mount point, nearest first ("/a/b/c" gives "/a/b",
// "/a" and "/").
std::vector<std::string> FoldersAbove(const std::string& mountPoint) {
    std::vector<std::string> folders;
    for (std::size_t slash = mountPoint.find_last_of('/'); slash != std::string::npos && slash > 0;
         slash = mountPoint.find_last_of('/', slash - 1))
        folders.push_back(mountPoint.substr(0, slash));
    if (mountPoint != "/") folders.emplace_back("/");
    return folders;
}

// What a mount point shows is its topmost mount: a mount is hidden when a
// mount on the same parent sits on a folder above its mount point, or one is
// stacked on it at its own mount point; what is mounted inside a hidden mount
// is hidden too, except the stacked mount itself and what is inside it. The
// lines' order says nothing (the kernel may list a child before its parent).
class MountVisibility {
  public:
    explicit MountVisibility(const std::vector<MountEntry>& entries) : entries_(entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ++mountsAt_[{entries[i].parentId, entries[i].mountPoint}];
            indexOfId_.emplace(entries[i].id, i);
        }
    }

    bool IsHidden(std::size_t index) const {
        const MountEntry* child = nullptr;
        std::size_t at = index;
        // At most one step per mount, so that a table whose parents loop ends.
        for (std::size_t steps = 0; steps <= entries_.size(); ++steps) {
            const MountEntry& mount = entries_[at];
            if (IsCoveredBySibling(mount) || StackedOtherThan(mount, child) > 0) return true;
            const auto parent = indexOfId_.find(mount.parentId);
            if (parent == indexOfId_.end() || parent->second == at) return false;
            child = &mount;
            at = parent->second;
        }
        return false;
    }

  private:
    int MountsAt(int parentId, std::string_view mountPoint) const {
        const auto found = mountsAt_.find({parentId, mountPoint});
        return found == mountsAt_.end() ? 0 : found->second;
    }

    bool IsCoveredBySibling(const MountEntry& mount) const {
        for (const std::string& folder : FoldersAbove(mount.mountPoint))
            if (MountsAt(mount.parentId, folder) > 0) return true;
        return false;
    }

    // The mounts stacked on `mount` at its own mount point, `child` (and, in
    // a bad table, `mount` itself as its own parent) left out.
    int StackedOtherThan(const MountEntry& mount, const MountEntry* child) const {
        const auto isStacked = [&](const MountEntry* other) {
            return other && other->parentId == mount.id && other->mountPoint == mount.mountPoint;
        };
        return MountsAt(mount.id, mount.mountPoint) - isStacked(child) - isStacked(&mount);
    }

    const std::vector<MountEntry>& entries_;
    std::map<std::pair<int, std::string_view>, int> mountsAt_;
    std::map<int, std::size_t> indexOfId_;
};

}  // namespace

namespace internal {

std::mutex gMountTablePathMutex;
std::string gMountTablePath(kDefaultMountTablePath);

}  // namespace internal

FileSystemKind ClassifyFileSystemType(std::string_view type) {
    if (Contains(kPseudoTypes, type)) return FileSystemKind::kPseudo;
    if (Contains(kNetworkTypes, type) || Contains(kNetworkFuseTypes, type))
        return FileSystemKind::kNetwork;
    return FileSystemKind::kLocal;
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        MountEntry entry;
        if (ParseLine(text.substr(pos, end - pos), entry)) entries.push_back(std::move(entry));
        pos = end + 1;
    }
    return entries;
}

std::vector<MountedVolume> VolumesOfMountTable(const std::vector<MountEntry>& entries) {
    const MountVisibility visibility(entries);
    std::vector<MountedVolume> volumes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MountEntry& entry = entries[i];
        const FileSystemKind kind = ClassifyFileSystemType(entry.type);
        if (visibility.IsHidden(i) || kind == FileSystemKind::kPseudo || entry.root != "/")
            continue;
        volumes.push_back(
            {entry.mountPoint, LeafName(entry.mountPoint), kind == FileSystemKind::kLocal});
    }
    return volumes;
}

std::vector<MountedVolume> GetMountedVolumes() {
    return VolumesOfMountTable(ParseMountInfo(ReadMountTableText(GetMountTablePath())));
}

std::string GetMountTablePath() {
    std::lock_guard lock(internal::gMountTablePathMutex);
    return internal::gMountTablePath;
}

std::string ReadMountTableText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::array<char, 16384> buffer;
    // /proc files report no size: read until the end or the bound.
    while (in && text.size() < kMaxMountTableBytes) {
        in.read(buffer.data(), static_cast<std::streamsize>(
                                   std::min(buffer.size(), kMaxMountTableBytes - text.size())));
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() == kMaxMountTableBytes) {
        // A line cut at the bound would name a wrong mount point.
        const std::size_t lastNewline = text.find_last_of('\n');
        text.resize(lastNewline == std::string::npos ? 0 : lastNewline + 1);
    }
    return text;
}

}  // namespace oxucore::filesupport
