/*
 * Converts UTF-16 paths to the bytes the backend takes, refuses those that are no disk path, and
 * turns error numbers into empty results.
 */
#include "platform/oxucore/file_identity.h"

#include "platform/oxucore/file_system.h"

namespace oxucore::filesupport {

std::optional<FileIdentity> GetFileIdentity(const UTF16String& path) {
    FileStatus status;
    const std::string native = oxucore::string::UTF16to8(path);
    if (!IsDiskPath(native) || FileSystem()->Status(native, status) != 0) return std::nullopt;
    // Inode numbers are unique only within one device, so the pair is needed.
    return FileIdentity{status.device, status.inode};
}

UTF16String ResolvedPath(const UTF16String& path) {
    const std::string native = oxucore::string::UTF16to8(path);
    std::string resolved;
    // The null status spares the backend route a further status query.
    if (!IsDiskPath(native) || ResolveLinks(native, resolved, nullptr) != 0) return {};
    return oxucore::string::UTF8to16(resolved);
}

UTF16String ResolvedPath(const UTF16String& path, FileStatus& status) {
    const std::string native = oxucore::string::UTF16to8(path);
    std::string resolved;
    if (!IsDiskPath(native) || ResolveLinks(native, resolved, &status) != 0) return {};
    return oxucore::string::UTF8to16(resolved);
}

}  // namespace oxucore::filesupport
