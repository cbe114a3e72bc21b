#include "platform/xmp/xmp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/oxucore/file_system.h"
#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/handlers/native_metadata.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"
#include "platform/xmp/xmp_packet_scanner.h"
#include "platform/xmp/xmp_probes.h"

namespace {

// A regular file opened for reading, or nothing.
class ReadOnlyFile {
  public:
    // The backend opens regular files only, and never waits on a FIFO.
    explicit ReadOnlyFile(const std::string& path) {
        oxucore::filesupport::FileStatus status;
        if (oxucore::filesupport::FileSystem()->OpenForReadingWithStatus(path, fd_, status) != 0)
            fd_ = -1;
        else
            size_ = status.size;
    }
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::uint64_t Size() const { return size_; }

    // The format checks and the packet scan ask for the file's first bytes
    // several times over: they are read once, and the whole of a small file
    // with them.
    std::string ReadAt(std::uint64_t offset, std::size_t size) {
        if (offset >= size_) return {};
        const std::uint64_t wanted = std::min<std::uint64_t>(size, size_ - offset);
        if (!headRead_) {
            head_ = ReadFromDisk(0, static_cast<std::size_t>(std::min(kHeadBytes, size_)));
            headRead_ = true;
        }
        if (offset + wanted <= head_.size()) return head_.substr(offset, wanted);
        std::string bytes = offset < head_.size() ? head_.substr(offset) : std::string();
        bytes += ReadFromDisk(offset + bytes.size(), wanted - bytes.size());
        return bytes;
    }

  private:
    static constexpr std::uint64_t kHeadBytes = 64u << 10;

    std::string ReadFromDisk(std::uint64_t offset, std::size_t size) {
        std::string bytes(size, '\0');
        std::size_t done = 0;
        bool blocking = false;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            // The descriptor was opened non-blocking; a file system that
            // honours that for a regular file gets a blocking one.
            if (n < 0 && errno == EAGAIN && !blocking) {
                blocking = true;
                if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) == 0) continue;
            }
            if (n < 0) throw XMPError(kXMPErr_ReadError, "Read failure");
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        return bytes;
    }

    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool headRead_ = false;
    std::string head_;
};

std::optional<std::string> ReadWhole(ReadOnlyFile& file) {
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
std::optional<std::string> FindSidecar(const std::string& path, ReadOnlyFile& file) {
    namespace fsys = oxucore::filesupport;
    // An XMP file listed with its media is its own sidecar: it is open already.
    auto readSidecar = [&](const std::string& name) {
        if (name == path) return ReadWhole(file);
        ReadOnlyFile sidecar(name);
        return ReadWhole(sidecar);
    };
    const std::string stem = WithoutExtension(path);
    const std::string names[] = {stem + ".xmp", stem + ".XMP", path + ".xmp", path + ".XMP"};
    // Most media have no sidecar. The folder's name index tells, without a
    // call per name, which of the two names has some spelling in the folder:
    // the spellings of the other are not looked for.
    const fsys::LeafMatch matches[] = {fsys::LeafInFolder(names[0]), fsys::LeafInFolder(names[2])};
    auto mayExist = [&](std::size_t name) { return matches[name / 2] != fsys::LeafMatch::kNone; };
    // The usual sidecar, spelled as looked for: whatever else is there, it wins.
    if (matches[0] == fsys::LeafMatch::kExact)
        if (auto packet = readSidecar(names[0])) return packet;
    if (!(mayExist(0) && fsys::ResolveOnDisk(names[0])) &&
        !(mayExist(2) && fsys::ResolveOnDisk(names[2])))
        return std::nullopt;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (!mayExist(i)) continue;
        if (auto packet = readSidecar(names[i])) return packet;
    }
    for (const std::size_t i : {0u, 2u}) {
        if (!mayExist(i)) continue;
        const auto onDisk = fsys::ResolveOnDisk(names[i]);
        if (onDisk && *onDisk != names[i]) {
            if (auto packet = readSidecar(*onDisk)) return packet;
        }
    }
    return std::nullopt;
}

// Camera raw formats are built on TIFF, but their makers keep no packet of
// the user's there: editors write the user's metadata to a sidecar, which
// wins over the packet the camera wrote. TIFF and DNG files are edited in
// place.
bool IsCameraRaw(const std::string& path, XMPPacketScanner::Format format) {
    return format == XMPPacketScanner::Format::kTIFF &&
           !XMPHandlers::HasExtension(path, {"tif", "tiff", "dng"});
}

}  // namespace

bool XMPFile::OpenFile(const std::string& path, std::uint32_t, std::uint32_t openFlags) {
    XMPInternal::CallReadHook("OpenFile", path, "");
    if (open_) throw XMPError(kXMPErr_BadObject, "A file is open already");
    if (openFlags & kXMPFiles_OpenForUpdate)
        throw XMPError(kXMPErr_Unimplemented, "Files are opened for reading only");
    ReadOnlyFile file(path);
    if (!file.IsOpen()) return false;
    const XMPPacketScanner::ReadAt read = [&](std::uint64_t offset, std::size_t size) {
        return file.ReadAt(offset, size);
    };
    auto inPlace = XMPPacketScanner::FindPacketInPlace(read, file.Size());
    const bool ownFirst = inPlace && inPlace->packet && !IsCameraRaw(path, inPlace->format);
    if (!ownFirst) packet_ = FindSidecar(path, file);
    if (!packet_ && inPlace) {
        packet_ = std::move(inPlace->packet);
        extensions_ = std::move(inPlace->extensions);
    } else if (!packet_) {
        packet_ = XMPPacketScanner::ScanForPacket(read, file.Size());
    }
    native_ = XMPHandlers::ReadNativeMetadata(path, read, file.Size());
    open_ = true;
    return true;
}

bool XMPFile::GetXMP(XMPMeta* meta, std::string* packet) const {
    if (!open_ || (!packet_ && native_.empty())) return false;
    if (packet && packet_) *packet = *packet_;
    if (!meta) return true;
    // The packet's properties go in first, then its extended part's: a
    // repeated property keeps its first value, so the format's own fill only
    // what the packet lacks.
    auto addNative = [&] {
        for (const XMPNode& node : native_) meta->AddProperty(node);
    };
    try {
        if (packet_) {
            meta->ParseFromBuffer(packet_->data(), packet_->size());
            JoinExtendedXMP(*meta);
        }
    } catch (...) {
        addNative();
        throw;
    }
    addNative();
    return true;
}

// The main packet names its extended part by GUID; chunks of any other GUID
// belong to no part of this file's XMP. A part that does not parse leaves the
// main packet as it is.
void XMPFile::JoinExtendedXMP(XMPMeta& meta) const {
    if (extensions_.empty()) return;
    std::string guid;
    if (!meta.GetProperty(XMPNamespaces::kXMPNote, "HasExtendedXMP", &guid, nullptr)) return;
    for (const auto& part : extensions_) {
        if (part.guid != guid) continue;
        XMPMeta extended;
        try {
            extended.ParseFromBuffer(part.bytes.data(), part.bytes.size());
        } catch (const XMPError&) {
            return;
        }
        meta.MergeFrom(std::move(extended));
        return;
    }
}

void XMPFile::CloseFile(std::uint32_t) {
    open_ = false;
    packet_.reset();
    extensions_.clear();
    native_.clear();
}
