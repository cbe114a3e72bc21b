#pragma once
// The host's media time types: tick times, frame rates as ticks per frame,
// and the time-display formats that timecode text is written in.

#include <cstdint>

namespace oxumediatypes {

// A time in ticks; every standard frame rate is a whole number of ticks.
using TickTime = std::int64_t;
inline constexpr TickTime kTicksPerSecond = 254016000000;

// The length of one frame in ticks.
using FrameRate = std::int64_t;
inline constexpr FrameRate kFrameRate_Film24 = kTicksPerSecond / 24;
inline constexpr FrameRate kFrameRate_23976 = kTicksPerSecond * 1001 / 24000;
inline constexpr FrameRate kFrameRate_VideoPAL = kTicksPerSecond / 25;
inline constexpr FrameRate kFrameRate_VideoNTSC = kTicksPerSecond * 1001 / 30000;
inline constexpr FrameRate kFrameRate_Video30 = kTicksPerSecond / 30;
inline constexpr FrameRate kFrameRate_VideoPAL_HD = kTicksPerSecond / 50;
inline constexpr FrameRate kFrameRate_VideoNTSC_HD = kTicksPerSecond * 1001 / 60000;
inline constexpr FrameRate kFrameRate_Video60 = kTicksPerSecond / 60;
inline constexpr FrameRate kFrameRate_Audio48000 = kTicksPerSecond / 48000;

enum TimeDisplayType : std::int32_t {
    kTimeDisplay_24Timecode = 100,
    kTimeDisplay_25Timecode = 101,
    kTimeDisplay_2997DropTimecode = 102,
    kTimeDisplay_2997NonDropTimecode = 103,
    kTimeDisplay_30Timecode = 104,
    kTimeDisplay_50Timecode = 105,
    kTimeDisplay_5994DropTimecode = 106,
    kTimeDisplay_5994NonDropTimecode = 107,
    kTimeDisplay_60Timecode = 108,
    kTimeDisplay_23976Timecode = 110,
    // Hours, minutes, seconds and audio samples.
    kTimeDisplay_AudioSamples = 200,
    // No time display.
    kTimeDisplay_None = 999,
};

// A time-display format: the whole frames per second that its timecode
// counts and whether it drops frame numbers. Unknown codes count 30 frames.
class TimeDisplay {
  public:
    // The default display counts 30 frames, without drop frames.
    TimeDisplay() : type_(kTimeDisplay_30Timecode) {}
    explicit TimeDisplay(TimeDisplayType type) : type_(type) {}

    TimeDisplayType Type() const { return type_; }
    int TimecodeFramesPerSecond() const;
    // Frame numbers dropped at the start of every minute except each tenth.
    int DroppedFramesPerMinute() const;

  private:
    TimeDisplayType type_;
};

}  // namespace oxumediatypes
