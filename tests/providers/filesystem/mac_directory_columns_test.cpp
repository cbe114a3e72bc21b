/*
 * Checks the table of directory columns and the step that turns requested keys into a set of
 * columns plus a bitmap of the catalogue record parts they need. A column has a key, by which
 * callers ask for it, and a row index, which is also its bit in the set. The two are offset by one
 * for numbered columns, and most of the cases here guard that offset.
 */
#include "providers/filesystem/mac_directory_columns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Vyr::ComputeRequestedColumns;
using Vyr::GetColumnKey;
using Vyr::kMacDirectoryColumnCount;
using Vyr::kMacDirectoryColumns;

TEST(MacDirectoryColumnsTest, KeysAreTheNamedFieldsAndTheRowIndexMinusOne) {
    // These rows have word keys and the rest have numbers. The set is walked in ascending order,
    // so names must list the words in that same order.
    const std::set<size_t> named = {0, 1, 2, 7, 14, 52};
    const std::vector<std::string> names = {"Name",      "Path",         "ExtraPath",
                                            "Directory", "CreationDate", "Bundle"};
    size_t n = 0;
    std::set<std::string> keys;
    for (size_t i = 0; i < kMacDirectoryColumnCount; ++i) {
        const std::string key = GetColumnKey(i);
        keys.insert(key);
        if (named.count(i)) {
            EXPECT_EQ(key, names[n++]) << i;
        } else {
            // Room for two digits and the terminator. Row 3 gives "02" and row 62 gives "61"; row
            // 0 has a word key, so i - 1 does not wrap around.
            char expected[3];
            std::snprintf(expected, sizeof expected, "%02zu", i - 1);
            EXPECT_EQ(key, expected) << i;
        }
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // that the label begins with this prefix.
        EXPECT_EQ(std::string(kMacDirectoryColumns[i].label)
                      .rfind("$$$/Stravo/Provider/MacDirectory/Column/", 0),
                  0u)
            << i;
    }
    // A set drops duplicates, so equal sizes prove that no two columns share a key.
    EXPECT_EQ(keys.size(), kMacDirectoryColumnCount);
    EXPECT_EQ(std::string(kMacDirectoryColumns[0].label),
              "$$$/Stravo/Provider/MacDirectory/Column/Name=Name");
    EXPECT_EQ(GetColumnKey(62), "61");
    EXPECT_EQ(std::string(kMacDirectoryColumns[62].label),
              "$$$/Stravo/Provider/MacDirectory/Column/VeriticalScroll=Vertical Scroll");
    EXPECT_EQ(std::string(kMacDirectoryColumns[85].label),
              "$$$/Stravo/Provider/MacDirectory/Column/ProjectLocked=Project Locked");
}

// The keys asked for, the row indexes expected as bits, and the expected bitmap of record parts.
struct RequestCase {
    const char* name;
    std::set<std::string> requested;
    std::vector<size_t> bits;
    uint32_t catalogInfo;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class ComputeRequestedColumnsTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ComputeRequestedColumnsTest, GivesTheColumnsAndTheirRecordParts) {
    const auto& c = GetParam();
    uint32_t catalogInfo = 0;
    const auto columns = ComputeRequestedColumns(c.requested, catalogInfo);
    Vyr::MacDirectoryColumnSet expected;
    for (const size_t bit : c.bits) expected.set(bit);
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(catalogInfo, c.catalogInfo);
}

// A numbered key stands for the row one higher: "41" and "54" set bits 42 and 55. There is no
// "06", because row 7 has the key Directory, and "85" would be row 86, past the end. Unknown keys
// are ignored without disturbing the others. Parts needed by several columns are joined, as in
// 0x802, which is 0x800 with 0x2. Columns that need nothing from the record leave the bitmap at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeRequestedColumnsTest,
    ::testing::Values(
        RequestCase{"name_and_path", {"Name", "Path"}, {0, 1}, 0},
        RequestCase{"directory", {"Directory"}, {7}, 0x2},
        RequestCase{"missing_key_06", {"06"}, {}, 0},
        RequestCase{"finder_columns", {"41", "54"}, {42, 55}, 0x802},
        RequestCase{"unknown_names_ignored", {"Name", "Path", "nope", "85", ""}, {0, 1}, 0},
        RequestCase{"xmp_and_lock_need_no_record", {"78", "83", "84"}, {79, 84, 85}, 0},
        RequestCase{"sizes_and_dates",
                    {"67", "70", "CreationDate", "17"},
                    {14, 18, 68, 71},
                    0x20 | 0x200 | 0x4000 | 0x8000},
        RequestCase{"scroll_and_privileges", {"60", "77"}, {61, 78}, 0x1002 | 0x20000}),
    [](const auto& info) { return info.param.name; });

TEST(ComputeRequestedColumnsTest, AllKeysGiveAllColumnsAndOnlyOrIntoTheBitmap) {
    std::set<std::string> all;
    for (const auto& column : kMacDirectoryColumns) all.insert(column.key);
    // This bit belongs to no column, so it survives only if the function adds to the caller's
    // bitmap instead of overwriting it.
    uint32_t catalogInfo = 0x80000000;
    const auto columns = ComputeRequestedColumns(all, catalogInfo);
    EXPECT_EQ(columns.count(), kMacDirectoryColumnCount);
    // The set may be wider than the table, and bits past the last column have to stay clear.
    for (size_t bit = kMacDirectoryColumnCount; bit < columns.size(); ++bit)
        EXPECT_FALSE(columns.test(bit));
    // All columns together need the 18 lowest bits, which with the bit set beforehand makes
    // 0x8003FFFF.
    EXPECT_EQ(catalogInfo, 0x80000000u | 0x3FFFFu);
}

}  // namespace
