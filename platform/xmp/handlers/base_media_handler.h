#pragma once
// MP4 and QuickTime movies: the movie's own header boxes, read a box header
// at a time (payloads of a few bytes each; the media data is never read but
// for the timecode track's first sample, four bytes).
//   moov/mvhd: creation time (seconds since 1904, UTC)  xmp:CreateDate
//              duration and time scale                 xmpDM:duration, in frames
//                                                      at the video rate, else in
//                                                      the movie's time scale
//   moov/mvex (a fragmented movie): mehd's duration, else the end of the
//              fragments (movie_fragments.h), where longer than mvhd's
//   the video track (hdlr "vide"): stsd's first sample entry's width and
//              height                                  xmpDM:videoFrameSize
//              mdhd time scale over the sample duration of stts (its first
//              kMaxTimeToSampleEntries entries; durations that vary give
//              the standard rate their mean lies within 0.5 % of, else the
//              mean), or of the first fragment          xmpDM:videoFrameRate
//   the timecode track (hdlr "tmcd"): its tmcd sample entry (drop-frame flag,
//              time scale, frame duration) and its first sample, the frame
//              number at stco/co64's first chunk       xmpDM:startTimecode
// The frame size is the one stored: a rotation in tkhd's matrix is a
// display transform, as exiftool and ffprobe report it beside the size.
// Stateless: any thread; blocks on the reads.

#include <cstdint>
#include <string_view>

#include "platform/xmp/handlers/native_properties.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

// Whether the file's extension is one of an MP4 or QuickTime movie.
bool IsBaseMediaName(std::string_view path);

void ReadBaseMediaMetadata(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize,
                           Properties& properties);

}  // namespace XMPHandlers
