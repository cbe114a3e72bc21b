// libFuzzer target: any bytes as a media file, through the search for its
// embedded XMP packet. Nothing may crash, hang or read without bound.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_packet_scanner.h"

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
    return 0;
}
