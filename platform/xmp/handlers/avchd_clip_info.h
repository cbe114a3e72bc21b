#pragma once
// The video attributes of an AVCHD clip-information file (CLPINF/<clip>.CPI
// or .clpi): the first video stream's StreamCodingInfo in the ProgramInfo
// section, whose video_format gives the frame size and frame_rate the rate.
// Reads at most kMaxClipInfoBytes from the file's start, where ProgramInfo
// lies (the larger characteristic-point map follows it).
//
// Stateless: any thread; blocks on the read.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/xmp/handlers/native_properties.h"

namespace XMPHandlers {

inline constexpr std::uint64_t kMaxClipInfoBytes = 64u << 10;

struct ClipVideo {
    std::optional<FrameRate> rate;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// From the bytes of a clip-information file; nothing when they are not one
// or hold no video stream.
std::optional<ClipVideo> ParseClipInfo(const std::string& bytes);

}  // namespace XMPHandlers
