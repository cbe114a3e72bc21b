#pragma once
// AVCHD stream files: BDMV/STREAM/<clip>.MTS (or .m2ts) on a card, whose
// metadata lies in the card's other files and in the stream's first packets.
//   the playlists (BDMV/PLAYLIST/*.MPL, *.mpls, read through
//     AVCHDUtils::VisitPlayItems): the IN and OUT times (45 kHz) of the play
//     item that names the clip and of the items that continue its shot
//                                    xmpDM:duration, in frames at the clip's rate
//   the clip information (BDMV/CLIPINF/<clip>.CPI or .clpi, its first
//     kMaxClipInfoBytes): the video stream's format and frame rate
//                                    xmpDM:videoFrameSize, xmpDM:videoFrameRate
//   the stream's recording metadata (avchd_recording_metadata.h)
//                                    xmpDM:shotDate, tiff:Make, tiff:Model,
//                                    xmpDM:startTimecode
// The playlists are tried from the clip's number down, as the card's own
// search for a clip's shot does, the first that names the clip deciding;
// at most kMaxPlaylistsTried are read.
//
// Stateless: any thread; blocks on the reads.

#include <cstdint>
#include <string>

#include "platform/xmp/handlers/native_properties.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

inline constexpr int kMaxPlaylistsTried = 64;

// Whether the path is a stream file named by five digits in BDMV/STREAM.
bool IsAVCHDStreamPath(std::string_view path);

void ReadAVCHDMetadata(const std::string& path, const XMPPacketScanner::ReadAt& read,
                       std::uint64_t fileSize, Properties& properties);

}  // namespace XMPHandlers
