#pragma once
// The recording metadata that AVCHD cameras put into their H.264 streams:
// the MDPM entries of an SEI user-data message (UUID
// 17EE8C60-F84D-11D9-8CD6-0800200C9A66, then "MDPM", a count and five-byte
// entries: a tag and four bytes), in the first access unit of the video.
// Read from at most kMaxStreamScanBytes at the start of the transport stream
// (188- or 192-byte packets): the video PID is the first whose payload starts
// a video PES; its payload is gathered up to kMaxVideoBytes and searched.
//   0x13            timecode: BCD frames (bit 6: drop-frame), seconds,
//                   minutes, hours
//   0x18 and 0x19   date and time: time zone (bit 0: half hour, bits 1-4:
//                   hours, bit 5: west of UTC, bit 6: summer time), BCD
//                   year (two bytes), month, day, hours, minutes, seconds
//   0xE0            maker code (two bytes)
//   0xE4 to 0xE7    the model name, in four-byte parts (Sony's cameras)
//
// Stateless: any thread; blocks on the reads.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/xmp/handlers/native_properties.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

inline constexpr std::uint64_t kMaxStreamScanBytes = 512u << 10;
inline constexpr std::size_t kMaxVideoBytes = 128u << 10;

struct RecordingMetadata {
    std::string dateTime;  // as XMP writes dates: 2024-05-17T08:00:00+09:00
    std::string make;
    std::string model;
    std::optional<Timecode> timecode;
};

std::optional<RecordingMetadata> ReadRecordingMetadata(const XMPPacketScanner::ReadAt& read,
                                                       std::uint64_t fileSize);

}  // namespace XMPHandlers
