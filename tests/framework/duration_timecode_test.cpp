/*
 * Tests two conversions: a frame count with a rate text into a timecode, and a text such as "300 @
 * 1/25" into its count and rate. The rate text gives the length of one frame in seconds, so 1/25
 * means 25 frames a second.
 */
#include "framework/duration_timecode.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Vyr::XMPSupport;

TEST(DurationTimecodeTest, EveryRateText) {
    struct Case {
        const char* rate;
        std::int64_t frames;
        bool dropFrame;
        const char* text;
    };
    // At 1/24, 300 frames are 12 seconds (288 frames) and 12 frames over. Drop-frame skips labels
    // at the minute: frame 1800 at 1001/30000 becomes 00;01;00;02 instead of 00:01:00:00, and at
    // 1001/60000 four labels are skipped. At rates such as 1/25, 1001/24000 or 1/60 the flag
    // changes nothing.
    const Case cases[] = {
        {"1/24", 300, false, "00:00:12:12"},        {"1/24", 300, true, "00:00:12:12"},
        {"1/25", 90000, false, "01:00:00:00"},      {"1/25", 90000, true, "01:00:00:00"},
        {"1001/24000", 1440, false, "00:01:00:00"}, {"100/2398", 1440, false, "00:01:00:00"},
        {"1001/30000", 1800, false, "00:01:00:00"}, {"1001/30000", 1800, true, "00;01;00;02"},
        {"100/2997", 1800, true, "00;01;00;02"},    {"100/2997", 1800, false, "00:01:00:00"},
        {"1/30", 1800, false, "00:01:00:00"},       {"1/50", 3000, false, "00:01:00:00"},
        {"1001/60000", 3600, false, "00:01:00:00"}, {"1001/60000", 3600, true, "00;01;00;04"},
        {"100/5994", 3600, true, "00;01;00;04"},    {"1/60", 3600, false, "00:01:00:00"},
        {"1/25", 0, false, "00:00:00:00"},          {"1001/30000", 300, false, "00:00:10:00"},
        {"1001/24000", 1440, true, "00:01:00:00"},  {"100/2398", 1440, true, "00:01:00:00"},
        {"100/5994", 3600, false, "00:01:00:00"},   {"1/60", 3600, true, "00:01:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTimecodeFromDuration(c.frames, c.rate, c.dropFrame), c.text)
            << c.frames << " @ " << c.rate << (c.dropFrame ? " drop" : "");
}

TEST(DurationTimecodeTest, UnknownRateTextsGiveTheEmptyText) {
    // A stray space or a swapped fraction is enough to fail, even for 0 frames, which have a text
    // at a known rate.
    for (const char* rate : {"30000/1001", "1/29.97", " 1/25", "1/25 ", "", "1/23", "1/1000"}) {
        EXPECT_EQ(GetTimecodeFromDuration(300, rate, false), "") << rate;
        EXPECT_EQ(GetTimecodeFromDuration(0, rate, true), "") << rate;
    }
}

TEST(DurationTimecodeTest, DurationTooLongToCountGivesTheEmptyText) {
    EXPECT_EQ(GetTimecodeFromDuration(std::numeric_limits<std::int64_t>::max(), "1/25", false), "");
    EXPECT_EQ(GetTimecodeFromDuration(std::numeric_limits<std::int64_t>::min(), "1/60", false), "");
    // A negative duration alone is no failure; the test asks just that some text comes back.
    EXPECT_FALSE(GetTimecodeFromDuration(-25, "1/25", false).empty());
}

TEST(DurationTimecodeTest, ParseFrameCount) {
    struct Case {
        const char* text;
        bool parsed;
        std::int64_t frames;
        const char* rate;
    };
    // The text is split at the first " @ " and the rest is the rate, which must not be empty. The
    // count is read leniently: leading blanks and trailing letters are passed over, no digits give
    // 0, and a number too large stops at the int64 limit.
    const Case cases[] = {
        {"300 @ 1/25", true, 300, "1/25"},
        {" @ 1/25", true, 0, "1/25"},
        {"12 @ 1/25 @ 5", true, 12, "1/25 @ 5"},
        {"abc @ 1/25", true, 0, "1/25"},
        {"  -42xyz @ 1001/30000", true, -42, "1001/30000"},
        {"+7 @ x", true, 7, "x"},
        {"99999999999999999999 @ 1/25", true, std::numeric_limits<std::int64_t>::max(), "1/25"},
        {"-99999999999999999999 @ 1/25", true, std::numeric_limits<std::int64_t>::min(), "1/25"},
        {" @ ", false, 0, ""},
        {"300@1/25", false, 0, ""},
        {"300 @ ", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        // Marker values show that a failed parse writes to neither output.
        std::int64_t frames = 777;
        std::string rate = "unchanged";
        EXPECT_EQ(ParseFrameCount(c.text, frames, rate), c.parsed) << c.text;
        EXPECT_EQ(frames, c.parsed ? c.frames : 777) << c.text;
        EXPECT_EQ(rate, c.parsed ? c.rate : "unchanged") << c.text;
    }
}

}  // namespace
