/*
 * Checks the functions that turn raw catalogue values into column text: dates, four-character
 * codes, encoding names, file types, flags and numbers. The Append functions add to a string the
 * caller owns, while the Format functions return a new one. Dates and codes run through tables of
 * named cases, the rest through direct calls. A value that cannot be shown gives empty text, a hex
 * number or the word unknown, depending on the function.
 */
#include "providers/filesystem/catalog_value_formats.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_time_zone.h"

#include <string>

namespace {

using CoreServices::kUnixEpochInUTCDateTime;
using CoreServices::UTCDateTime;

// One instant as seconds and nanoseconds, the zone to show it in, and the text to be appended. An
// empty text means that nothing may be appended.
struct DateCase {
    const char* name;
    const char* zone;
    UTCDateTime instant;
    const char* text;
};

// GoogleTest finds this function by argument lookup and prints the case name; otherwise it would
// dump the bytes of the struct.
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class AppendUTCDateTimeTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(AppendUTCDateTimeTest, WritesTheLocalDateWithMilliseconds) {
    const auto& c = GetParam();
    vyrtest::ScopedTimeZone zone(c.zone);
    // The leading x proves that text is added after what is there, and that a rejected instant
    // leaves the string as it was.
    std::string out = "x";
    Vyr::AppendUTCDateTime(out, c.instant);
    EXPECT_EQ(out, std::string("x") + c.text);
}

// UTCDateTime counts its seconds from 1904, so the Unix seconds are moved by the distance between
// the two epochs.
constexpr int64_t kExample = 1614834367 + kUnixEpochInUTCDateTime;  // 2021-03-04 05:06:07 UTC

// Milliseconds are whole divisions of the nanoseconds: 999,999,999 gives 999 and 999,999 gives 0,
// where rounding would carry over. A billion nanoseconds is the first value out of range. For
// INT64_MIN, taking off the epoch distance would overflow, so it must be refused before the
// subtraction. EST5 lies five hours behind UTC, which turns 05:06 into 00:06 on the same day.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendUTCDateTimeTest,
    ::testing::Values(
        DateCase{"example", "UTC", {kExample, 89'000'000}, "2021-03-04 05:06:07.089"},
        DateCase{"milliseconds_round_down_not_to_nearest",
                 "UTC",
                 {kExample, 999'999'999},
                 "2021-03-04 05:06:07.999"},
        DateCase{"nanoseconds_below_a_millisecond_regression_float_rounding",
                 "UTC",
                 {kExample, 1'000'000 - 1},
                 "2021-03-04 05:06:07.000"},
        DateCase{"date_an_entry_lacks_is_the_1904_epoch", "UTC", {0, 0}, "1904-01-01 00:00:00.000"},
        DateCase{"local_zone_applies", "EST5", {kExample, 0}, "2021-03-04 00:06:07.000"},
        DateCase{"invalid_nanoseconds_give_nothing", "UTC", {kExample, 1'000'000'000}, ""},
        DateCase{"earliest_instant_gives_nothing_regression_overflow", "UTC", {INT64_MIN, 0}, ""},
        DateCase{"latest_instant_gives_nothing", "UTC", {INT64_MAX, 0}, ""}),
    [](const auto& info) { return info.param.name; });

struct OSTypeCase {
    const char* name;
    uint32_t code;
    const char* text;
};

void PrintTo(const OSTypeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppendOSTypeTest : public ::testing::TestWithParam<OSTypeCase> {};

TEST_P(AppendOSTypeTest, QuotesPrintableCodesElseHex) {
    std::string out;
    Vyr::AppendOSType(out, GetParam().code);
    EXPECT_EQ(out, GetParam().text);
}

// Bytes are read from the highest down: 54 45 58 54 gives TEXT. Space (32) and tilde (126) are the
// ends of the printable range, and a single byte outside it turns the whole code into eight hex
// digits, zeros included.
INSTANTIATE_TEST_SUITE_P(Cases, AppendOSTypeTest,
                         ::testing::Values(OSTypeCase{"text", 0x54455854, "'TEXT'"},
                                           OSTypeCase{"space_and_tilde", 0x207E2020, "' ~  '"},
                                           OSTypeCase{"byte_below_32", 0x3F3F3F00, "0x3F3F3F00"},
                                           OSTypeCase{"byte_127", 0x4142437F, "0x4142437F"},
                                           OSTypeCase{"zero", 0, "0x00000000"},
                                           OSTypeCase{"high_bytes", 0xFFA00B0C, "0xFFA00B0C"}),
                         [](const auto& info) { return info.param.name; });

TEST(CatalogValueFormatsTest, TextEncodingNamesFallBackToUnknown) {
    std::string out;
    Vyr::AppendTextEncodingName(out, CoreServices::kTextEncodingMacRoman);
    EXPECT_EQ(out, "Western (Mac OS Roman)");
    // The function appends, so the first name must be cleared away before the second check.
    out.clear();
    Vyr::AppendTextEncodingName(out, 0x7777);
    EXPECT_EQ(out, "unknown");
}

TEST(CatalogValueFormatsTest, PosixFileTypes) {
    // The values are the type bits of a POSIX mode without its permission bits. Both 0 and the
    // unassigned 0xE000 must give a text instead of failing.
    const std::pair<uint16_t, const char*> cases[] = {
        {0x8000, "regular file"},  {0x4000, "directory"},  {0xA000, "symbolic link"},
        {0xC000, "socket"},        {0x1000, "named pipe"}, {0x2000, "character special"},
        {0x6000, "block special"}, {0xE000, "unknown"},    {0, "unknown"}};
    for (const auto& [type, text] : cases) EXPECT_EQ(Vyr::FormatPosixFileType(type), text) << type;
}

TEST(CatalogValueFormatsTest, FlagsOptionalsAndDecimals) {
    EXPECT_EQ(Vyr::FormatFlagName(true, "locked"), "locked");
    EXPECT_EQ(Vyr::FormatFlagName(false, "locked"), "");
    EXPECT_EQ(Vyr::FormatOptionalShort(true, -32768), "-32768");
    // The flag decides, not the value: the 7 is ignored when the flag is false.
    EXPECT_EQ(Vyr::FormatOptionalShort(false, 7), "");
    EXPECT_EQ(Vyr::FormatOptionalOSType(true, 0x54455854), "'TEXT'");
    EXPECT_EQ(Vyr::FormatOptionalOSType(false, 0x54455854), "");
    // The largest unsigned 32-bit number must not pass through a signed 32-bit type, where it
    // would come out as the -1 checked next.
    EXPECT_EQ(Vyr::FormatDecimal(4294967295LL), "4294967295");
    EXPECT_EQ(Vyr::FormatDecimal(-1), "-1");
}

}  // namespace
