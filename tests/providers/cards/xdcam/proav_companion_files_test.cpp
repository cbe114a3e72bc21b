/*
 * Does for the PROAV layout what the classic tests do for theirs: it builds a disc, writes
 * PROAV/INDEX.XML and compares a clip's ExtraPath with an exact list. The disc's files come first,
 * then those that the matching clip element of the clipTable names inside the clip's folder below
 * CLPR. Unlike on a classic disc, the clip table decides only about the clip's own files, so an
 * unusable one still leaves those of the disc. Most tests call the collector directly with fresh
 * readings, the others list through the provider, and the last one compares the two.
 */
#include "providers/cards/xdcam/proav_companion_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "providers/cards/xdcam/provider_xdcam.h"
#include "tests/support/content_rows.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"

namespace {

using Vyr::ProviderValue;
using vyrtest::ExtraPathsOf;
using vyrtest::TempDir;

// Puts the clips inside a clipTable, the only place where clip elements count. The cases about a
// broken or missing table write their own text instead.
std::string IndexXML(const std::string& clips) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<indexFile xmlns=\"urn:schemas-proDisc:index\" version=\"1.00\">\n"
           "<clipTable path=\"/PROAV/CLPR/\">\n" +
           clips + "\n</clipTable>\n</indexFile>\n";
}

class ProavCompanionFilesTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        disc_ = vyrtest::MakeProavDisc(dir_, "disc");
        clip_ = vyrtest::AddProavClip(dir_, "disc", "C0001");
    }

    void WriteIndex(const std::string& clips) {
        dir_.WriteFile("disc/PROAV/INDEX.XML", IndexXML(clips));
    }

    // Takes the clip's metadata file, so a test can collect for clips other than the one of SetUp.
    // The readings are new for each call, so an index rewritten in a loop is seen at once.
    ProviderValue Collect(const std::string& clipFile) {
        ProviderValue row;
        {
            Vyr::XDCAMUtils::DiscListingReadings readings;
            Vyr::XDCAMUtils::CollectProavCompanionFiles(row, disc_, clipFile, readings);
        }
        return row;
    }

    // Plain joining of text, which keeps a trailing slash: Clpr("C0001/") is expected with that
    // slash when a clip element names no file.
    std::string Clpr(const std::string& relative) const {
        return dir_ / ("disc/PROAV/CLPR/" + relative);
    }

    // What the smallest disc adds before the clip's own files.
    std::vector<std::string> DiscFiles() const {
        // General, EDTR and USERDATA do not exist on this disc and add nothing.
        return {dir_ / "disc/PROAV/DISCINFO.XML", dir_ / "disc/PROAV/DISCMETA.XML",
                dir_ / "disc/PROAV/INDEX.XML"};
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
    Vyr::ProviderXDCAM provider_;
    std::string disc_;
    std::string clip_;
};

TEST_F(ProavCompanionFilesTest, AFullDiscListsTheDiscFilesThenTheClipsOwn) {
    for (const char* file : {"General/Sony/Planning/P0001.XML", "General/.hidden",
                             "PROAV/INDEX.BUP", "PROAV/DISCINFO.BUP", "PROAV/EDTR/E0001E01.SMI",
                             "PROAV/EDTR/.DS_Store", "PROAV/USERDATA/U0001.BIN"})
        dir_.WriteFile(std::string("disc/") + file);
    for (const char* file : {"C0001C01.SMI", "C0001S01.MXF", "C0001S02.MXF", "C0001R01.BIM",
                             "C0001R02.BIM", "C0001A01.MXF", "C0001A02.MXF"})
        dir_.WriteFile(std::string("disc/PROAV/CLPR/C0001/") + file);
    // Of several subStream or rtmeta elements only the first counts, so C0001S02.MXF and
    // C0001R02.BIM are left out although they exist. Each audio file is taken, however.
    // C0001M02.XML is named but not written here, and it is not expected.
    WriteIndex(
        "<clip clipId=\"C0001\" file=\"C0001C01.SMI\" fps=\"59.94i\" dur=\"300\">\n"
        "  <video file=\"C0001V01.MXF\" type=\"DV25_411\"/>\n"
        "  <audio file=\"C0001A01.MXF\"/>\n"
        "  <subStream file=\"C0001S01.MXF\"/>\n"
        "  <audio file=\"C0001A02.MXF\"/>\n"
        "  <subStream file=\"C0001S02.MXF\"/>\n"
        "  <meta file=\"C0001M01.XML\" type=\"PD-Meta\"/>\n"
        "  <rtmeta file=\"C0001R01.BIM\"/>\n"
        "  <rtmeta file=\"C0001R02.BIM\"/>\n"
        "  <meta file=\"C0001M02.XML\" type=\"missing\"/>\n"
        "</clip>");

    const auto rows = provider_.GetContent(disc_, any_value_t(), {"ExtraPath"}, nullptr);
    const ProviderValue& row = rows.at(clip_);
    // The clip table has no say in the name, which remains that of the media file.
    EXPECT_EQ(row.at("Name").get<std::string>(), "C0001V01");
    // The clip's files follow a fixed order by kind, not the order of the index: the clip's own
    // file, subStream, rtmeta, meta, then audio. The video file is not among them. The hidden
    // files in General and EDTR are missing as well.
    const std::vector<std::string> expected = {
        dir_ / "disc/General/Sony/Planning/P0001.XML",
        dir_ / "disc/PROAV/DISCINFO.BUP",
        dir_ / "disc/PROAV/DISCINFO.XML",
        dir_ / "disc/PROAV/INDEX.BUP",
        dir_ / "disc/PROAV/DISCMETA.XML",
        dir_ / "disc/PROAV/INDEX.XML",
        dir_ / "disc/PROAV/EDTR/E0001E01.SMI",
        dir_ / "disc/PROAV/USERDATA/U0001.BIN",
        Clpr("C0001/C0001C01.SMI"),
        Clpr("C0001/C0001S01.MXF"),
        Clpr("C0001/C0001R01.BIM"),
        Clpr("C0001/C0001M01.XML"),
        Clpr("C0001/C0001A01.MXF"),
        Clpr("C0001/C0001A02.MXF"),
    };
    EXPECT_EQ(ExtraPathsOf(row), expected);
}

// General holds only an empty folder and EDTR only a hidden file; both count as empty and are
// listed as folders, without General/Empty. USERDATA does not exist and adds nothing.
TEST_F(ProavCompanionFilesTest, AnEmptyFolderStandsForItselfAndAMissingOneForNothing) {
    dir_.MakeDir("disc/General");
    dir_.MakeDir("disc/General/Empty");
    dir_.MakeDir("disc/PROAV/EDTR");
    dir_.WriteFile("disc/PROAV/EDTR/.hidden");
    WriteIndex("");
    const std::vector<std::string> expected = {
        dir_ / "disc/General", dir_ / "disc/PROAV/DISCINFO.XML", dir_ / "disc/PROAV/DISCMETA.XML",
        dir_ / "disc/PROAV/INDEX.XML", dir_ / "disc/PROAV/EDTR"};
    EXPECT_EQ(ExtraPathsOf(Collect(clip_)), expected);
}

// A clip element matches when its clipId occurs in the path of the clip file, with the same letter
// case, and the first match wins. "C000" occurs in ".../C0001/C0001M01.XML", so it hides the exact
// entry behind it, and an empty clipId matches every clip. Files are then looked up as
// CLPR/clipId/file, regardless of letter case.
TEST_F(ProavCompanionFilesTest, TheClipTableNamesFilesOfTheClipsFolder) {
    vyrtest::AddProavClip(dir_, "disc", "C0002");
    dir_.WriteFile("disc/PROAV/CLPR/C0001/C0001C01.SMI");
    // This and the next file make the loose matches visible: without them a wrong-looking but
    // intended match would add nothing and look like no match.
    dir_.WriteFile("disc/PROAV/CLPR/X.SMI");
    dir_.WriteFile("disc/PROAV/CLPR/C000/C000C01.SMI");
    dir_.WriteFile("disc/PROAV/outside.txt");
    // Both outside files lie exactly where the climbing cases lead. From CLPR/C0001,
    // "../../../../outside.txt" goes up through CLPR, PROAV and the disc to this file, so its
    // absence from the list shows that the path was refused and not merely missing.
    dir_.WriteFile("outside.txt");
    // A clip without a file attribute adds its folder once for itself and once more for a meta
    // without one, hence the same path twice.
    const struct {
        const char* name;
        std::string clips;
        std::vector<std::string> added;
    } cases[] = {
        {"the matching clip",
         "<clip clipId=\"C0002\" file=\"C0002V01.MXF\"/>"
         "<clip clipId=\"C0001\" file=\"C0001C01.SMI\"/>",
         {Clpr("C0001/C0001C01.SMI")}},
        {"a clip without file: its folder",
         "<clip clipId=\"C0001\"><meta/></clip>",
         {Clpr("C0001/"), Clpr("C0001/")}},
        {"an empty clipId first matches every clip",
         "<clip clipId=\"\" file=\"X.SMI\"/><clip clipId=\"C0001\" file=\"C0001C01.SMI\"/>",
         {Clpr("X.SMI")}},
        // Regression: CLPR itself was a companion, so copying the item
        // copied every clip of the disc.
        {"regression: an empty clipId and no file add no clip folder",
         "<clip clipId=\"\"><meta/><audio file=\"\"/></clip>",
         {}},
        {"regression: a clipId of dots and separators and no file add no clip folder",
         "<clip clipId=\"./\"><meta file=\".\"/><audio file=\"/\"/></clip>",
         {}},
        {"a clipId inside the path", "<clip clipId=\"C000\" file=\"x\"/>", {}},
        {"a clipId inside a longer one matches when it comes first",
         "<clip clipId=\"C000\" file=\"C000C01.SMI\"/>"
         "<clip clipId=\"C0001\" file=\"C0001C01.SMI\"/>",
         {Clpr("C000/C000C01.SMI")}},
        {"no clip for this clip file", "<clip clipId=\"C0002\" file=\"C0002V01.MXF\"/>", {}},
        {"a file in other letter case",
         "<clip clipId=\"C0001\" file=\"c0001c01.smi\"/>",
         {Clpr("C0001/C0001C01.SMI")}},
        {"a clipId in other letter case", "<clip clipId=\"c0001\" file=\"C0001C01.SMI\"/>", {}},
        // A hostile clip table must not reach files outside the disc.
        {"a clipId climbing out", "<clip clipId=\"..\" file=\"outside.txt\"/>", {}},
        {"a clipId climbing out of the disc",
         "<clip clipId=\"C0001/../../../..\" file=\"outside.txt\"/>",
         {}},
        {"a file climbing out",
         "<clip clipId=\"C0001\" file=\"../../../../outside.txt\"><audio file=\"../../C0001/"
         "C0001C01.SMI\"/></clip>",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIndex(c.clips);
        std::vector<std::string> expected = DiscFiles();
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(ExtraPathsOf(Collect(clip_)), expected);
    }
}

// The cut-short index and the one without a clipTable both name C0001V01.MXF, which exists on the
// disc. Reading such a clip all the same would add a path and fail the comparison.
TEST_F(ProavCompanionFilesTest, AnUnusableClipTableLeavesTheDiscFiles) {
    const struct {
        const char* name;
        std::string index;
    } cases[] = {
        {"not XML", "<<<"},
        {"cut short", "<indexFile><clipTable><clip clipId=\"C0001\" file=\"C0001V01.MXF\">"},
        {"an empty document element", "<indexFile/>"},
        {"no clipTable", "<indexFile><clip clipId=\"C0001\" file=\"C0001V01.MXF\"/></indexFile>"},
        {"an external entity",
         "<!DOCTYPE i [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><indexFile><clipTable>"
         "<clip clipId=\"C0001\" file=\"&e;\"/></clipTable></indexFile>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.WriteFile("disc/PROAV/INDEX.XML", c.index);
        const auto rows = provider_.GetContent(disc_, any_value_t(), {"ExtraPath"}, nullptr);
        EXPECT_EQ(ExtraPathsOf(rows.at(clip_)), DiscFiles());
    }
    // INDEX.XML is itself one of the disc's files, so once removed it also disappears from the
    // list.
    std::filesystem::remove(dir_ / "disc/PROAV/INDEX.XML");
    EXPECT_EQ(ExtraPathsOf(Collect(clip_)),
              (std::vector<std::string>{dir_ / "disc/PROAV/DISCINFO.XML",
                                        dir_ / "disc/PROAV/DISCMETA.XML"}));
}

// One listing reads the disc's files and its clip table once for all its
// clips: every clip must get what a collection of its own gives, and the
// next listing must see the disc as it is then.
TEST_F(ProavCompanionFilesTest, AListingSharesItsDiscReadingsAndTheNextReadsAfresh) {
    const std::string second = vyrtest::AddProavClip(dir_, "disc", "C0002");
    dir_.WriteFile("disc/PROAV/CLPR/C0001/C0001C01.SMI");
    dir_.WriteFile("disc/PROAV/CLPR/C0002/C0002C01.SMI");
    dir_.WriteFile("disc/PROAV/EDTR/E0001E01.SMI");
    // Again in the opposite order of the clips, so that matching by position would be noticed.
    WriteIndex(
        "<clip clipId=\"C0002\" file=\"C0002C01.SMI\"/>"
        "<clip clipId=\"C0001\" file=\"C0001C01.SMI\"/>");
    const auto rows = provider_.GetContent(disc_, any_value_t(), {"ExtraPath"}, nullptr);
    for (const std::string& clip : {clip_, second}) {
        SCOPED_TRACE(clip);
        EXPECT_EQ(ExtraPathsOf(rows.at(clip)), ExtraPathsOf(Collect(clip)));
    }
    EXPECT_EQ(ExtraPathsOf(rows.at(second)).back(), Clpr("C0002/C0002C01.SMI"));

    // The second clip loses its entry, and EDTR loses its only file but stays as a folder.
    WriteIndex("<clip clipId=\"C0001\" file=\"C0001C01.SMI\"/>");
    std::filesystem::remove(dir_ / "disc/PROAV/EDTR/E0001E01.SMI");
    const auto again = provider_.GetContent(disc_, any_value_t(), {"ExtraPath"}, nullptr);
    std::vector<std::string> expected = DiscFiles();
    // The emptied folder now stands for itself. The second clip still gets the disc's files, just
    // none of its own.
    expected.push_back(dir_ / "disc/PROAV/EDTR");
    EXPECT_EQ(ExtraPathsOf(again.at(second)), expected);
}

}  // namespace
