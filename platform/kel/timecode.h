#pragma once
// The host's timecode text: a time at a frame rate written in a time-display
// format, as HH:MM:SS:FF, or HH;MM;SS;FF for drop-frame formats, with a
// leading "-" for negative times. Hours are not wrapped at 24. Any thread.

#include <cstdint>

#include "platform/oxucore/strings.h"
#include "platform/oxumediatypes/time_display.h"

namespace Kel {

// The frame number a drop-frame timecode shows for a frame count: the
// `dropped` numbers at the start of every minute but each tenth are skipped.
std::uint64_t DropFrameNumber(std::uint64_t frames, std::uint64_t perSecond, std::uint64_t dropped);

class Timecode {
  public:
    // A frame rate of 0 or below counts as one frame per tick.
    Timecode(oxumediatypes::TickTime time, oxumediatypes::FrameRate frameRate,
             oxumediatypes::TimeDisplay display)
        : time_(time), frameRate_(frameRate), display_(display) {}

    UTF16String GetString() const;

  private:
    oxumediatypes::TickTime time_;
    oxumediatypes::FrameRate frameRate_;
    oxumediatypes::TimeDisplay display_;
};

}  // namespace Kel
