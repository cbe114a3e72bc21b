#pragma once
// Kel::File: the host's low-level file access and file queries.
//
// Results are host result codes: kFileSuccess, kFileNotFound when nothing
// exists at the path (or the path is not valid), kFileFailed for any other
// failure. All are signed 32-bit and every failure is negative. Only regular
// files (and links to them) are opened: a FIFO, device or folder is refused
// without being opened for reading, so no call waits on one. Paths are found
// whatever their letter case (see Kel::PathUtils). Calls block on the disk and
// run on the caller's thread; one File object is used by one thread at a time.

#include <cstdint>

#include "platform/oxucore/strings.h"

namespace Kel {

inline constexpr int32_t kFileSuccess = 0;
inline constexpr int32_t kFileFailed = int32_t(0xA00F0001);
inline constexpr int32_t kFileNotFound = int32_t(0xA00F0003);

// Nanoseconds since 1970-01-01 UTC.
using FileTime = int64_t;

class File {
  public:
    // The values of Create's arguments that open an existing file for reading.
    static constexpr int kAccessRead = 1;
    static constexpr int kShareRead = 1;
    static constexpr int kOpenExisting = 8;
    static constexpr int kAttributeNormal = 1;

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing regular file for reading, closing one already open.
    int32_t Open(const UTF16String& path);
    // The host's general open; only reading an existing file is offered
    // (kAccessRead, kOpenExisting): other combinations answer kFileFailed.
    int32_t Create(const UTF16String& path, int access, int share, int disposition, int attributes,
                   bool flag);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    // Size of the open file in bytes.
    int32_t SizeOnDisk(uint64_t& size) const;
    // Reads up to `count` bytes at the current position; `bytesRead` is 0 at
    // the end of the file.
    int32_t Read(void* buffer, uint64_t count, uint64_t& bytesRead);

    // Size in bytes of the regular file at the path.
    static int32_t SizeOnDisk(const UTF16String& path, uint64_t& size);
    static int32_t GetLastModificationTime(const UTF16String& path, FileTime& time);
    // Moves a file; never replaces an existing `to` (kFileFailed then).
    static int32_t Move(const UTF16String& from, const UTF16String& to);

  private:
    int fd_ = -1;
};

}  // namespace Kel
