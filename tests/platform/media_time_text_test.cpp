/*
 * Checks the texts written for frame rates and times, and which timecode display goes with a rate.
 * A rate is the number of ticks one frame or sample lasts, so a larger value means a slower rate,
 * and 48000 Hz is kTicksPerSecond / 48000. Input that can't be written, such as a zero rate or a
 * time too large for ticks, gives an empty text rather than an error.
 */
#include "platform/oxumediatypes/media_time_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/case_names.h"

namespace {

using vyrtest::PrintTo;

using namespace oxumediatypes;

struct RateCase {
    // Becomes the end of the test's name, so it must be unique in its table and consist of
    // letters, digits or underscores.
    const char* name;
    FrameRate rate;
    UTF16String text;
};

class FrameRateDescriptionTest : public testing::TestWithParam<RateCase> {};

TEST_P(FrameRateDescriptionTest, WritesFramesOrSamplesPerSecond) {
    EXPECT_EQ(FrameRateDescription(GetParam().rate), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameRateDescriptionTest,
                         testing::Values(RateCase{"Pal", kFrameRate_VideoPAL, u"25.00 fps"},
                                         RateCase{"Ntsc", kFrameRate_VideoNTSC, u"29.97 fps"},
                                         RateCase{"Film", kFrameRate_23976, u"23.98 fps"},
                                         RateCase{"Audio", kTicksPerSecond / 48000, u"48000 Hz"},
                                         RateCase{"Zero", 0, u""}, RateCase{"Negative", -5, u""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimecodeCase {
    const char* name;
    // In seconds: RatioTime(3, 2) is 1.5 s. At 25 fps that is 1 s and 12.5 frames, and the part
    // frame is cut off, giving 00:00:01:12.
    RatioTime time;
    FrameRate rate;
    TimeDisplayType display;
    UTF16String text;
};

class RatioTimeToTimecodeTest : public testing::TestWithParam<TimecodeCase> {};

TEST_P(RatioTimeToTimecodeTest, WritesTheDisplaysTimecode) {
    EXPECT_EQ(
        RatioTimeToTimecode(GetParam().time, GetParam().rate, TimeDisplay(GetParam().display), 0),
        GetParam().text);
}

// DropFrameAfterAMinute: 120 s at 30000/1001 fps are 3596 whole frames. Drop-frame skips the
// numbers 00 and 01 at the start of minute 1, so the frame is labelled as number 3598, which is 1
// min, 59 s and 28 frames. AudioSamples: 5/4 s is 1 s and 0.25 * 48000 = 12000 samples. A negative
// time is written as its absolute value with a minus in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioTimeToTimecodeTest,
    testing::Values(
        TimecodeCase{"Pal", 61, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, u"00:01:01:00"},
        TimecodeCase{"Fraction", RatioTime(3, 2), kFrameRate_VideoPAL, kTimeDisplay_25Timecode,
                     u"00:00:01:12"},
        TimecodeCase{"DropFrameAfterAMinute", 120, kFrameRate_VideoNTSC,
                     kTimeDisplay_2997DropTimecode, u"00;01;59;28"},
        TimecodeCase{"AudioSamples", RatioTime(5, 4), kTicksPerSecond / 48000,
                     kTimeDisplay_AudioSamples, u"00:00:01:12000"},
        TimecodeCase{"Negative", -1, kFrameRate_VideoPAL, kTimeDisplay_25Timecode, u"-00:00:01:00"},
        TimecodeCase{"NoDisplay", 10, kFrameRate_VideoPAL, kTimeDisplay_None, u""},
        TimecodeCase{"NoRate", 10, 0, kTimeDisplay_25Timecode, u""},
        TimecodeCase{"BeyondTheTickRange", RatioTime(INT64_MAX, 1), kFrameRate_VideoPAL,
                     kTimeDisplay_25Timecode, u""},
        TimecodeCase{"NegativeAudio", RatioTime(-3, 2), kTicksPerSecond / 48000,
                     kTimeDisplay_AudioSamples, u"-00:00:01:24000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DisplayCase {
    const char* name;
    FrameRate rate;
    // Chooses between two displays for NTSC; Pal sets it and still gets its one 25 fps timecode.
    bool dropFrame;
    TimeDisplayType display;
};

class TimeDisplayForFrameRateTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(TimeDisplayForFrameRateTest, ChoosesTheRatesTimecode) {
    // kTimeDisplay_2997DropTimecode is passed as the fallback, for a rate without a timecode of
    // its own such as the 12 fps of OtherRateFallsBack.
    EXPECT_EQ(GetTimeDisplayForFrameRate(GetParam().rate, GetParam().dropFrame, true,
                                         kTimeDisplay_2997DropTimecode, false)
                  .Type(),
              GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeDisplayForFrameRateTest,
    testing::Values(
        DisplayCase{"Film", kFrameRate_Film24, false, kTimeDisplay_24Timecode},
        DisplayCase{"Pal", kFrameRate_VideoPAL, true, kTimeDisplay_25Timecode},
        DisplayCase{"NtscDrop", kFrameRate_VideoNTSC, true, kTimeDisplay_2997DropTimecode},
        DisplayCase{"NtscNonDrop", kFrameRate_VideoNTSC, false, kTimeDisplay_2997NonDropTimecode},
        DisplayCase{"HdDrop", kFrameRate_VideoNTSC_HD, true, kTimeDisplay_5994DropTimecode},
        DisplayCase{"OtherRateFallsBack", kTicksPerSecond / 12, false,
                    kTimeDisplay_2997DropTimecode}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeDisplayForFrameRate, WithoutTimecodeFallsBack) {
    // The third argument is false here, so PAL gets the fallback although the table above gives it
    // a timecode of its own.
    EXPECT_EQ(GetTimeDisplayForFrameRate(kFrameRate_VideoPAL, false, false,
                                         kTimeDisplay_AudioSamples, false)
                  .Type(),
              kTimeDisplay_AudioSamples);
}

}  // namespace
