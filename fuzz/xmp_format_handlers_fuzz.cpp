// libFuzzer target: any bytes as the file of one of the XMP toolkit's
// file-format handlers (the first byte chooses: a movie, an AVCHD stream, an
// AVCHD clip-information file, XDCAM or P2 clip XML). Nothing may crash, hang
// or read without bound.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/xerces_started.h"
#include "platform/xmp/handlers/avchd_clip_info.h"
#include "platform/xmp/handlers/avchd_recording_metadata.h"
#include "platform/xmp/handlers/base_media_handler.h"
#include "platform/xmp/handlers/p2_clip_handler.h"
#include "platform/xmp/handlers/xdcam_nrt_handler.h"
#include "platform/xmp/handlers/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyrfuzz::StartXercesOnce();
    if (size == 0) return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::uint64_t bytesRead = 0;
    const XMPPacketScanner::ReadAt read = [&](std::uint64_t offset, std::size_t count) {
        if (offset >= file.size()) return std::string();
        const std::string bytes =
            file.substr(offset, std::min<std::uint64_t>(count, file.size() - offset));
        bytesRead += bytes.size();
        return bytes;
    };
    XMPHandlers::Properties properties;
    switch (data[0] % 5) {
        case 0:
            XMPHandlers::ReadBaseMediaMetadata(read, file.size(), properties);
            break;
        case 1:
            XMPHandlers::ReadRecordingMetadata(read, file.size());
            break;
        case 2:
            XMPHandlers::ParseClipInfo(file);
            break;
        case 3:
            XMPHandlers::ReadXDCAMMetadata(read, file.size(), properties);
            break;
        default:
            XMPHandlers::ReadP2ClipMetadata(read, file.size(), properties);
            break;
    }
    // Box headers and small payloads of a bounded walk, the transport
    // stream's scan, or one whole document.
    constexpr std::uint64_t kBound =
        2 * XMPHandlers::kMaxStreamScanBytes + XMPHandlers::kMaxDocumentBytes + 64 * 4096 * 16 * 10;
    if (bytesRead > kBound) std::abort();
    return 0;
}
