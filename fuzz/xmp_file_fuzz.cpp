// libFuzzer target: any bytes as a media file, through the search for its
// embedded XMP packet, then as a file on disk through the toolkit's file
// object, which also joins a JPEG's extended XMP to the main packet and adds
// the format's own metadata. Nothing may crash, hang or read without bound.

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/xmp/xmp_error.h"
#include "platform/xmp/xmp_file.h"
#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace {

namespace fs = std::filesystem;

// The file the input is written to, alone in a temporary folder so that no
// sidecar is found beside it.
struct Workspace {
    Workspace() {
        xercesc::XMLPlatformUtils::Initialize();
        std::string pattern = (fs::temp_directory_path() / "vyr_xmp_file_fuzz_XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        file = (root / "media").string();
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
        xercesc::XMLPlatformUtils::Terminate();
    }
    static Workspace& Get() {
        static Workspace workspace;
        return workspace;
    }

    fs::path root;
    std::string file;
};

void ReadThroughFile(const std::string& bytes) {
    Workspace& workspace = Workspace::Get();
    {
        std::ofstream out(workspace.file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    XMPFile file;
    if (!file.OpenFile(workspace.file)) std::abort();
    XMPMeta meta;
    try {
        file.GetXMP(&meta);
    } catch (const XMPError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    std::uint64_t bytesRead = 0;
    const auto read = [&](std::uint64_t offset, std::size_t count) {
        if (offset >= file.size()) return std::string();
        const std::string bytes =
            file.substr(offset, std::min<std::uint64_t>(count, file.size() - offset));
        bytesRead += bytes.size();
        return bytes;
    };
    std::size_t extensionBytes = 0;
    if (auto found = XMPPacketScanner::FindPacketInPlace(read, file.size())) {
        if (found->packet && found->packet->size() > XMPMeta::kMaxPacketBytes) std::abort();
        for (const auto& part : found->extensions) {
            if (part.bytes.size() > XMPMeta::kMaxPacketBytes) std::abort();
            extensionBytes += part.bytes.size();
        }
        if (extensionBytes > XMPPacketScanner::kMaxExtensionBytes) std::abort();
    } else {
        const auto packet = XMPPacketScanner::ScanForPacket(read, file.size());
        if (packet && packet->size() > XMPMeta::kMaxPacketBytes) std::abort();
    }
    // Two windows and two packets continued from them, or one packet where
    // the format keeps it with a JPEG's extension chunks, plus the small
    // reads of the walk over the file's structure (at most 65536 steps of a
    // few dozen bytes, one TIFF directory, the box headers), however the file
    // lies.
    constexpr std::uint64_t kStructureBytes = 65536 * 80 + 4096 * 20 + 4 * 4096 * 32;
    const std::uint64_t bound = 2 * XMPPacketScanner::kWindowBytes + 2 * XMPMeta::kMaxPacketBytes +
                                XMPPacketScanner::kMaxExtensionBytes + kStructureBytes;
    if (bytesRead > bound) std::abort();
    ReadThroughFile(file);
    return 0;
}
