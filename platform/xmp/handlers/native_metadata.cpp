/*
 * Picks one native reader for a file from its path and lets it append to a single property list.
 * The first test that matches wins, so at most one reader runs.
 */
#include "platform/xmp/handlers/native_metadata.h"

#include "platform/xmp/handlers/avchd_handler.h"
#include "platform/xmp/handlers/base_media_handler.h"
#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/handlers/p2_clip_handler.h"
#include "platform/xmp/handlers/xdcam_nrt_handler.h"

namespace XMPHandlers {

Properties ReadNativeMetadata(const std::string& path, const XMPPacketScanner::ReadAt& read,
                              std::uint64_t fileSize) {
    Properties properties;
    // This test sees only the file name, so a name ending in M01.XML is taken here even when it
    // lies in a CONTENTS/CLIP folder.
    if (IsXDCAMMetadataName(FileName(path)))
        ReadXDCAMMetadata(read, fileSize, properties);
    else if (IsP2ClipPath(path))
        ReadP2ClipMetadata(read, fileSize, properties);
    else if (IsAVCHDStreamPath(path))
        ReadAVCHDMetadata(path, read, fileSize, properties);
    else if (IsBaseMediaName(path))
        ReadBaseMediaMetadata(read, fileSize, properties);
    return properties;
}

}  // namespace XMPHandlers
