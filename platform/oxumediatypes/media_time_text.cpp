/*
 * Turns media times and frame rates into UTF-16 text and picks the time display for a rate. A rate
 * is the length of a frame in ticks, so frames per second come from dividing kTicksPerSecond by
 * it. RatioTimeToTimecode brings seconds to ticks first, then writes the audio form itself or
 * leaves the text to Kel::Timecode. Nothing is shared between calls.
 */
#include "platform/oxumediatypes/media_time_text.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "platform/kel/timecode.h"

namespace oxumediatypes {
namespace {

// snprintf answers the length the full text needs, not what it stored, so a format used here must
// stay below 96 characters, and its output must be ASCII.
UTF16String Text(const char* format, auto... values) {
    char text[96];
    const int length = std::snprintf(text, sizeof text, format, values...);
    return length > 0 ? oxucore::string::ASCIIToUTF16(std::string_view(text, size_t(length)))
                      : UTF16String();
}

std::optional<TickTime> ToTicks(const RatioTime& time) {
    // The product needs 128 bits: in 64 it would overflow from about 36 million seconds. The
    // division drops any fraction of a tick, towards zero.
    const __int128 ticks = __int128(time.numerator()) * kTicksPerSecond / time.denominator();
    if (ticks > std::numeric_limits<TickTime>::max() ||
        ticks < std::numeric_limits<TickTime>::min())
        return std::nullopt;
    return TickTime(ticks);
}

UTF16String AudioSamplesText(TickTime ticks, FrameRate rate) {
    const bool negative = ticks < 0;
    // Negating as unsigned also gives the right magnitude for the smallest TickTime, where -ticks
    // would overflow.
    const unsigned long long magnitude = negative ? ~static_cast<unsigned long long>(ticks) + 1
                                                  : static_cast<unsigned long long>(ticks);
    const unsigned long long seconds = magnitude / kTicksPerSecond;
    // At 48000 Hz a sample lasts 5292000 ticks, so 1.5 seconds leaves 24000 samples and reads
    // 00:00:01:24000. Hours run on past 24.
    const unsigned long long samples =
        magnitude % kTicksPerSecond / static_cast<unsigned long long>(rate);
    return Text("%s%02llu:%02llu:%02llu:%llu", negative ? "-" : "", seconds / 3600,
                seconds / 60 % 60, seconds % 60, samples);
}

}  // namespace

UTF16String FrameRateDescription(FrameRate rate) {
    if (rate <= 0) return {};
    const double perSecond = double(kTicksPerSecond) / double(rate);
    // A rate of 5292000 ticks gives 48000 Hz, while 8475667200 ticks gives 29.97 fps.
    if (perSecond >= kAudioRateThreshold) return Text("%.0f Hz", perSecond);
    return Text("%.2f fps", perSecond);
}

UTF16String RatioTimeToTimecode(const RatioTime& time, FrameRate rate, const TimeDisplay& display,
                                uint32_t) {
    // A rate of 0 has to stop here, as AudioSamplesText divides by it.
    if (display.Type() == kTimeDisplay_None || rate <= 0) return {};
    const std::optional<TickTime> ticks = ToTicks(time);
    if (!ticks) return {};
    if (display.Type() == kTimeDisplay_AudioSamples) return AudioSamplesText(*ticks, rate);
    return Kel::Timecode(*ticks, rate, display).GetString();
}

TimeDisplay GetTimeDisplayForFrameRate(FrameRate rate, bool dropFrame, bool preferTimecode,
                                       TimeDisplayType fallback, bool) {
    if (!preferTimecode) return TimeDisplay(fallback);
    // The match is exact to the tick: a rate one tick away from a standard one gets the fallback.
    switch (rate) {
        case kFrameRate_Film24:
            return TimeDisplay(kTimeDisplay_24Timecode);
        case kFrameRate_23976:
            return TimeDisplay(kTimeDisplay_23976Timecode);
        case kFrameRate_VideoPAL:
            return TimeDisplay(kTimeDisplay_25Timecode);
        case kFrameRate_VideoNTSC:
            return TimeDisplay(dropFrame ? kTimeDisplay_2997DropTimecode
                                         : kTimeDisplay_2997NonDropTimecode);
        case kFrameRate_Video30:
            return TimeDisplay(kTimeDisplay_30Timecode);
        case kFrameRate_VideoPAL_HD:
            return TimeDisplay(kTimeDisplay_50Timecode);
        case kFrameRate_VideoNTSC_HD:
            return TimeDisplay(dropFrame ? kTimeDisplay_5994DropTimecode
                                         : kTimeDisplay_5994NonDropTimecode);
        case kFrameRate_Video60:
            return TimeDisplay(kTimeDisplay_60Timecode);
        default:
            return TimeDisplay(fallback);
    }
}

}  // namespace oxumediatypes
