#pragma once
// Durations of media files as text: a frame count at a frame rate written as
// timecode, and the frame-count column text ("300 @ 1001/30000") read back.
// Stateless; any thread, also concurrently.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/export.h"

namespace Vyr::XMPSupport {

// Between the count and the rate of a frame-count text.
inline constexpr std::string_view kFrameCountSeparator = " @ ";

// The timecode of `frames` frames at a rate text (the length of one frame in
// seconds: "1/24", "1/25", "1001/24000" or "100/2398", "1001/30000" or
// "100/2997", "1/30", "1/50", "1001/60000" or "100/5994", "1/60"), in
// drop-frame form at 29.97 and 59.94 frame/s when `dropFrame` is set. The
// empty text for any other rate text and for a duration too long to count.
VYR_EXPORT std::string GetTimecodeFromDuration(const std::int64_t& frames, const std::string& rate,
                                               bool dropFrame);

// Splits a frame-count text at its first separator: the count before it (as
// strtoll reads it, clamped to the 64-bit range) and the rate text after it.
// False, with the outputs untouched, without a separator or with nothing
// after it.
VYR_EXPORT bool ParseFrameCount(const std::string& text, std::int64_t& frames, std::string& rate);

}  // namespace Vyr::XMPSupport
