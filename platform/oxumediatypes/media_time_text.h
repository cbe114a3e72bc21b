#pragma once
// The host's texts for media times and rates: a rational duration as
// timecode, a frame or sample rate as its description, and the time display
// that suits a frame rate. Pure; any thread.

#include <cstdint>

#include <boost/rational.hpp>

#include "platform/oxucore/strings.h"
#include "platform/oxumediatypes/time_display.h"

namespace oxumediatypes {

// A time in seconds.
using RatioTime = boost::rational<int64_t>;

// Rates of at least this many frames per second are audio sample rates.
inline constexpr int64_t kAudioRateThreshold = 1000;

// "25.00 fps", "29.97 fps" for video rates; "48000 Hz" for audio rates (see
// kAudioRateThreshold); empty for a rate of 0 or below.
UTF16String FrameRateDescription(FrameRate rate);

// `time` as timecode of `display` counted in frames of `rate` (Kel's
// timecode text); kTimeDisplay_AudioSamples writes "HH:MM:SS:samples".
// Empty for kTimeDisplay_None, for a rate of 0 or below and for a time
// beyond the tick range. No flag has a meaning yet: callers pass 0.
UTF16String RatioTimeToTimecode(const RatioTime& time, FrameRate rate, const TimeDisplay& display,
                                uint32_t flags);

// The timecode display of the standard rate `rate` is (drop-frame at 29.97
// and 59.94 when `dropFrame`); `fallback` for any other rate, or when
// `preferTimecode` is false. Feet and frames are not offered: `feetFrames`
// changes nothing.
TimeDisplay GetTimeDisplayForFrameRate(FrameRate rate, bool dropFrame, bool preferTimecode,
                                       TimeDisplayType fallback, bool feetFrames);

}  // namespace oxumediatypes
