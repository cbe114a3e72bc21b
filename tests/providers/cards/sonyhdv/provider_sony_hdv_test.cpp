/*
 * Tests the Sony HDV card provider and the file name helpers beneath it. Name tests run on plain
 * strings: which names count as recordings, and how clips that share a number are told apart.
 * Provider tests build a card with its recordings in VIDEO/HVR below "root", pass that root to the
 * provider, and check the score, rows, columns and thumbnails. Rows are keyed by the bare file
 * name of the recording and not by its path, and the thumbnail call takes the same key.
 */
#include "providers/cards/sonyhdv/provider_sony_hdv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/xmp_cross_reference.h"
#include "providers/cards/sonyhdv/hdv_clip_list.h"
#include "providers/cards/sonyhdv/hdv_clip_names.h"
#include "tests/support/card_provider_checks.h"
#include "tests/support/idle_request.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;
using Vyr::ProviderSonyHDV;
using vyrtest::TempDir;
namespace HDV = Vyr::SonyHDVUtils;

// A recording name of clip `number` (four digits) taken at `time` (six).
std::string Recording(const std::string& number, const std::string& time,
                      const std::string& extension = "M2T") {
    // Recording("0001", "101500") gives 00_0001_2026-12-31_101500.M2T. The date is fixed, so names
    // with the same number sort by time.
    return "00_" + number + "_2026-12-31_" + time + "." + extension;
}

// Returns a marker for a missing column, so that a row without XMP data can be checked for the
// absence of its frame rate.
std::string Text(const Provider::Value_t& row, const std::string& field) {
    const auto it = row.find(field);
    return it == row.end() ? "<absent>" : it->second.get<std::string>();
}

TEST(HDVClipNamesTest, RecordingAndFolderTests) {
    struct Case {
        std::string name;
        bool recording;      // DV admitted
        bool recordingNoDV;  // DV not admitted
        bool folder;
    };
    // The pattern is two digits, "_", four digits, "_", a date with hyphens, "_", six digits, then
    // a dot and an upper-case extension. A wrong separator, a letter among the digits, a seventh
    // time digit or a longer extension is enough to refuse a name. IDX and XMP files may lie in
    // the folder but are not recordings themselves.
    const Case cases[] = {
        {"00_0001_2026-12-31_101500.M2T", true, true, true},
        {"99_9999_2026-12-31_235959.AVI", true, true, true},
        {"00_0001_2026-12-31_101500.DV", true, false, true},
        {"00_0001_2026-12-31_101500.IDX", false, false, true},
        {"00_0001_2026-12-31_101500.XMP", false, false, true},
        {"00_0001_2026-12-31_101500.m2t", false, false, false},
        {"00_0001_2026-12-31_101500.MOV", false, false, false},
        {"00_0001_2026-12-31_101500.D", false, false, false},
        {"00_0001_2026-12-31_101500.M2TS", false, false, false},
        {"0A_0001_2026-12-31_101500.M2T", false, false, false},
        {"00-0001_2026-12-31_101500.M2T", false, false, false},
        {"00_0001_2026_12_31_101500.M2T", false, false, false},
        {"00_0001_2026-12-31_101500_M2T", false, false, false},
        {"00_0001_2026-12-31_1015000.M2T", false, false, false},
        {"TRACKS.DAT", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UTF16String name = UTF8to16(c.name);
        // The second argument selects the looser folder test and the third admits DV files as
        // recordings. With the folder test on, DV passes either way, so both calls below expect
        // the same answer.
        EXPECT_EQ(HDV::IsHDVClipFileName(name, false, true), c.recording);
        EXPECT_EQ(HDV::IsHDVClipFileName(name, false, false), c.recordingNoDV);
        EXPECT_EQ(HDV::IsHDVClipFileName(name, true, false), c.folder);
        EXPECT_EQ(HDV::IsHDVClipFileName(name, true, true), c.folder);
    }
    // The clip number is the second group of the name and keeps its leading zeros.
    EXPECT_EQ(HDV::ClipNumberOf(u"00_0042_2026-12-31_101500.M2T"), "0042");
    EXPECT_TRUE(HDV::IsDVImportable()) << "the stand-in host imports DV files";
}

TEST(HDVClipNamesTest, RowNamesCountRunPositions) {
    struct Case {
        const char* name;
        std::vector<std::string> numbers;
        std::vector<std::string> names;
    };
    // A number that occurs once is shown as it is. In a run of equal neighbours each one gets its
    // position counted from 1, so the second 0002 in {0001, 0002, 0002, 0003} becomes 0002-02, and
    // the number after the run is plain again.
    const Case cases[] = {
        {"numbers that occur once", {"0001", "0002"}, {"0001", "0002"}},
        {"a run of three", {"0001", "0001", "0001"}, {"0001-01", "0001-02", "0001-03"}},
        {"a run between single ones",
         {"0001", "0002", "0002", "0003"},
         {"0001", "0002-01", "0002-02", "0003"}},
        {"a run at the end", {"0001", "0002", "0002"}, {"0001", "0002-01", "0002-02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            names.push_back(HDV::MakeClipDisplayName(c.numbers, i));
        EXPECT_EQ(names, c.names);
    }
    // The position is padded to two digits but not cut to them: index 8 gives -09 and index 99
    // gives -100.
    const std::vector<std::string> long_run(101, "0007");
    EXPECT_EQ(HDV::MakeClipDisplayName(long_run, 99), "0007-100");
    EXPECT_EQ(HDV::MakeClipDisplayName(long_run, 8), "0007-09");
}

class ProviderSonyHDVTest : public vyrtest::PlatformTest {
  protected:
    // Without a name this is the HVR folder itself with a trailing slash, which is the form
    // MakeDir() gets.
    std::string Hvr(const std::string& name = "") { return "root/VIDEO/HVR/" + name; }
    // Passes the card's root and not the HVR folder, so the provider has to find VIDEO/HVR by
    // itself.
    Provider::ContentMap List(const std::set<std::string>& fields,
                              Vyr::ProviderRequest* request = nullptr) {
        return hdv_.GetContent(dir_ / "root", {}, fields, request);
    }
    std::vector<std::string> Keys(const Provider::ContentMap& content) {
        std::vector<std::string> keys;
        for (const auto& [key, row] : content) keys.push_back(key);
        return keys;
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
    ProviderSonyHDV hdv_;
};

TEST_F(ProviderSonyHDVTest, ScoresTheRecordingFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;  // below root/; "/" ends a folder
        int score;
    };
    // An HVR folder scores 100 even when empty and drops to 40 once it holds a file whose name
    // fails the folder test. A hidden file or a sub-folder does not lower the score. Without
    // VIDEO/HVR as real folders the score is 0, while the letter case of the folder names does not
    // matter.
    const Case cases[] = {
        {"an empty HVR folder", {"VIDEO/HVR/"}, 100},
        {"recordings and their companions",
         {"VIDEO/HVR/" + Recording("0001", "101500"),
          "VIDEO/HVR/" + Recording("0001", "101500", "IDX"),
          "VIDEO/HVR/" + Recording("0001", "101500", "XMP"),
          "VIDEO/HVR/" + Recording("0002", "101600", "DV"), "VIDEO/HVR/.DS_Store",
          "VIDEO/HVR/SUB/"},
         100},
        {"one foreign file",
         {"VIDEO/HVR/" + Recording("0001", "101500"), "VIDEO/HVR/notes.txt"},
         40},
        {"TRACKS.DAT is foreign to the name test",
         {"VIDEO/HVR/" + Recording("0001", "101500"), "VIDEO/HVR/TRACKS.DAT"},
         40},
        {"folders in other letter case", {"video/hvr/"}, 100},
        {"no HVR folder", {"VIDEO/"}, 0},
        {"HVR is a file", {"VIDEO/HVR"}, 0},
        {"no VIDEO folder", {"HVR/"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate card for each case, so that a foreign file from one case cannot lower the
        // next score.
        TempDir dir;
        dir.MakeDir("root");
        for (const std::string& entry : c.entries)
            entry.back() == '/' ? dir.MakeDir("root/" + entry) : dir.WriteFile("root/" + entry);
        Vyr::DirectoryContents contents(UTF8to16(dir / "root"));
        EXPECT_EQ(hdv_.CanProvideFor(dir / "root", {}, contents, {}), c.score);
    }
    // The contents object is built for a folder that does not exist, and the score must still be a
    // plain 0.
    Vyr::DirectoryContents missing(UTF8to16(dir_ / "missing"));
    EXPECT_EQ(hdv_.CanProvideFor(dir_ / "missing", {}, missing, {}), 0);
}

TEST_F(ProviderSonyHDVTest, ListsRecordingsNamedByClipNumberWithTheirCompanions) {
    // Two recordings share number 0001 and so form a run, while 0002 stands alone. The three also
    // cover the extensions M2T, AVI and DV.
    const std::string a1 = Recording("0001", "101500"), a2 = Recording("0001", "102000", "AVI");
    const std::string b = Recording("0002", "103000", "DV");
    // Written out of order, so that the sorted keys below cannot simply mirror the order of
    // creation.
    for (const std::string& name : {a2, a1, b}) dir_.WriteFile(Hvr(name), "media");
    dir_.WriteFile(Hvr(Recording("0001", "101500", "IDX")));
    dir_.WriteFile(Hvr(Recording("0001", "102000", "XMP")),
                   vyrtest::XMPPacket("<xmpDM:videoFrameRate>25</xmpDM:videoFrameRate>"));
    // An IDX file without its recording must not create a row for clip 0003.
    dir_.WriteFile(Hvr(Recording("0003", "104000", "IDX")));
    dir_.WriteFile(Hvr("notes.txt"));
    // The dot is put before the whole name, which makes a hidden recording that must not be
    // listed.
    dir_.WriteFile(Hvr(".") + Recording("0004", "105000"));

    const Provider::ContentMap content = List({"Name", "videoFrameRate"});
    EXPECT_EQ(Keys(content), (std::vector<std::string>{a1, a2, b}));
    struct Row {
        std::string key, name, frameRate;  // no XMP: no frame rate column
        std::vector<std::string> extra;    // below the HVR folder
    };
    // No TRACKS.DAT was recorded: the list names only files that exist.
    const Row rows[] = {
        {a1, "0001-01", "<absent>", {Recording("0001", "101500", "IDX")}},
        {a2,
         "0001-02",
         "25",
         {Recording("0001", "101500", "IDX"), Recording("0001", "102000", "XMP")}},
        {b, "0002", "<absent>", {}},
    };
    // The IDX file of 101500 is listed under both recordings of clip 0001, but the XMP file of
    // 102000 belongs to that recording alone and also supplies its frame rate.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const Provider::Value_t& row = content.at(r.key);
        EXPECT_EQ(Text(row, "Name"), r.name);
        EXPECT_EQ(Text(row, "Path"), dir_ / Hvr(r.key));
        EXPECT_EQ(Text(row, "videoFrameRate"), r.frameRate);
        // Comparing the whole array checks order and completeness. ExtraPath is present although
        // the request did not name it, and for a recording without companions it is an empty
        // array.
        array_t extra;
        for (const std::string& file : r.extra) extra.emplace_back(dir_ / Hvr(file));
        EXPECT_EQ(row.at("ExtraPath"), any_value_t(extra));
    }
}

TEST_F(ProviderSonyHDVTest, FoldersInOtherLetterCaseListTheirNamesAsOnDisk) {
    // The recording keeps its upper-case extension, since m2t would not pass the name test; just
    // the folders and tracks.dat vary in case.
    const std::string name = Recording("0001", "101500");
    dir_.WriteFile("root/video/hvr/" + name);
    dir_.WriteFile("root/video/hvr/tracks.dat");
    const Provider::ContentMap content = List({"Name"});
    ASSERT_EQ(Keys(content), std::vector<std::string>{name});
    EXPECT_EQ(Text(content.at(name), "Path"), dir_ / "root/video/hvr/" + name);
    // The path must repeat tracks.dat as spelled on disk, not the TRACKS.DAT that the lookup is
    // for.
    EXPECT_EQ(content.at(name).at("ExtraPath"),
              any_value_t(array_t{dir_ / "root/video/hvr/tracks.dat"}));
}

TEST_F(ProviderSonyHDVTest, EmptyAndAbortedListings) {
    // The empty HVR folder exists here, so this checks a card without recordings. The aborted
    // request then runs with a valid recording in place, which leaves the abort as the reason for
    // its empty result.
    dir_.MakeDir(Hvr());
    EXPECT_TRUE(List({"Name"}).empty());
    dir_.WriteFile(Hvr(Recording("0001", "101500")));
    auto request = vyrtest::MakeAbortedRequest();
    EXPECT_TRUE(List({"Name"}, request.Get()).empty());
    EXPECT_TRUE(hdv_.GetContent(dir_ / "missing", {}, {"Name"}, nullptr).empty());
}

TEST_F(ProviderSonyHDVTest, ColumnsAndIdentity) {
    EXPECT_EQ(hdv_.GetFieldList(), Vyr::XMPSupport::AllFieldNames());
    EXPECT_EQ(hdv_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    const std::map<std::string, std::string> labels = hdv_.GetFieldLabelList();
    // A map yields its names in sorted order with capitals first, which is why CreateDate, Name
    // and Path come before duration.
    std::vector<std::string> names;
    for (const auto& [name, label] : labels) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"CreateDate", "Name", "Path", "duration",
                                               "startTimecode", "videoFrameRate", "videoFrameSize",
                                               "videoPixelAspectRatio"}));
    // The resource key spells startTimeCode with a capital C while the column is startTimecode, so
    // the two must not be made to match.
    EXPECT_EQ(labels.at("startTimecode"),
              "$$$/Stravo/Provider/XMPFilesMetadata/Column/startTimeCode=Start Timecode");
    EXPECT_EQ(hdv_.GetIdentification(), "com.vornic.Stravo.ProviderSonyHDV");
    EXPECT_EQ(hdv_.GetUIString(), "Sony HDV");
    EXPECT_FALSE(hdv_.ShouldCheckFilter());
    EXPECT_TRUE(hdv_.IsSelectable());
    // Creates the provider by its class name and compares identifiers, which shows that the name
    // leads to this provider.
    const auto made = vyrtest::MakeStandardProvider("ProviderSonyHDV");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetIdentification(), Vyr::ProviderSonyHDV::kIdentification);
}

TEST_F(ProviderSonyHDVTest, ThumbnailIsTheRecordingsIconAtMostSixteenHigh) {
    vyrtest::KpixLeakCheck leaks;
    const std::string key = Recording("0001", "101500");
    dir_.WriteFile(Hvr(key), "media");
    struct Case {
        const char* name;
        std::string key;
        unsigned width, height;
        int side;  // 0: no thumbnail
    };
    // The side is the smallest of width, height and 16: 10 by 256 gives 10, and 256 by 12 gives
    // 12. A zero height must give no thumbnail at all, as must a key whose recording is not on the
    // card, because the icon is taken from the file.
    const Case cases[] = {
        {"large request", key, 256, 256, 16},
        {"narrow request", key, 10, 256, 10},
        {"low request", key, 256, 12, 12},
        {"regression: a zero height draws no full-size icon", key, 64, 0, 0},
        {"a recording that is not there", Recording("0009", "101500"), 64, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is handed straight to the helper, so a null thumbnail is checked in the same
        // way as a drawn one and shows up as side 0.
        EXPECT_EQ(vyrtest::SquareThumbnailSide(
                      hdv_.GetThumbnail(dir_ / "root", c.key, {}, c.width, c.height, nullptr)),
                  c.side);
    }
}

}  // namespace
