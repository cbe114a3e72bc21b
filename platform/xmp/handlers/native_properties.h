#pragma once
// The XMP properties that the file-format handlers make of a format's own
// metadata, in the forms the XMP columns read: simple texts, a one-item
// creator array, the duration, start-timecode and frame-size structs. Frame
// rates are kept as exact fractions so that the scale texts a duration
// carries ("1001/30000") are those that timecode formatting knows.
//
// Stateless: any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xmp/xmp_node.h"

namespace XMPHandlers {

using Properties = std::vector<XMPNode>;

// Frames per second as numerator / denominator, in lowest terms.
struct FrameRate {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;
    bool operator==(const FrameRate&) const = default;
};

// A whole decimal number, digits only; nothing for any other text.
std::optional<std::uint64_t> ParseDecimal(std::string_view text);

// numerator / denominator reduced; nothing when either is 0.
std::optional<FrameRate> MakeFrameRate(std::uint64_t numerator, std::uint64_t denominator);
// The rate a camera writes as text: "29.97p", "59.94i" (fields: 29.97
// frames), "29.97i" (frames), "23.98p", "25p", "50i", "24", "30000/1001". The decimal forms of
// the NTSC family (23.98, 29.97, 59.94 and their longer spellings) are the
// 1001 fractions; other decimals must be whole numbers.
std::optional<FrameRate> ParseFrameRate(std::string_view text);
// The frames at `rate` in a length of `ticks` at `ticksPerSecond`, rounded.
std::uint64_t FramesIn(std::uint64_t ticks, std::uint64_t ticksPerSecond, FrameRate rate);
// As 29.97, 23.976, 25: at most three decimals, no trailing zeros.
std::string FrameRateText(FrameRate rate);
// The length of one frame in seconds, as 1001/30000 or 1/25.
std::string FrameDurationText(FrameRate rate);

// A timecode as cameras count it: frames per second of its count (30 for
// 29.97), whether it drops frame numbers, and its digits.
struct Timecode {
    unsigned hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool dropFrame = false;
};
// "hh:mm:ss:ff" (or with ';' between any fields); nothing when the digits
// are not a timecode.
std::optional<Timecode> ParseTimecode(std::string_view text, bool dropFrame);
// The timecode of a frame number counted at `rate`, drop-frame numbering
// where asked (29.97 and 59.94 only).
Timecode TimecodeOfFrame(std::uint64_t frame, FrameRate rate, bool dropFrame);

// Adds a simple property unless the value is empty.
void AddText(Properties& properties, const char* ns, const char* name, std::string value);
// dc:creator as the one-item ordered array the column reads.
void AddCreator(Properties& properties, std::string creator);
// xmpDM:duration: the frame count and the frame's length as its scale.
void AddDuration(Properties& properties, std::uint64_t frames, FrameRate rate);
// xmpDM:duration in units of a time scale (scale 1/timeScale).
void AddDurationInTicks(Properties& properties, std::uint64_t ticks, std::uint32_t timeScale);
// xmpDM:startTimecode: timeValue as the host writes timecode (';' between
// the fields of a drop-frame one) and timeFormat for rates that have one.
void AddStartTimecode(Properties& properties, const Timecode& timecode, FrameRate rate);
// xmpDM:videoFrameSize in pixels, unless a side is 0.
void AddFrameSize(Properties& properties, std::uint32_t width, std::uint32_t height);
// xmpDM:videoFrameRate as FrameRateText.
void AddFrameRate(Properties& properties, FrameRate rate);

}  // namespace XMPHandlers
