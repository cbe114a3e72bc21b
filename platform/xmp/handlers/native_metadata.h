#pragma once
// The file-format handlers of the XMP toolkit: the metadata that cameras and
// tools write in a format's own form, turned into XMP properties. The handler
// is chosen by the file's name and place first (a card's clip XML, an AVCHD
// stream file, an MP4 or QuickTime movie), so that other files cost no read;
// each handler then checks the file's own bytes and reads bounded amounts,
// never a whole media file. What a handler cannot read gives no property.
// The properties come after a file's packet or sidecar: the packet's values
// win where both give one.
//
// Stateless: any thread; blocks on the reads.

#include <cstdint>
#include <string>

#include "platform/xmp/handlers/native_properties.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

// `read` reads the open file at `path`, of `fileSize` bytes; companion files
// (an AVCHD card's playlists and clip information) are opened by path.
Properties ReadNativeMetadata(const std::string& path, const XMPPacketScanner::ReadAt& read,
                              std::uint64_t fileSize);

}  // namespace XMPHandlers
