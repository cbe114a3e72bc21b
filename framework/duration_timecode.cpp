/*
 * Turns a frame count and a rate text into timecode through one table of known rates, and splits a
 * frame-count text into those same two parts. The splitter does not check the rate against the
 * table, so an unknown rate shows up only later, as an empty timecode.
 */
#include "framework/duration_timecode.h"

#include "framework/decimal_text.h"
#include "platform/kel/timecode.h"

namespace Vyr::XMPSupport {
namespace {

using namespace oxumediatypes;

struct RateRow {
    std::string_view exact;
    std::string_view shortened;  // empty when the rate has no shortened form
    TimeDisplayType display;
    TimeDisplayType dropFrameDisplay;
    // Used as the length of one frame in ticks: multiplied by a frame count it gives the duration.
    FrameRate frameRate;
};

constexpr RateRow kRates[] = {
    {"1/24", "", kTimeDisplay_24Timecode, kTimeDisplay_24Timecode, kFrameRate_Film24},
    {"1/25", "", kTimeDisplay_25Timecode, kTimeDisplay_25Timecode, kFrameRate_VideoPAL},
    {"1001/24000", "100/2398", kTimeDisplay_23976Timecode, kTimeDisplay_23976Timecode,
     kFrameRate_23976},
    {"1001/30000", "100/2997", kTimeDisplay_2997NonDropTimecode, kTimeDisplay_2997DropTimecode,
     kFrameRate_VideoNTSC},
    {"1/30", "", kTimeDisplay_30Timecode, kTimeDisplay_30Timecode, kFrameRate_Video30},
    {"1/50", "", kTimeDisplay_50Timecode, kTimeDisplay_50Timecode, kFrameRate_VideoPAL_HD},
    {"1001/60000", "100/5994", kTimeDisplay_5994NonDropTimecode, kTimeDisplay_5994DropTimecode,
     kFrameRate_VideoNTSC_HD},
    {"1/60", "", kTimeDisplay_60Timecode, kTimeDisplay_60Timecode, kFrameRate_Video60},
};

// Compares text, not value, so "2/48" does not find the row of "1/24". The test for an empty
// shortened form keeps an empty rate from matching the first row that has none.
const RateRow* FindRate(std::string_view rate) {
    for (const auto& row : kRates)
        if (rate == row.exact || (!row.shortened.empty() && rate == row.shortened)) return &row;
    return nullptr;
}

}  // namespace

std::string GetTimecodeFromDuration(const std::int64_t& frames, const std::string& rate,
                                    bool dropFrame) {
    const RateRow* row = FindRate(rate);
    if (!row) return {};
    TickTime time = 0;
    // A product that does not fit TickTime ends in the empty text, not in a wrapped, wrong
    // timecode.
    if (__builtin_mul_overflow(row->frameRate, frames, &time)) return {};
    const TimeDisplay display(dropFrame ? row->dropFrameDisplay : row->display);
    return oxucore::string::UTF16toStdString(
        Kel::Timecode(time, row->frameRate, display).GetString());
}

bool ParseFrameCount(const std::string& text, std::int64_t& frames, std::string& rate) {
    const auto separator = text.find(kFrameCountSeparator);
    if (separator == std::string::npos) return false;
    const auto rateStart = separator + kFrameCountSeparator.size();
    if (rateStart == text.size()) return false;
    // A count without digits reads as 0 and still succeeds. For "300 @ 1001/30000" the separator
    // is at 3 and the rate starts at 6. Both outputs are written only after the last failing test.
    frames = ReadDecimalInteger(std::string_view(text).substr(0, separator)).value;
    rate = text.substr(rateStart);
    return true;
}

}  // namespace Vyr::XMPSupport
