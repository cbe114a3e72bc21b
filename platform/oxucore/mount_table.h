#pragma once
// The kernel's mount table (/proc/self/mountinfo) and the volumes it holds.
//
// A volume is a mounted file system a user browses: the root of a local disk
// file system or of a network share. Pseudo file systems (proc, sysfs, tmpfs,
// cgroup, ...) and bind mounts of a sub-tree (which show again part of a
// volume already listed) are left out. Which kind a file system is follows
// from its type alone, so that listing volumes never touches a mount point:
// a network mount point may hang on a stat while its server is away.
//
// Parsing is pure and takes untrusted text: malformed lines are skipped, and
// the table read from a file is bounded in size. All calls may come from any
// thread and never block on anything but reading the table file.

#include <string>
#include <string_view>
#include <vector>

namespace oxucore::filesupport {

enum class FileSystemKind { kPseudo, kLocal, kNetwork };

// The kind of a file system by its mountinfo type (as "ext4", "nfs4",
// "fuse.sshfs"). Unknown types count as local disks.
FileSystemKind ClassifyFileSystemType(std::string_view type);

// One line of a mountinfo table, escapes (\040 for a space, ...) decoded.
struct MountEntry {
    int id = 0;
    int parentId = 0;        // the mount this one is mounted in
    std::string root;        // the part of the file system mounted, "/" for its root
    std::string mountPoint;  // absolute
    std::string type;        // file-system type, subtype included ("fuse.sshfs")
    std::string source;      // device or share
};

std::vector<MountEntry> ParseMountInfo(std::string_view text);

struct MountedVolume {
    std::string mountPoint;  // bytes as the kernel gives them (normally UTF-8)
    // The mount point's leaf name; the root "/" has no leaf and is called
    // "File System", as Linux file managers call it.
    std::string name;
    bool isLocal = true;

    bool operator==(const MountedVolume&) const = default;
};

// The volumes of a table, in table order. A mount that another mount covers
// (mounted over it, or over a folder above its mount point) is no volume:
// the mount point shows the other one's files.
std::vector<MountedVolume> VolumesOfMountTable(const std::vector<MountEntry>& entries);

// The volumes of the process's mount table: the file set by SetMountTablePath,
// /proc/self/mountinfo by default. An unreadable table gives no volume.
std::vector<MountedVolume> GetMountedVolumes();

std::string GetMountTablePath();

// Reads a table file, at most a few MiB of it; an unreadable file gives "".
std::string ReadMountTableText(const std::string& path);

}  // namespace oxucore::filesupport
