#include "platform/xmp/xmp_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/oxucore/file_system.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_packet_scanner.h"
#include "platform/xmp/xmp_testing.h"

namespace {

// A regular file opened for reading, or nothing.
class ReadOnlyFile {
  public:
    // The backend opens regular files only, and never waits on a FIFO.
    explicit ReadOnlyFile(const std::string& path) {
        if (oxucore::filesupport::FileSystem()->OpenForReading(path, fd_) != 0) fd_ = -1;
        struct stat info {};
        if (fd_ >= 0 && ::fstat(fd_, &info) != 0) Close();
        if (fd_ >= 0) size_ = static_cast<std::uint64_t>(info.st_size);
    }
    ~ReadOnlyFile() { Close(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::uint64_t Size() const { return size_; }

    std::string ReadAt(std::uint64_t offset, std::size_t size) const {
        if (offset >= size_) return {};
        std::string bytes(std::min<std::uint64_t>(size, size_ - offset), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw XMPError(kXMPErr_ReadError, "Read failure");
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        return bytes;
    }

  private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    std::uint64_t size_ = 0;
};

std::optional<std::string> ReadSidecar(const std::string& path) {
    ReadOnlyFile file(path);
    if (!file.IsOpen() || file.Size() > XMPMeta::kMaxPacketBytes) return std::nullopt;
    return file.ReadAt(0, file.Size());
}

std::string WithoutExtension(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto leaf = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || dot <= leaf) return path;
    return path.substr(0, dot);
}

// The common spellings are tried as written first; only then is the folder
// searched for a name that differs in letter case.
std::optional<std::string> FindSidecar(const std::string& path) {
    const std::string stem = WithoutExtension(path);
    const std::string names[] = {stem + ".xmp", stem + ".XMP", path + ".xmp", path + ".XMP"};
    // Most media have no sidecar: when no spelling of either name is in the
    // folder (one look-up in its name index each), nothing below can find one.
    if (!oxucore::filesupport::ResolveOnDisk(names[0]) &&
        !oxucore::filesupport::ResolveOnDisk(names[2]))
        return std::nullopt;
    for (const std::string& name : names) {
        if (auto packet = ReadSidecar(name)) return packet;
    }
    for (const std::string& name : {names[0], names[2]}) {
        const auto onDisk = oxucore::filesupport::ResolveOnDisk(name);
        if (onDisk && *onDisk != name) {
            if (auto packet = ReadSidecar(*onDisk)) return packet;
        }
    }
    return std::nullopt;
}

}  // namespace

bool XMPFile::OpenFile(const std::string& path, std::uint32_t, std::uint32_t openFlags) {
    XMPTesting::CallReadHook("OpenFile", path, "");
    if (open_) throw XMPError(kXMPErr_BadObject, "A file is open already");
    if (openFlags & kXMPFiles_OpenForUpdate)
        throw XMPError(kXMPErr_Unimplemented, "Files are opened for reading only");
    ReadOnlyFile file(path);
    if (!file.IsOpen()) return false;
    packet_ = FindSidecar(path);
    if (!packet_) {
        packet_ = XMPPacketScanner::FindPacket(
            [&](std::uint64_t offset, std::size_t size) { return file.ReadAt(offset, size); },
            file.Size());
    }
    open_ = true;
    return true;
}

bool XMPFile::GetXMP(XMPMeta* meta, std::string* packet) const {
    if (!open_ || !packet_) return false;
    if (packet) *packet = *packet_;
    if (meta) meta->ParseFromBuffer(packet_->data(), packet_->size());
    return true;
}

void XMPFile::CloseFile(std::uint32_t) {
    open_ = false;
    packet_.reset();
}
