#pragma once
// Which file a path names on disk: its device and inode, after following
// symbolic links. Two paths name the same file exactly when their identities
// are equal, whatever their text (hard links, links, "." and "..", letter
// case on a disk that ignores it). Goes through the file-system backend;
// any thread; blocks on one status query.

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/oxucore/file_system.h"
#include "platform/oxucore/strings.h"

namespace oxucore::filesupport {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// Empty when nothing is at the path (taken exactly as written) or it is not
// an absolute path.
std::optional<FileIdentity> GetFileIdentity(const UTF16String& path);

// Where the path (taken exactly as written) leads with every symbolic link
// followed and "." and ".." taken away; empty when nothing is there or it is
// not an absolute path. Within a FolderReadScope the folders on the way are
// resolved once for the scope (filesupport::ResolveLinks).
UTF16String ResolvedPath(const UTF16String& path);
// The same, with the status of the entry the path leads to.
UTF16String ResolvedPath(const UTF16String& path, FileStatus& status);

}  // namespace oxucore::filesupport
