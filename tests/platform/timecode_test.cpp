/*
 * Checks how times and pixel ratios are turned into display text. The timecode cases go through
 * one helper that converts a frame count to ticks, builds a timecode and returns its string, so a
 * table row needs only frames, rate, display and text. Further tests take the ends of the value
 * range and the ratio's four-decimal form.
 */
#include "platform/kel/timecode.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/oxumediatypes/pixel_ratio.h"

namespace {

using namespace oxumediatypes;

// A FrameRate is the length of one frame in ticks, so frames * rate is the time.
std::string Text(std::int64_t frames, FrameRate rate, TimeDisplayType display) {
    return oxucore::string::UTF16toStdString(
        Kel::Timecode(frames * rate, rate, TimeDisplay(display)).GetString());
}

TEST(TimecodeTest, EveryTimeDisplay) {
    struct Case {
        std::int64_t frames;
        FrameRate rate;
        TimeDisplayType display;
        const char* text;
    };
    // Drop-frame displays skip frame numbers, not frames: two at each minute except every tenth.
    // At 29.97, frame 1800 therefore reads 00;01;00;02, and ten minutes take 10 * 1800 - 9 * 2 =
    // 17982 frames. At 59.94 four numbers are skipped, giving 36000 - 36 = 35964. Hours do not
    // wrap at 24 or at 99.
    const Case cases[] = {
        {0, kFrameRate_Film24, kTimeDisplay_24Timecode, "00:00:00:00"},
        {300, kFrameRate_Film24, kTimeDisplay_24Timecode, "00:00:12:12"},
        {24 * 3600 * 100 + 23, kFrameRate_Film24, kTimeDisplay_24Timecode, "100:00:00:23"},
        {90000, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, "01:00:00:00"},
        {24, kFrameRate_23976, kTimeDisplay_23976Timecode, "00:00:01:00"},
        {300, kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, "00:00:10:00"},
        {300, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, "00;00;10;00"},
        {1799, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, "00;00;59;29"},
        {1800, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, "00;01;00;02"},
        {1800, kFrameRate_VideoNTSC, kTimeDisplay_2997NonDropTimecode, "00:01:00:00"},
        {17982, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, "00;10;00;00"},
        {107892, kFrameRate_VideoNTSC, kTimeDisplay_2997DropTimecode, "01;00;00;00"},
        {30, kFrameRate_Video30, kTimeDisplay_30Timecode, "00:00:01:00"},
        {149, kFrameRate_VideoPAL_HD, kTimeDisplay_50Timecode, "00:00:02:49"},
        {3600, kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, "00;01;00;04"},
        {35964, kFrameRate_VideoNTSC_HD, kTimeDisplay_5994DropTimecode, "00;10;00;00"},
        {3600, kFrameRate_VideoNTSC_HD, kTimeDisplay_5994NonDropTimecode, "00:01:00:00"},
        {61, kFrameRate_Video60, kTimeDisplay_60Timecode, "00:00:01:01"},
        {-25, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, "-00:00:01:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.frames, c.rate, c.display), c.text) << c.frames << " @ " << c.display;
}

TEST(TimecodeTest, ExtremeTimesAndRatesDoNotOverflow) {
    // The lowest value has no positive counterpart in its type, so plain negation would overflow
    // before the sign is written.
    const auto minimum = std::numeric_limits<TickTime>::min();
    const auto text = oxucore::string::UTF16toStdString(
        Kel::Timecode(minimum, kFrameRate_VideoNTSC, TimeDisplay(kTimeDisplay_2997DropTimecode))
            .GetString());
    EXPECT_EQ(text.front(), '-');
    // A rate of 0 leaves nothing to divide by, yet some text must still come back.
    EXPECT_FALSE(Kel::Timecode(5, 0, TimeDisplay(kTimeDisplay_25Timecode)).GetString().empty());
}

TEST(PixelAspectRatioTest, DisplayText) {
    auto text = [](int n, int d) {
        return oxucore::string::UTF16toStdString(PixelAspectRatio(n, d).GetDisplayString());
    };
    EXPECT_EQ(text(10, 11), "0.9091");
    EXPECT_EQ(text(1, 1), "1.0000");
    EXPECT_EQ(text(40, 33), "1.2121");
    // A zero denominator has no ratio to show, so the text is empty.
    EXPECT_EQ(text(1, 0), "");
}

}  // namespace
