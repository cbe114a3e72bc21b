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
    const auto packet = XMPPacketScanner::FindPacket(read, file.size());
    if (packet && packet->size() > XMPMeta::kMaxPacketBytes) std::abort();
    // Two windows and three packets at most (one where the format keeps it,
    // one continued from each window), plus the small reads of the walk over
    // the file's structure (at most 65536 steps of a few dozen bytes, one
    // TIFF directory, the box headers), however the file lies.
    constexpr std::uint64_t kStructureBytes = 65536 * 40 + 4096 * 20 + 4 * 4096 * 32;
    const std::uint64_t bound =
        2 * XMPPacketScanner::kWindowBytes + 3 * XMPMeta::kMaxPacketBytes + kStructureBytes;
    if (bytesRead > bound) std::abort();
    return 0;
}
