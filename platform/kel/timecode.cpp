/*
 * Turns a tick time into timecode text with integer arithmetic: GetString divides the magnitude by
 * the ticks per frame and, for drop-frame displays, passes that count through DropFrameNumber
 * before splitting it into hours, minutes, seconds and frames.
 */
#include "platform/kel/timecode.h"

#include <cstdio>

namespace Kel {

// Works on real frame counts: with 30 and 2, a minute holds 1798 frames and ten minutes 17982.
// Frame 1799 stays 1799 (00;00;59;29), frame 1800 becomes 1802 (00;01;00;02), and 17982 becomes
// 18000.
std::uint64_t DropFrameNumber(std::uint64_t frames, std::uint64_t perSecond,
                              std::uint64_t dropped) {
    const std::uint64_t perMinute = perSecond * 60 - dropped;
    const std::uint64_t perTenMinutes = perMinute * 10 + dropped;
    const std::uint64_t tens = frames / perTenMinutes;
    const std::uint64_t rest = frames % perTenMinutes;
    std::uint64_t skipped = dropped * 9 * tens;
    // The first minute of each ten skips nothing and so is `dropped` frames longer; the guard
    // keeps the unsigned subtraction from wrapping.
    if (rest > dropped) skipped += dropped * ((rest - dropped) / perMinute);
    return frames + skipped;
}

UTF16String Timecode::GetString() const {
    const std::uint64_t rate = frameRate_ > 0 ? static_cast<std::uint64_t>(frameRate_) : 1;
    const bool negative = time_ < 0;
    // Magnitude without overflow for the most negative time.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(time_) + 1 : static_cast<std::uint64_t>(time_);
    const std::uint64_t perSecond = display_.TimecodeFramesPerSecond();
    const std::uint64_t dropped = display_.DroppedFramesPerMinute();
    // Partial frames are cut off, so a negative time shorter than one frame still prints its "-"
    // before zeros.
    std::uint64_t frames = magnitude / rate;
    if (dropped) frames = DropFrameNumber(frames, perSecond, dropped);
    const std::uint64_t seconds = frames / perSecond;
    const char separator = dropped ? ';' : ':';
    char text[64];
    const int length =
        std::snprintf(text, sizeof text, "%s%02llu%c%02llu%c%02llu%c%02llu", negative ? "-" : "",
                      static_cast<unsigned long long>(seconds / 3600), separator,
                      static_cast<unsigned long long>(seconds / 60 % 60), separator,
                      static_cast<unsigned long long>(seconds % 60), separator,
                      static_cast<unsigned long long>(frames % perSecond));
    return oxucore::string::ASCIIToUTF16(std::string_view(text, length));
}

}  // namespace Kel
