/*
 * Covers the string helpers: conversion between UTF-8 and UTF-16, letter case, replacing, and
 * ordering by name. Conversion has to be reversible even for bytes that are not valid UTF-8,
 * because names must survive the trip. The ordering tests compare OrderByName with a stable sort
 * of the same names, first on a short list of awkward names and then on large lists.
 */
#include "platform/oxucore/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include <set>

#include "tests/support/case_names.h"

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

namespace {

using vyrtest::PrintTo;

// A pair of texts that must convert into each other. The name becomes part of the test's name, so
// it keeps to letters, digits and underscores.
struct ConversionCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf8ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Both directions are checked for every case, so the invalid byte sequences must also come back
// exactly as they were.
TEST_P(Utf8ConversionTest, ConvertsBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(UTF8to16(c.utf8), c.utf16);
    EXPECT_EQ(UTF16to8(c.utf16), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ConversionTest,
    ::testing::Values(
        ConversionCase{"empty", "", u""}, ConversionCase{"ascii", "Clip 01.MXF", u"Clip 01.MXF"},
        ConversionCase{"two_byte", "caf\xC3\xA9", u"caf\u00E9"},
        ConversionCase{"three_byte", "\xE6\x98\xA0\xE5\x83\x8F", u"\u6620\u50CF"},
        ConversionCase{"astral", "\xF0\x9F\x8E\xAC", u"\U0001F3AC"},
        ConversionCase{"embedded_nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        // Bytes outside a valid sequence travel as U+DC80..U+DCFF.
        ConversionCase{"latin1_byte", "caf\xE9", u"caf\xDCE9"},
        ConversionCase{"truncated_sequence", "ab\xE6\x98", u"ab\xDCE6\xDC98"},
        ConversionCase{"overlong_slash", "\xC0\xAF", u"\xDCC0\xDCAF"},
        ConversionCase{"encoded_surrogate", "\xED\xB2\x80", u"\xDCED\xDCB2\xDC80"},
        ConversionCase{"above_unicode", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8ConversionTest, DistinctByteNamesNeverMerge) {
    // Names that a lossy conversion would all turn into "?" or U+FFFD.
    const std::vector<std::string> names = {"\xFF", "\xFE", "\xEF\xBF\xBD",
                                            "?",    "\xC3", "\xC3\x28"};
    // A set drops duplicates, so it ends up smaller than the list if two names convert to the same
    // text.
    std::set<std::u16string> converted;
    for (const auto& n : names) {
        converted.insert(UTF8to16(n));
        EXPECT_EQ(UTF16to8(UTF8to16(n)), n);
    }
    EXPECT_EQ(converted.size(), names.size());
}

TEST(Utf8ConversionTest, LoneSurrogateWithoutByteMeaningBecomesReplacement) {
    // U+D800 lies outside the U+DC80..U+DCFF range that stands for raw bytes, so it becomes
    // U+FFFD, written as EF BF BD. The escape ends before the "x", which is no hex digit.
    EXPECT_EQ(UTF16to8(u"\xD800x"), "\xEF\xBF\xBDx");
}

TEST(StringCaseTest, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(oxucore::string::UpperCase(u"mxf\u00E9"), u"MXF\u00E9");
    EXPECT_EQ(oxucore::string::ToLowerCase(std::string("AbC1")), "abc1");
    // FoldCase goes further than the two functions above and also lowers letters outside ASCII.
    EXPECT_EQ(oxucore::string::FoldCase(u"\u00C9T\u00C9"), u"\u00E9t\u00E9");
}

TEST(StringCaseTest, EqualIgnoringAsciiCaseFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(oxucore::string::EqualIgnoringASCIICase(u"Clip.MXF", u"clip.mxf"));
    EXPECT_FALSE(oxucore::string::EqualIgnoringASCIICase(u"\u00C9", u"\u00E9"));
    EXPECT_FALSE(oxucore::string::EqualIgnoringASCIICase(u"[", u"{"));  // 32 apart, no letters
    // A text that merely begins the other is not equal to it.
    EXPECT_FALSE(oxucore::string::EqualIgnoringASCIICase(u"ab", u"abc"));
}

TEST(StringReplaceTest, ReplacesEveryOccurrence) {
    EXPECT_EQ(oxucore::string::ReplaceInString(u"a--b--", u"--", u"/"), u"a/b/");
    // An empty search text matches nothing and leaves the input as it is.
    EXPECT_EQ(oxucore::string::ReplaceInString(u"abc", u"", u"x"), u"abc");
}

TEST(StringOrderTest, PlacesComeInTheOrderOfTheNamesBytesAndMoveOnce) {
    // Names that tie on their first 8 or 16 bytes, a name that begins
    // another, bytes above 0x7F, a NUL, and a name twice (kept in place order).
    std::vector<std::string> names = {"clip12345.mov",
                                      "clip1234.mov",
                                      "clip123456789012b",
                                      "clip123456789012a",
                                      "clip123456789012",
                                      "\xc3\xa9t\xc3\xa9",
                                      std::string("a\0b", 3),
                                      "a",
                                      "Z",
                                      "clip1234.mov"};
    // The result lists places, not names: order[k] is the index of the name that comes k-th. For
    // this list it is 8, 7, 6, 1, 9, 0, 4, 3, 2, 5, from "Z" to the name that starts with byte
    // 0xC3.
    const std::vector<uint32_t> order = oxucore::string::OrderByName(
        uint32_t(names.size()), [&](uint32_t i) { return std::string_view(names[i]); });
    std::vector<uint32_t> expected(names.size());
    for (uint32_t i = 0; i < expected.size(); ++i) expected[i] = i;
    // std::string compares bytes as unsigned values, so those above 0x7F come after ASCII. Being
    // stable, the sort leaves the two "clip1234.mov" in place order, 1 before 9.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](uint32_t a, uint32_t b) { return names[a] < names[b]; });
    EXPECT_EQ(order, expected);

    // PutInOrder gets a copy, so the check below can rely on order whatever happens to the
    // argument.
    std::vector<uint32_t> permutation = order;
    std::vector<std::string> sorted = names;
    oxucore::string::PutInOrder(sorted, permutation);
    // The first name moved must be names[8], which is "Z".
    for (size_t k = 0; k < sorted.size(); ++k) EXPECT_EQ(sorted[k], names[order[k]]) << k;
}

// Large lists are sorted by other means depending on how ordered they come;
// each gives what a stable sort of the names gives.
TEST(StringOrderTest, ALargeListComesInNameOrderHoweverOrderedItCame) {
    std::vector<std::string> names;
    // Makes 20,024 names: 20,000 clips, 20 with a shared beginning and 4 repeats. They come in
    // order of their numbers, which is only partly byte order: "clip10.mov" sorts before
    // "clip9.mov".
    for (int i = 0; i < 20000; ++i) {
        names.push_back("clip" + std::to_string(i) + ".mov");
        // Names that tie on their first 16 bytes, and a name twice.
        if (i % 1000 == 0) names.push_back("A001C001_220101AB_" + std::to_string(i) + ".MXF");
        if (i % 5000 == 0) names.push_back("clip" + std::to_string(i) + ".mov");
    }
    std::vector<std::string> reversed(names.rbegin(), names.rend());
    std::vector<std::string> shuffled = names;
    // The fixed seed gives the same shuffle on every run with the same library, so a failure can
    // be repeated.
    std::mt19937 random(7);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    // Pointers avoid copying the lists, and their addresses pick the word shown on failure.
    for (const auto* list : {&names, &reversed, &shuffled}) {
        const std::vector<uint32_t> order = oxucore::string::OrderByName(
            uint32_t(list->size()), [&](uint32_t i) { return std::string_view((*list)[i]); });
        std::vector<uint32_t> expected(list->size());
        for (uint32_t i = 0; i < expected.size(); ++i) expected[i] = i;
        // Equal names keep the order of their places in this particular list, so the expected
        // result is worked out separately for each.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](uint32_t a, uint32_t b) { return (*list)[a] < (*list)[b]; });
        EXPECT_EQ(order, expected) << (list == &names      ? "ordered"
                                       : list == &reversed ? "reversed"
                                                           : "shuffled");
    }
}

}  // namespace
