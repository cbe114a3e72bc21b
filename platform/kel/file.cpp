/*
 * Opens, reads, measures and moves regular files, and turns system errors into the host's result
 * codes. Calls that take a path go through RegularFile, which finds the entry on disk and refuses
 * one that is not a file. Calls on an open file use the descriptor that Open stores and Close
 * resets to -1.
 */
#include "platform/kel/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_system.h"

namespace Kel {
namespace {

namespace fs = oxucore::filesupport;

// ENOTDIR means that a parent in the path is not a folder, so nothing can exist there and it
// counts as not found.
int32_t ResultOf(int error) {
    if (error == 0) return kFileSuccess;
    return error == ENOENT || error == ENOTDIR ? kFileNotFound : kFileFailed;
}

// The status of a regular file at the path, and its on-disk path.
int32_t RegularFile(const UTF16String& path, fs::FileStatus& status,
                    std::string* onDisk = nullptr) {
    if (!PathUtils::IsValidPath(path)) return kFileNotFound;
    const auto found = fs::StatusOnDisk(oxucore::string::UTF16to8(path), onDisk);
    if (!found) return kFileNotFound;
    if (found->type != fs::EntryType::kFile) return kFileFailed;
    status = *found;
    return kFileSuccess;
}

}  // namespace

File::~File() {
    Close();
}

int32_t File::Open(const UTF16String& path) {
    // Closing first means that a failed Open leaves the object closed, not still on the earlier
    // file.
    Close();
    fs::FileStatus status;
    std::string onDisk;
    if (const int32_t r = RegularFile(path, status, &onDisk); r != kFileSuccess) return r;
    int fd = -1;
    const int32_t r = ResultOf(fs::FileSystem()->OpenForReading(onDisk, fd));
    if (r == kFileSuccess) fd_ = fd;
    return r;
}

int32_t File::Create(const UTF16String& path, int access, int, int disposition, int, bool) {
    // The share, attribute and flag arguments are ignored. A refused combination returns before
    // Open, so a file already open stays open.
    if (access != kAccessRead || disposition != kOpenExisting) return kFileFailed;
    return Open(path);
}

void File::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int32_t File::SizeOnDisk(uint64_t& size) const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return kFileFailed;
    size = uint64_t(st.st_size);
    return kFileSuccess;
}

int32_t File::Read(void* buffer, uint64_t count, uint64_t& bytesRead) {
    bytesRead = 0;
    if (fd_ < 0) return kFileFailed;
    auto* out = static_cast<char*>(buffer);
    // One read may return fewer bytes than asked for, so the loop runs until `count` is met or the
    // file ends. After an error, bytesRead still tells how many bytes were placed in the buffer.
    while (bytesRead < count) {
        const ssize_t n = ::read(fd_, out + bytesRead, size_t(count - bytesRead));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return kFileFailed;
        if (n == 0) break;
        bytesRead += uint64_t(n);
    }
    return kFileSuccess;
}

int32_t File::SizeOnDisk(const UTF16String& path, uint64_t& size) {
    fs::FileStatus status;
    const int32_t r = RegularFile(path, status);
    if (r == kFileSuccess) size = status.size;
    return r;
}

int32_t File::GetLastModificationTime(const UTF16String& path, FileTime& time) {
    fs::FileStatus status;
    const int32_t r = RegularFile(path, status);
    if (r == kFileSuccess) time = status.modificationTimeNs;
    return r;
}

int32_t File::Move(const UTF16String& from, const UTF16String& to) {
    fs::FileStatus status;
    std::string source;
    if (const int32_t r = RegularFile(from, status, &source); r != kFileSuccess) return r;
    if (!PathUtils::IsValidPath(to)) return kFileFailed;
    const int error = fs::FileSystem()->Rename(source, oxucore::string::UTF16to8(to));
    // A missing source has been answered above, so a failed rename, even for a missing target
    // folder, gives kFileFailed.
    return error == 0 ? kFileSuccess : kFileFailed;
}

}  // namespace Kel
