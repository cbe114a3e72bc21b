#pragma once
// The timing of one track in a fragmented MP4 (moov/mvex present): its
// samples lie in moof boxes after the movie box, so the movie header's
// duration covers only the samples the movie box holds (none for an "empty
// moov") and stts may be empty.
//   each moof/traf of the track: tfhd (track id, default sample duration),
//   tfdt (decode time of its first sample), trun (sample count, durations)
//   moov/mvex/trex: the default sample duration when a fragment gives none
// The fragments are found by walking the top-level boxes, a header read
// each, from the last fragment the file's index (mfra/tfra, located by the
// closing mfro) names where it has one; only the first fragment of the
// track and the last one are read further, and every fragment only when the
// last one has no decode time.
// A walk longer than kMaxTopLevelBoxes, or sample tables past
// kMaxSampleTableBytes in all, give no timing rather than a short one.
//
// Stateless: any thread; blocks on the reads.

#include <cstdint>
#include <optional>

#include "platform/xmp/base_media_boxes.h"
#include "platform/xmp/xmp_packet_scanner.h"

namespace XMPHandlers {

inline constexpr int kMaxTopLevelBoxes = 1 << 16;
inline constexpr std::uint64_t kMaxSampleTableBytes = 4u << 20;

struct FragmentTiming {
    // The decode time past the track's last sample, in the track's time scale.
    std::uint64_t end = 0;
    // The duration of the track's first sample in the fragments; 0 when unknown.
    std::uint32_t firstSampleDuration = 0;
};

// `moovTicks` is the length of the samples that the movie box itself holds
// for the track (its mdhd duration), where the fragments continue.
std::optional<FragmentTiming> ReadFragmentTiming(const XMPPacketScanner::ReadAt& read,
                                                 std::uint64_t fileSize, const BaseMedia::Box& moov,
                                                 std::uint32_t trackId, std::uint64_t moovTicks);

}  // namespace XMPHandlers
