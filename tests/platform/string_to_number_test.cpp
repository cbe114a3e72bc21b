/*
 * Checks that a text becomes a number only if all of it is decimal digits with an optional minus,
 * and the value fits the type. On failure the caller's variable must keep its old value.
 */
#include "platform/oxucore/string_to_number.h"

#include <gtest/gtest.h>

namespace {

using oxucore::string::kAllowSurroundingSpace;
using oxucore::string::StringToNumber;

TEST(StringToNumberTest, WholeDecimalTextOnly) {
    struct Case {
        const char16_t* text;
        int flags;
        bool ok;
        int32_t value;
    } cases[] = {
        {u"00042", 0, true, 42},
        {u"-7", 0, true, -7},
        {u"2147483647", 0, true, 2147483647},
        {u"2147483648", 0, false, 99},  // does not fit: the old value stays
        {u"", 0, false, 99},
        {u"01a", 0, false, 99},
        {u"+1", 0, false, 99},
        {u" 12", 0, false, 99},
        {u" 12 ", kAllowSurroundingSpace, true, 12},
        {u"\uff11", 0, false, 99},  // a full-width digit is no ASCII digit
    };
    for (const auto& c : cases) {
        // Set anew for each case, so a failed conversion that wrote anything would show up as a
        // value other than 99.
        int32_t n = 99;
        EXPECT_EQ(StringToNumber(std::u16string_view(c.text), n, c.flags), c.ok) << int(c.text[0]);
        EXPECT_EQ(n, c.value);
    }
    int32_t n = 99;
    // The length of 2 makes the NUL part of the text, so it counts as a trailing character that is
    // no digit.
    EXPECT_FALSE(StringToNumber(std::u16string_view(u"1\u0000", 2), n));
}

TEST(StringToNumberTest, UnsignedAndWideTypes) {
    uint32_t u = 5;
    // The minus must be refused for unsigned types and not wrap round to 4294967295, which is
    // itself a valid value below.
    EXPECT_FALSE(StringToNumber(std::string_view("-1"), u));
    EXPECT_EQ(u, 5u);
    EXPECT_TRUE(StringToNumber(std::string_view("4294967295"), u));
    EXPECT_EQ(u, 4294967295u);
    uint64_t big = 0;
    EXPECT_TRUE(StringToNumber(std::string_view("18446744073709551615"), big));
    EXPECT_EQ(big, UINT64_MAX);
    int64_t neg = 0;
    EXPECT_TRUE(StringToNumber(std::u16string_view(u"-9000000000"), neg));
    EXPECT_EQ(neg, -9000000000LL);
}

}  // namespace
