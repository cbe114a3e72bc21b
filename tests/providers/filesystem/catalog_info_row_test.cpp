/*
 * Checks how one file's catalog record becomes a row of column values. Most tests go through
 * RowOf, which turns field names into requested columns and builds a row with a new XMP cache;
 * tests about the cache or about values already in the row call BuildCatalogInfoRow themselves.
 * Two tables drive the parameterised suites, one for columns taken from the record and one for
 * those read from an XMP sidecar. The display name setting lives in DebugDatabase, which the tests
 * share, so those that change it reset it before and after.
 */
#include "providers/filesystem/catalog_info_row.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/provider.h"
#include "platform/oxucore/debug_database.h"
#include "platform/xmp/xmp_testing.h"
#include "tests/support/content_rows.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using CoreServices::FSCatalogInfo;
using oxucore::debug::DebugDatabase;
using Vyr::BuildCatalogInfoRow;
using Vyr::ComputeRequestedColumns;
using Vyr::ProviderValue;

constexpr uint16_t kFolder = CoreServices::kFSNodeIsDirectoryMask;

// Each call makes its own cache, so a row shows the disk as it is now. The defaults serve columns
// that do not depend on the file's place. EXPECT is used because ASSERT cannot return from a
// function that has a result.
ProviderValue RowOf(const std::set<std::string>& fields, const FSCatalogInfo& info,
                    const std::string& folder = "/Users/me", const std::string& name = "a") {
    uint32_t which = 0;
    const auto columns = ComputeRequestedColumns(fields, which);
    auto cache = Vyr::MakeDirectoryXMPColumnCache();
    ProviderValue row;
    EXPECT_TRUE(BuildCatalogInfoRow(name, columns, folder, info, row, cache));
    return row;
}

using vyrtest::TextOf;

// One column checked against one record. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores; record edits a default FSCatalogInfo, and
// text is the exact text expected under key.
struct ValueCase {
    const char* name;
    const char* key;
    std::function<void(FSCatalogInfo&)> record;
    const char* text;
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogColumnValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CatalogColumnValueTest, ShowsTheRecordAsText) {
    const auto& c = GetParam();
    // Dates are shown as text, so the zone is pinned; otherwise the expected hours would depend on
    // the machine.
    vyrtest::ScopedTimeZone utc("UTC");
    FSCatalogInfo info;
    c.record(info);
    EXPECT_EQ(TextOf(RowOf({c.key}, info), c.key), c.text);
}

// Leaves the default record, for cases that expect the text of an unset value.
void Nothing(FSCatalogInfo&) {}
// The top four bits of a mode give the file type, and 0x4000 is a directory. The folder flag is
// then set as well, so that both parts of the record agree: 0x43FF & 0xF000 is 0x4000 and sets it,
// while 0x81A4 gives 0x8000 and does not.
auto Mode(uint16_t mode) {
    return [mode](FSCatalogInfo& i) {
        i.permissions.mode = mode;
        if ((mode & 0xF000) == 0x4000) i.nodeFlags = kFolder;
    };
}
// Replaces the whole byte, so a case controls every bit: 0x80 sets bit 7 alone, and 0x7F sets all
// the others to show that they do not count. The value is captured by copy because the lambda runs
// long after this function has returned.
auto Access(uint8_t bits) {
    return [bits](FSCatalogInfo& i) { i.permissions.userAccess = bits; };
}
// Replaces all Finder flags. The colour cases show that its bits are masked but not shifted down:
// 0xFFFF gives 14, which is 0x000E, and 0x000C gives 12.
auto Finder(uint16_t flags) {
    return [flags](FSCatalogInfo& i) { i.finderInfo.finderFlags = flags; };
}
// Bit 0x8000 marks the extended flags as invalid and silences the others: 0x0100 shows the badge
// text, but 0x8100 shows none.
auto Extended(uint16_t flags) {
    return [flags](FSCatalogInfo& i) { i.extFinderInfo.extendedFinderFlags = flags; };
}
// Sets the folder flag first and then applies more, so a setter that assigns nodeFlags itself
// would undo it.
auto FolderWith(std::function<void(FSCatalogInfo&)> more) {
    return [more](FSCatalogInfo& i) {
        i.nodeFlags = kFolder;
        more(i);
    };
}
// Used both bare and inside FolderWith, so the same values show which columns depend on the folder
// flag: the window bounds and scroll position count for folders, the type for files. The bounds
// run top, left, bottom, right, and the scroll position is vertical, then horizontal.
void Bounds(FSCatalogInfo& i) {
    i.finderInfo.windowBounds = {10, -20, 300, 400};
    i.extFinderInfo.scrollPosition = {7, -8};
    i.finderInfo.fileType = 0x54455854;
}

// 2021-03-04 05:06:07 UTC, given in Unix seconds and moved to the record's epoch, which starts in
// 1904.
constexpr int64_t kExample = 1614834367 + CoreServices::kUnixEpochInUTCDateTime;

// Flag columns come in pairs where it matters, one case with the bit set and one with it clear,
// and a clear bit gives empty text except in column 21, which shows a dash. The lambda at the end
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Record, CatalogColumnValueTest,
    ::testing::Values(
        ValueCase{"encoding", "02", Nothing, "Western (Mac OS Roman)"},
        ValueCase{"encoding_unknown", "02", [](auto& i) { i.textEncodingHint = 0x7777; },
                  "unknown"},
        ValueCase{"locked", "03", [](auto& i) { i.nodeFlags = 0x1; }, "locked"},
        ValueCase{"not_locked", "03", Nothing, ""},
        ValueCase{"rsrc_open", "04", [](auto& i) { i.nodeFlags = 0x4; }, "rsrc-open"},
        ValueCase{"data_open", "05", [](auto& i) { i.nodeFlags = 0x8; }, "data-open"},
        ValueCase{"directory", "Directory", [](auto& i) { i.nodeFlags = kFolder; }, "directory"},
        ValueCase{"not_directory", "Directory", Nothing, ""},
        ValueCase{"copy_protect", "07", [](auto& i) { i.nodeFlags = 0x40; }, "copy-protect"},
        ValueCase{"fork_open", "08", [](auto& i) { i.nodeFlags = 0x80; }, "fork-open"},
        ValueCase{"hard_link", "09", [](auto& i) { i.nodeFlags = 0x100; }, "hard-link"},
        ValueCase{"volume_signed", "10", [](auto& i) { i.volume = -100; }, "-100"},
        ValueCase{"parent_unsigned", "11", [](auto& i) { i.parentDirID = 4294967295u; },
                  "4294967295"},
        ValueCase{"node", "12", [](auto& i) { i.nodeID = 42; }, "42"},
        ValueCase{"created", "CreationDate",
                  [](auto& i) {
                      // The second number is in nanoseconds: 89'000'000 is 89 ms, padded to .089.
                      i.createDate = {kExample, 89'000'000};
                  },
                  "2021-03-04 05:06:07.089"},
        ValueCase{"modified", "14",
                  [](auto& i) {
                      // 1.5 ms shows as .001, so the fraction is cut off and not rounded.
                      i.contentModDate = {kExample, 1'500'000};
                  },
                  "2021-03-04 05:06:07.001"},
        ValueCase{"attribute_modified", "15",
                  [](auto& i) {
                      // A zero fraction still shows its three digits.
                      i.attributeModDate = {kExample, 0};
                  },
                  "2021-03-04 05:06:07.000"},
        ValueCase{"accessed", "16",
                  [](auto& i) {
                      // A minute later than the other dates, so a column that read the wrong date
                      // field would show 05:06.
                      i.accessDate = {kExample + 60, 0};
                  },
                  "2021-03-04 05:07:07.000"},
        ValueCase{"never_backed_up", "17", Nothing, "1904-01-01 00:00:00.000"},
        ValueCase{"unshowable_date_is_empty", "14",
                  [](auto& i) {
                      // Two thousand million nanoseconds is more than a second can hold, so the
                      // date cannot be shown and the text is empty.
                      i.contentModDate = {0, 2'000'000'000};
                  },
                  ""},
        ValueCase{"owner", "18", [](auto& i) { i.permissions.userID = 501; }, "501"},
        ValueCase{"group", "19", [](auto& i) { i.permissions.groupID = 20; }, "20"},
        ValueCase{"format_regular", "20", Mode(0x81A4), "regular file"},
        ValueCase{"format_folder", "20", Mode(0x43FF), "directory"},
        ValueCase{"format_link", "20", Mode(0xA1FF), "symbolic link"},
        ValueCase{"format_fifo", "20", Mode(0x11A4), "named pipe"},
        ValueCase{"format_unknown", "20", Mode(0xE000), "unknown"},
        ValueCase{"access_bit7_set", "21", Access(0x80), "!"},
        ValueCase{"access_bit7_clear", "21", Access(0x7F), "-"},
        ValueCase{"access_bit3_set", "25", Access(0x08), "!"},
        ValueCase{"read", "26", Access(0x04), "read"},
        ValueCase{"write", "27", Access(0x02), "write"},
        ValueCase{"execute", "28", Access(0x01), "execute"},
        ValueCase{"no_execute", "28", Access(0x06), ""},
        ValueCase{"set_uid_clear_on_41777", "29", Mode(0x43FF), ""},
        ValueCase{"set_uid", "29", Mode(0x89ED), "U"},
        ValueCase{"set_gid", "30", Mode(0x85ED), "G"},
        ValueCase{"sticky_on_41777", "31", Mode(0x43FF), "T"},
        ValueCase{"user_read_644", "32", Mode(0x81A4), "r"},
        ValueCase{"user_write_644", "33", Mode(0x81A4), "w"},
        ValueCase{"user_execute_644", "34", Mode(0x81A4), ""},
        ValueCase{"group_read_644", "35", Mode(0x81A4), "r"},
        ValueCase{"group_write_644", "36", Mode(0x81A4), ""},
        ValueCase{"group_execute_755", "37", Mode(0x81ED), "x"},
        ValueCase{"other_read_644", "38", Mode(0x81A4), "r"},
        ValueCase{"other_write_777", "39", Mode(0x81FF), "w"},
        ValueCase{"other_execute_777", "40", Mode(0x81FF), "x"},
        ValueCase{"location_h", "41", [](auto& i) { i.finderInfo.location = {5, -3}; }, "-3"},
        ValueCase{
            "location_v",
            "42",
            [](auto& i) {
                // The point holds vertical before horizontal, so 5 is the vertical value and -3
                // the horizontal one that the case above expects.
                i.finderInfo.location = {5, -3};
            },
            "5"},
        ValueCase{"colour_12", "43", Finder(0x000C), "12"},
        ValueCase{"colour_not_shifted", "43", Finder(0xFFFF), "14"},
        ValueCase{"on_desk", "44", Finder(0x0001), "on-desk"},
        ValueCase{"shared", "45", Finder(0x0040), "shared"},
        ValueCase{"no_inits", "46", Finder(0x0080), "no-INITs"},
        ValueCase{"inited", "47", Finder(0x0100), "inited"},
        ValueCase{"custom_icon", "48", Finder(0x0400), "custom-icon"},
        ValueCase{"custom_icon_clear", "48", Finder(0xFBFF), ""},
        ValueCase{"stationary", "49", Finder(0x0800), "stationary"},
        ValueCase{"name_locked", "50", Finder(0x1000), "name-locked"},
        ValueCase{"finder_bundle_bit_not_consulted", "Bundle", Finder(0x2000), ""},
        ValueCase{"invisible", "52", Finder(0x4000), "invisible"},
        ValueCase{"alias", "53", Finder(0x8000), "alias"},
        ValueCase{"file_has_no_top", "54", Bounds, ""},
        ValueCase{"file_has_no_right", "57", Bounds, ""},
        ValueCase{"folder_top", "54", FolderWith(Bounds), "10"},
        ValueCase{"folder_left", "55", FolderWith(Bounds), "-20"},
        ValueCase{"folder_bottom", "56", FolderWith(Bounds), "300"},
        ValueCase{"folder_right", "57", FolderWith(Bounds), "400"},
        ValueCase{"file_type", "58", Bounds, "'TEXT'"},
        ValueCase{"file_type_hex", "58", [](auto& i) { i.finderInfo.fileType = 0x3F3F3F00; },
                  "0x3F3F3F00"},
        ValueCase{"folder_has_no_type", "58", FolderWith(Bounds), ""},
        ValueCase{"file_creator", "59", [](auto& i) { i.finderInfo.fileCreator = 0x72686170; },
                  "'rhap'"},
        ValueCase{"folder_has_no_creator", "59", FolderWith(Nothing), ""},
        ValueCase{"file_scroll_h_is_0", "60", Bounds, "0"},
        ValueCase{"file_scroll_v_is_0", "61", Bounds, "0"},
        ValueCase{"folder_scroll_h", "60", FolderWith(Bounds), "-8"},
        ValueCase{"folder_scroll_v", "61", FolderWith(Bounds), "7"},
        ValueCase{"put_away", "62", [](auto& i) { i.extFinderInfo.putAwayFolderID = -5; }, "-5"},
        ValueCase{"invalid", "63", Extended(0x8000), "invalid extended information"},
        ValueCase{"badge", "64", Extended(0x0100), "badge resource"},
        ValueCase{"badge_when_invalid", "64", Extended(0x8100), ""},
        ValueCase{"routing", "65", Extended(0x0004), "routing information resource"},
        ValueCase{"routing_when_invalid", "65", Extended(0x8004), ""},
        ValueCase{"valence", "66", [](auto& i) { i.valence = 3; }, "3"},
        ValueCase{"within_shared_point", "71", [](auto& i) { i.sharingFlags = 0x04; },
                  "within-shared-point"},
        ValueCase{"mounted", "72", [](auto& i) { i.sharingFlags = 0x08; }, "mounted"},
        ValueCase{"shared_point", "73", [](auto& i) { i.sharingFlags = 0x20; }, "shared-point"},
        ValueCase{"no_see_folders", "74", [](auto& i) { i.userPrivileges = 0x01; },
                  "no-see-folders"},
        ValueCase{"no_see_files", "75", [](auto& i) { i.userPrivileges = 0x02; }, "no-see-files"},
        ValueCase{"no_make_changes", "76", [](auto& i) { i.userPrivileges = 0x04; },
                  "no-make-changes"},
        ValueCase{"not_owner", "77", [](auto& i) { i.userPrivileges = 0x80; }, "not-owner"},
        ValueCase{"owner_is_empty", "77", [](auto& i) { i.userPrivileges = 0x7F; }, ""}),
    [](const auto& info) { return info.param.name; });

// Compares the stored values and not their text, so the type has to be ByteSize_t as well; a plain
// integer of the same amount would not do.
TEST(CatalogInfoRowTest, SizesAreByteSizeValues) {
    FSCatalogInfo info;
    // Does not fit in 32 bits, so a size narrowed on its way to the row would show up here.
    info.dataLogicalSize = 1ULL << 40;
    info.dataPhysicalSize = 4096;
    const auto row = RowOf({"67", "68", "69", "70"}, info);
    using ByteSize = Vyr::Provider::ByteSize_t;
    EXPECT_EQ(row.at("67"), any_value_t(ByteSize(1ULL << 40)));
    EXPECT_EQ(row.at("68"), any_value_t(ByteSize(4096)));
    EXPECT_EQ(row.at("69"), any_value_t(ByteSize(0)));
    EXPECT_EQ(row.at("70"), any_value_t(ByteSize(0)));
}

// A row may already hold values when it is built: a requested column replaces the old one, and
// other keys stay as they were.
TEST(CatalogInfoRowTest, WritesOnlyRequestedColumnsAndReplacesEarlierValues) {
    uint32_t which = 0;
    const auto columns = ComputeRequestedColumns({"Path", "Directory"}, which);
    auto cache = Vyr::MakeDirectoryXMPColumnCache();
    ProviderValue row = {{"Path", std::string("old")}, {"kept", std::string("x")}};
    FSCatalogInfo info;
    ASSERT_TRUE(BuildCatalogInfoRow("a", columns, "/Users/me", info, row, cache));
    // Path, Directory and kept. Directory counts although its text is empty, so a requested column
    // is written even when it has nothing to show.
    EXPECT_EQ(row.size(), 3u);
    EXPECT_EQ(TextOf(row, "Path"), "/Users/me/a");
    EXPECT_EQ(TextOf(row, "Directory"), "");
    EXPECT_EQ(TextOf(row, "kept"), "x");
    EXPECT_EQ(row.count("ExtraPath"), 0u);
}

// Asking for the field by name does not bring it into the row either.
TEST(CatalogInfoRowTest, ExtraPathIsNeverWritten) {
    const auto row = RowOf({"ExtraPath", "Path"}, FSCatalogInfo{});
    EXPECT_EQ(row.count("ExtraPath"), 0u);
}

// A folder path may end in a slash, as the root always does, and a second one must not be added.
TEST(CatalogInfoRowTest, FullPathHasExactlyOneSeparator) {
    EXPECT_EQ(Vyr::CatalogFullPath("/", "tmp"), "/tmp");
    EXPECT_EQ(Vyr::CatalogFullPath("/Users/me", "a"), "/Users/me/a");
    EXPECT_EQ(Vyr::CatalogFullPath("/Users/me/", "a"), "/Users/me/a");
    // The same rule seen through the Path column, so the row and the helper agree on the root.
    EXPECT_EQ(TextOf(RowOf({"Path"}, FSCatalogInfo{}, "/", "tmp"), "Path"), "/tmp");
}

// The byte 0xFF cannot occur in UTF-8, so this name is invalid as text but still a possible file
// name. Its readable form has one U+FFFD, three bytes in UTF-8, in place of that byte.
constexpr const char* kInvalidName =
    "bad\xFF"
    "name.mov";
constexpr const char* kInvalidNameShown =
    "bad\xEF\xBF\xBD"
    "name.mov";  // U+FFFD

// Path has to keep the exact bytes, or the file could not be opened through it; Name is for
// reading, so there the bad byte is replaced.
TEST(CatalogInfoRowTest, NonUtf8NamesKeepTheirBytesInPathsAndAreShownReadably) {
    CoreServices::HFSUniStr255 hfs;
    // The bad byte has to survive the way to UTF-16 and back, which the comparison with the
    // original name below proves.
    const auto wide = oxucore::string::UTF8to16(kInvalidName);
    hfs.length = static_cast<uint16_t>(wide.size());
    std::copy(wide.begin(), wide.end(), hfs.unicode);
    EXPECT_EQ(Vyr::HfsNameToUtf8(hfs), kInvalidName);
    // With no entry in the database the default applies, and that shows the readable name.
    DebugDatabase::Reset();
    const auto row = RowOf({"Name", "Path"}, FSCatalogInfo{}, "/m", kInvalidName);
    EXPECT_EQ(TextOf(row, "Path"), std::string("/m/") + kInvalidName);
    EXPECT_EQ(TextOf(row, "Name"), kInvalidNameShown);
}

struct DisplayNameCase {
    const char* setting;  // nullptr: no entry
    const char* name;
};

// The setting matters only for names that need converting. The colon and the space are there
// because they must come through unchanged, with or without a slash after the folder.
TEST(CatalogInfoRowTest, AnASCIINameIsItsOwnNameUnderEitherSetting) {
    DebugDatabase::Reset();
    for (const char* setting : {"true", "false"}) {
        DebugDatabase::SetEntry(Vyr::kUseFileSystemDisplayNameKey, setting);
        for (const char* folder : {"/m", "/m/"}) {
            EXPECT_EQ(TextOf(RowOf({"Name"}, FSCatalogInfo{}, folder, "clip:01 .mov"), "Name"),
                      "clip:01 .mov")
                << setting << " " << folder;
        }
    }
    // The database outlives the test, so an entry left behind would change the names that later
    // tests see.
    DebugDatabase::Reset();
}

TEST(CatalogInfoRowTest, DisplayNameSettingIsReadAgainAfterEveryChange) {
    DebugDatabase::Reset();
    // The order matters: a null setting leaves the database alone, so it can stand for "no entry"
    // only in first place. Only the exact text "true" selects the readable name; "TRUE" and "yes"
    // act like "false" and give the raw bytes. Going back to "true" at the end shows that no
    // earlier answer is kept.
    const DisplayNameCase cases[] = {
        {nullptr, kInvalidNameShown}, {"false", kInvalidName}, {"true", kInvalidNameShown},
        {"TRUE", kInvalidName},       {"yes", kInvalidName},   {"true", kInvalidNameShown},
    };
    for (const auto& c : cases) {
        if (c.setting) DebugDatabase::SetEntry(Vyr::kUseFileSystemDisplayNameKey, c.setting);
        EXPECT_EQ(TextOf(RowOf({"Name"}, FSCatalogInfo{}, "/m", kInvalidName), "Name"), c.name)
            << (c.setting ? c.setting : "no entry");
    }
    DebugDatabase::RemoveEntry(Vyr::kUseFileSystemDisplayNameKey);
    EXPECT_EQ(TextOf(RowOf({"Name"}, FSCatalogInfo{}, "/m", kInvalidName), "Name"),
              kInvalidNameShown)
        << "a removed entry is the default again";
    DebugDatabase::Reset();
}

// Both rows use the same record, so the differing answers can come only from the directories on
// disk, which is why real ones are made.
TEST(CatalogInfoRowTest, BundleColumnAsksTheFileSystem) {
    vyrtest::TempDir dir;
    dir.MakeDir("Plain");
    dir.MakeDir("Thing.bundle/Contents");
    FSCatalogInfo folder;
    folder.nodeFlags = kFolder;
    EXPECT_EQ(TextOf(RowOf({"Bundle"}, folder, dir.path(), "Plain"), "Bundle"), "");
    EXPECT_EQ(TextOf(RowOf({"Bundle"}, folder, dir.path(), "Thing.bundle"), "Bundle"), "bundle");
    EXPECT_TRUE(Vyr::IsBundlePath(dir / "Thing.bundle"));
    EXPECT_FALSE(Vyr::IsBundlePath(dir / "Plain"));
}

// One sidecar and what it should show. The attributes and the body are the two places where a
// packet can carry properties; columns lists just the keys with text, and the test expects the
// others to be empty.
struct XMPCase {
    const char* name;
    std::string attributes;
    std::string body;
    std::map<std::string, std::string> columns;
};

void PrintTo(const XMPCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogXMPColumnTest : public ::testing::TestWithParam<XMPCase> {};

// No case lists column 80, so it is expected to be empty in every one.
const std::set<std::string> kXMPKeys = {"78", "79", "80", "81", "82", "83"};

TEST_P(CatalogXMPColumnTest, ShowsTheSidecarsProperties) {
    const auto& c = GetParam();
    // Declared first and so destroyed last, which keeps the XML parser's session open through all
    // the reading below.
    vyrtest::XercesSession xerces;
    vyrtest::TempDir dir;
    // The movie's content is not real media, so the values can come only from the sidecar, which
    // has the same name with the extension .xmp.
    dir.WriteFile("clip.mov", "frames");
    dir.WriteFile("clip.xmp", vyrtest::XMPPacket(c.body, c.attributes));
    const auto row = RowOf(kXMPKeys, FSCatalogInfo{}, dir.path(), "clip.mov");
    for (const auto& key : kXMPKeys) {
        const auto it = c.columns.find(key);
        // Checking all six keys also catches a property that lands in a column it does not belong
        // to.
        EXPECT_EQ(TextOf(row, key), it == c.columns.end() ? "" : it->second) << key;
    }
}

// Columns 78 and 79 each have two sources, and the alternate one wins: 10:00:00:00 is shown over
// 01:00:00:00. For the tape name an empty alternate counts as absent, so "T1" is shown.
INSTANTIATE_TEST_SUITE_P(
    Sidecar, CatalogXMPColumnTest,
    ::testing::Values(
        XMPCase{"none", "", "", {}},
        XMPCase{"only_alt_tape_name", "xmpDM:altTapeName=\"Alt\"", "", {{"79", "Alt"}}},
        XMPCase{"alt_tape_name_wins",
                "xmpDM:tapeName=\"T1\" xmpDM:altTapeName=\"Alt\"",
                "",
                {{"79", "Alt"}}},
        XMPCase{"tape_name_when_alt_empty",
                "xmpDM:tapeName=\"T1\" xmpDM:altTapeName=\"\"",
                "",
                {{"79", "T1"}}},
        XMPCase{"start_timecode",
                "",
                "<xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\" "
                "xmpDM:timeFormat=\"25Timecode\"/>",
                {{"78", "01:00:00:00"}}},
        XMPCase{"alt_timecode_wins",
                "",
                "<xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\"/>"
                "<xmpDM:altTimecode xmpDM:timeValue=\"10:00:00:00\"/>",
                {{"78", "10:00:00:00"}}},
        XMPCase{"scene_shot_log",
                "xmpDM:scene=\"Sc 4\" xmpDM:shotName=\"Wide\" xmpDM:logComment=\"ok\"",
                "",
                {{"81", "Sc 4"}, {"82", "Wide"}, {"83", "ok"}}}),
    [](const auto& info) { return info.param.name; });

// Reading XMP is done once for each file and not once for each column. The test proves it twice:
// by counting opens and by changing the sidecar between two rows that share a cache.
TEST(CatalogInfoRowTest, OneXMPReadServesEverySixColumnsOfAFile) {
    vyrtest::XercesSession xerces;
    int opened = 0;
    // The hook is told the name of each operation, so only opens are counted.
    XMPTesting::SetReadHook([&](std::string_view op, std::string_view, std::string_view) {
        if (op == "OpenFile") ++opened;
    });
    vyrtest::TempDir dir;
    dir.WriteFile("clip.mov", "frames");
    dir.WriteFile("clip.xmp", vyrtest::XMPPacket("", "xmpDM:scene=\"S\""));
    uint32_t which = 0;
    const auto columns = ComputeRequestedColumns(kXMPKeys, which);
    auto cache = Vyr::MakeDirectoryXMPColumnCache();
    ProviderValue row;
    ASSERT_TRUE(BuildCatalogInfoRow("clip.mov", columns, dir.path(), FSCatalogInfo{}, row, cache));
    // One entry holds all six columns, and its key is the full path of the movie, not of the
    // sidecar.
    EXPECT_EQ(cache.entries.size(), 1u);
    EXPECT_EQ(cache.entries.count(dir / "clip.mov"), 1u);
    // A second row of the same file answers from the cache, not the changed disk.
    dir.WriteFile("clip.xmp", vyrtest::XMPPacket("", "xmpDM:scene=\"changed\""));
    // Starts empty, so the "S" found in it below must have come from the cache.
    ProviderValue again;
    ASSERT_TRUE(
        BuildCatalogInfoRow("clip.mov", columns, dir.path(), FSCatalogInfo{}, again, cache));
    EXPECT_EQ(TextOf(again, "81"), "S");
    EXPECT_EQ(TextOf(row, "81"), "S");
    // Covers both rows: the second one opened nothing.
    EXPECT_EQ(opened, 1);
    // The hook refers to the local counter, so it has to be removed before the counter goes out of
    // scope.
    XMPTesting::SetReadHook({});
}

// Column 84 reads the .stvlock file with the project's base name and puts "Locked by " before its
// text. A project without that file shows nothing.
TEST(CatalogInfoRowTest, ProjectLockIsReadOnlyForHostProjects) {
    vyrtest::TempDir dir;
    dir.WriteFile("Edit.stvproj");
    dir.WriteFile("Edit.stvlock", "ana@edit-1");
    dir.WriteFile("Free.stvproj");
    dir.WriteFile("Other.txt");
    // This lock exists, so the empty result for Other.txt comes from the extension and not from a
    // missing lock.
    dir.WriteFile("Other.stvlock", "bo");
    const FSCatalogInfo info;
    const auto locked = RowOf({"84"}, info, dir.path(), "Edit.stvproj");
    // Compared as a value, so the column must hold a UTF16String and not a narrow string.
    EXPECT_EQ(locked.at("84"), any_value_t(UTF16String(u"Locked by ana@edit-1")));
    EXPECT_EQ(TextOf(RowOf({"84"}, info, dir.path(), "Free.stvproj"), "84"), "");
    EXPECT_EQ(TextOf(RowOf({"84"}, info, dir.path(), "Other.txt"), "84"), "");
    // The extension in any ASCII letter case; only as the whole extension.
    dir.WriteFile("Cut.STVPROJ");
    // Gives the base name Cut a lock, so the two names below that stay empty do so because of
    // their extension: one ends in .bak, the other has no dot.
    dir.WriteFile("Cut.stvlock", "cy");
    dir.WriteFile("Cut.stvproj.bak");
    dir.WriteFile("Cutstvproj");
    EXPECT_EQ(RowOf({"84"}, info, dir.path(), "Cut.STVPROJ").at("84"),
              any_value_t(UTF16String(u"Locked by cy")));
    EXPECT_EQ(TextOf(RowOf({"84"}, info, dir.path(), "Cut.stvproj.bak"), "84"), "");
    EXPECT_EQ(TextOf(RowOf({"84"}, info, dir.path(), "Cutstvproj"), "84"), "");
}

}  // namespace

namespace {

// Four threads build rows while this one switches the setting. A row may show either text,
// depending on when it reads the setting, but never a mixture or anything else.
TEST(CatalogInfoRowConcurrencyTest, RowsBuiltWhileTheDisplayNameSettingChangesShowOneOfItsTexts) {
    DebugDatabase::Reset();
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> builders;
    for (int t = 0; t < 4; ++t) {
        builders.emplace_back([&] {
            // A builder may run before the first SetEntry; it then shows the default text, which
            // is also one of the two allowed.
            while (!stop.load()) {
                const auto name =
                    TextOf(RowOf({"Name"}, FSCatalogInfo{}, "/m", kInvalidName), "Name");
                // Mismatches are only counted here, and the total is checked once the threads have
                // ended.
                if (name != kInvalidName && name != kInvalidNameShown) ++wrong;
            }
        });
    }
    // The last value of i is 199, which is odd, so the setting ends as "true", as the final check
    // needs.
    for (int i = 0; i < 200; ++i)
        DebugDatabase::SetEntry(Vyr::kUseFileSystemDisplayNameKey, i % 2 ? "true" : "false");
    // The builders loop until they see this, so it must be set before the joins or they would wait
    // forever.
    stop = true;
    // The threads use stop and wrong by reference, so they must end before the count is read and
    // before the test returns.
    for (auto& builder : builders) builder.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(TextOf(RowOf({"Name"}, FSCatalogInfo{}, "/m", kInvalidName), "Name"),
              kInvalidNameShown)
        << "the last setting, true, holds once the changes stop";
    DebugDatabase::Reset();
}

}  // namespace
