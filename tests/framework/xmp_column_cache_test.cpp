/*
 * Checks that XMP columns are served from a cache that reads each path once and then answers from
 * the stored field map. A hook on the XMP layer counts file opens per path, and the tests compare
 * that count with the values handed out. A cache is made from the set of fields to read and an
 * empty entry map; the first request for a path fills its entry, and later requests for other
 * rows, or after the file has changed, reuse it.
 */
#include "framework/xmp_column_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/xmp/xmp_testing.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using namespace Vyr;
using namespace Vyr::XMPSupport;

// The catalogue's eight XMP rows.
FieldBitSet CatalogueFields() {
    return ParseFields({"description", "tapeName", "altTapeName", "startTimecode", "altTimecode",
                        "scene", "shotName", "logComment"});
}

class XMPColumnCacheTest : public ::testing::Test {
  protected:
    // Installs the counting hook before a test makes its first request. The members are already
    // constructed when this body runs, so the hook can use reads_ at once.
    XMPColumnCacheTest() {
        XMPTesting::SetReadHook(
            [this](std::string_view op, std::string_view path, std::string_view) {
                // Counts opens and ignores the other operations, so one load counts as one read
                // however many steps it takes.
                if (op == "OpenFile") ++reads_[std::string(path)];
            });
        clip_ = dir_.WriteFile(
            "clip.mov", vyrtest::XMPPacket("<xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\"/>",
                                           "xmpDM:tapeName=\"T1\" xmpDM:scene=\"S4\" "
                                           "xmpDM:shotName=\"Shot\" xmpDM:logComment=\"log\""));
        plain_ = dir_.WriteFile("plain.mov", "no metadata");
    }
    // The hook holds a pointer to this fixture, so it must be removed before the fixture goes
    // away.
    ~XMPColumnCacheTest() override { XMPTesting::SetReadHook({}); }

    // A path that was never opened gives 0, because the map lookup creates a zero entry.
    int Reads(const std::string& path) { return reads_[path]; }

    vyrtest::XercesSession xerces_;
    vyrtest::TempDir dir_;
    std::string clip_;
    std::string plain_;
    std::map<std::string, int> reads_;
};

TEST_F(XMPColumnCacheTest, SixColumnsOfOneFileReadItOnce) {
    XMPColumnCache cache{CatalogueFields(), {}};
    struct Case {
        int row;
        const char* text;
    };
    // The packet sets neither altTapeName nor altTimecode, yet both answer true with empty text:
    // once a file has XMP, a requested field without a value still counts as answered.
    for (const Case& c :
         {Case{kTapeName, "T1"}, Case{kAltTapeName, ""}, Case{kStartTimecode, "01:00:00:00"},
          Case{kAltTimecode, ""}, Case{kScene, "S4"}, Case{kLogComment, "log"}}) {
        std::string text;
        EXPECT_TRUE(GetXMPColumnString(cache, clip_, c.row, text)) << c.row;
        EXPECT_EQ(text, c.text) << c.row;
    }
    EXPECT_EQ(Reads(clip_), 1);
    EXPECT_EQ(cache.entries.size(), 1u);
}

TEST_F(XMPColumnCacheTest, RowOutsideTheFieldSetAnswersFalseWithoutASecondRead) {
    XMPColumnCache cache{CatalogueFields(), {}};
    std::string text;
    EXPECT_TRUE(GetXMPColumnString(cache, clip_, kScene, text));
    text = "kept";
    // kCreator is not among the fields the cache was made for. That answers false without touching
    // the text and does not trigger another load.
    EXPECT_FALSE(GetXMPColumnString(cache, clip_, kCreator, text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(Reads(clip_), 1);
}

TEST_F(XMPColumnCacheTest, FileWithoutXMPAnswersFalseForEveryRowAndIsReadOnce) {
    XMPColumnCache cache{CatalogueFields(), {}};
    // Goes through rows 0 to 78, the whole table, so the rows in the field set are refused too
    // when the file has no XMP.
    for (int row = 0; row < 79; ++row) {
        std::string text = "kept";
        EXPECT_FALSE(GetXMPColumnString(cache, plain_, row, text)) << row;
        EXPECT_EQ(text, "kept");
        any_value_t value = std::string("kept");
        EXPECT_FALSE(GetXMPColumnValue(cache, plain_, row, value)) << row;
    }
    EXPECT_EQ(Reads(plain_), 1);
    ASSERT_EQ(cache.entries.count(plain_), 1u);
    // The empty map is what records that the file was read and had nothing, which spares a new
    // read for each row.
    EXPECT_TRUE(cache.entries[plain_].empty());
}

TEST_F(XMPColumnCacheTest, ValueThatIsNoStringAnswersFalseAndLeavesTheText) {
    XMPColumnCache cache{CatalogueFields(), {}};
    // Planting the entry by hand skips the load, so types can be tested that the string getter
    // must refuse: a number and an empty value.
    cache.entries["/kept"] = {{"scene", any_value_t(42)}, {"tapeName", any_value_t()}};
    std::string text = "kept";
    EXPECT_FALSE(GetXMPColumnString(cache, "/kept", kScene, text));
    EXPECT_FALSE(GetXMPColumnString(cache, "/kept", kTapeName, text));
    EXPECT_EQ(text, "kept");
    any_value_t value;
    EXPECT_TRUE(GetXMPColumnValue(cache, "/kept", kScene, value));
    EXPECT_EQ(value, any_value_t(42));
    EXPECT_EQ(Reads("/kept"), 0) << "a kept entry is never read again";
}

TEST_F(XMPColumnCacheTest, CachedFieldsAreCopiedOutAndNeverRefreshed) {
    XMPColumnCache cache{CatalogueFields(), {}};
    ProviderValue first;
    GetCachedXMPFields(cache, clip_, first);
    // The packet sets five of the eight fields, and the map still holds eight, so fields without a
    // value are stored too.
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(first["scene"], any_value_t(std::string("S4")));
    dir_.WriteFile("clip.mov", vyrtest::XMPPacket("", "xmpDM:scene=\"changed\""));
    // The stale key must be gone afterwards: the result replaces the map handed in and is not
    // merged into it.
    ProviderValue second = {{"stale", any_value_t(1)}};
    GetCachedXMPFields(cache, clip_, second);
    EXPECT_EQ(second, first);
    // Here the output is the cached entry itself. Clearing the output before copying would wipe
    // the source.
    GetCachedXMPFields(cache, clip_, cache.entries[clip_]);
    EXPECT_EQ(cache.entries[clip_], first) << "the kept map handed in as out stays whole";
    EXPECT_EQ(Reads(clip_), 1);
}

TEST_F(XMPColumnCacheTest, PathsThatDifferInCaseAreDifferentEntries) {
    XMPColumnCache cache{CatalogueFields(), {}};
    ProviderValue fields;
    GetCachedXMPFields(cache, clip_, fields);
    // The cache compares paths by exact text, so the upper-case spelling gets its own entry and
    // its own read, whether or not the file system finds a file there.
    const std::string upper = dir_.path() + "/CLIP.MOV";
    GetCachedXMPFields(cache, upper, fields);
    EXPECT_EQ(cache.entries.size(), 2u);
    EXPECT_EQ(Reads(upper), 1);
}

TEST_F(XMPColumnCacheTest, ColumnValueOfAnyTypeThroughTheCache) {
    XMPColumnCache cache{ParseFields({"shotName", "identifier", "frameCount"}), {}};
    any_value_t value;
    EXPECT_TRUE(GetXMPColumnValue(cache, clip_, kShotName, value));
    EXPECT_EQ(value, any_value_t(std::string("Shot")));
    EXPECT_TRUE(GetXMPColumnValue(cache, clip_, kIdentifier, value)) << "the empty text is a value";
    EXPECT_EQ(value, any_value_t(std::string()));
    EXPECT_TRUE(GetXMPColumnValue(cache, clip_, kFrameCount, value));
    // The packet gives no frame count, and the value is still a string, made of just the separator
    // and its spaces.
    EXPECT_EQ(value, any_value_t(std::string(" @ ")));
    EXPECT_FALSE(GetXMPColumnValue(cache, clip_, kScene, value));
    EXPECT_EQ(Reads(clip_), 1);
}

TEST_F(XMPColumnCacheTest, RowOutsideTheTableAnswersFalseInsteadOfReadingPastIt) {
    XMPColumnCache cache{CatalogueFields(), {}};
    std::string text = "kept";
    any_value_t value;
    // One below the first row, one past the last and far beyond: the row is checked against the
    // table before use.
    for (int row : {-1, 79, 1000}) {
        EXPECT_FALSE(GetXMPColumnString(cache, clip_, row, text)) << row;
        EXPECT_FALSE(GetXMPColumnValue(cache, clip_, row, value)) << row;
    }
    EXPECT_EQ(text, "kept");
}

}  // namespace
