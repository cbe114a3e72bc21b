/*
 * Drives the card provider through its public interface: the score it gives a folder, the rows and
 * columns it lists, and the thumbnail for a row. Tests write a card tree into a temporary folder,
 * ask the provider and compare the answer. A row's key is the path of the clip's metadata file,
 * while its Path column names the media file, so keys from WriteExClip can be used to look rows up
 * and to ask for thumbnails. One provider object serves all calls of a test, and listings must
 * still follow changes on disk.
 */
#include "providers/cards/xdcamex/provider_xdcamex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/xmp_cross_reference.h"
#include "tests/support/card_provider_checks.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/idle_request.h"
#include "tests/support/nrt_metadata.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using Vyr::Provider;
using Vyr::ProviderXDCAMEX;
using vyrtest::TempDir;
using vyrtest::WriteExClip;

// Returns a marker for a missing field, so that a failed comparison can tell a column that is
// absent from one that is there but blank. It suits text columns; ExtraPath holds an array and is
// read from the row directly.
std::string Text(const Provider::Value_t& row, const std::string& field) {
    const auto it = row.find(field);
    return it == row.end() ? "<absent>" : it->second.get<std::string>();
}

std::string Metadata(const std::string& body) {
    return vyrtest::XMPPacket(body);
}

// Clips with the same relation value count as pieces of one recording, of which one row is listed.
std::string Relation(const std::string& relation) {
    return "<dc:relation><rdf:Bag><rdf:li>" + relation + "</rdf:li></rdf:Bag></dc:relation>";
}

// Gives a fragment and not a packet, so it can be joined with other elements before Metadata wraps
// them all.
std::string ShotName(const std::string& name) {
    return "<xmpDM:shotName>" + name + "</xmpDM:shotName>";
}

// Keeps the provider, the parser session and the folder together for one test. Tests that go
// through a table of trees make a TempDir of their own for each case instead, and share just the
// provider.
class ProviderXDCAMEXTest : public vyrtest::PlatformTest {
  protected:
    Provider::ContentMap List(const std::string& card, const std::set<std::string>& fields,
                              Vyr::ProviderRequest* request = nullptr) {
        // The folder goes in as an absolute path, and so do the keys that come back. Without a
        // request the listing cannot be aborted; one test passes its own.
        return ex_.GetContent(dir_ / card, {}, fields, request);
    }
    // The listed keys, relative to the temporary folder.
    std::vector<std::string> Keys(const Provider::ContentMap& content) {
        std::vector<std::string> keys;
        // Drops the temporary folder and the separator after it. The order is that of the map, and
        // tests compare it with lists in path order.
        for (const auto& [key, row] : content) keys.push_back(key.substr(dir_.path().size() + 1));
        return keys;
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
    ProviderXDCAMEX ex_;
};

TEST_F(ProviderXDCAMEXTest, ScoresTheCardFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;  // below the card root; "/" ends a folder
        int score;
    };
    // Inside BPAV the index and the clip folder are required, in exactly this letter case. With
    // the take folder the score is 100, without it 40. The number of visible entries there must be
    // from three to six: two plus a hidden file give 0, six give 100 and seven give 0. Entries
    // beside BPAV do not count. A folder named "takr" counts as the third entry but not as the
    // take folder, hence 40.
    const Case cases[] = {
        {"index, clip folder and take folder",
         {"BPAV/MEDIAPRO.XML", "BPAV/CLPR/", "BPAV/TAKR/"},
         100},
        {"no take folder", {"BPAV/MEDIAPRO.XML", "BPAV/CLPR/", "BPAV/CUEUP.XML"}, 40},
        {"no index", {"BPAV/MEDIAPRO.BAK", "BPAV/CLPR/", "BPAV/TAKR/"}, 0},
        {"no clip folder", {"BPAV/MEDIAPRO.XML", "BPAV/GENERAL/", "BPAV/TAKR/"}, 0},
        {"only two visible entries", {"BPAV/MEDIAPRO.XML", "BPAV/CLPR/", "BPAV/.DS_Store"}, 0},
        {"six entries",
         {"BPAV/MEDIAPRO.XML", "BPAV/MEDIAPRO.BAK", "BPAV/CUEUP.XML", "BPAV/CLPR/", "BPAV/TAKR/",
          "BPAV/GENERAL/"},
         100},
        {"seven entries",
         {"BPAV/MEDIAPRO.XML", "BPAV/MEDIAPRO.BAK", "BPAV/CUEUP.XML", "BPAV/CLPR/", "BPAV/TAKR/",
          "BPAV/GENERAL/", "BPAV/notes.txt"},
         0},
        {"foreign entries beside the card folder",
         {"BPAV/MEDIAPRO.XML", "BPAV/CLPR/", "BPAV/TAKR/", "notes.txt", "Other/"},
         100},
        {"regression: a lower-cased copy is not claimed, as it lists no clip",
         {"bpav/mediapro.xml", "bpav/clpr/", "bpav/takr/"},
         0},
        {"a card folder in other letter case",
         {"Bpav/MEDIAPRO.XML", "Bpav/CLPR/", "Bpav/TAKR/"},
         0},
        {"an index in other letter case",
         {"BPAV/mediapro.xml", "BPAV/CLPR/", "BPAV/TAKR/", "BPAV/CUEUP.XML"},
         0},
        {"a clip folder in other letter case",
         {"BPAV/MEDIAPRO.XML", "BPAV/Clpr/", "BPAV/TAKR/"},
         0},
        {"a take folder in other letter case",
         {"BPAV/MEDIAPRO.XML", "BPAV/CLPR/", "BPAV/takr/"},
         40},
        {"a file named like the card folder", {"BPAV"}, 0},
        {"no card folder", {"MEDIAPRO.XML", "CLPR/", "TAKR/"}, 0},
        {"an empty folder", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, because entries left by an earlier one would change the
        // count and with it the score.
        TempDir dir;
        // Created explicitly for the case without entries, which would otherwise test a missing
        // folder and not an empty one.
        dir.MakeDir("card");
        // A trailing slash decides between a folder and a file. back() needs at least one
        // character, so an entry in the table may not be empty.
        for (const std::string& entry : c.entries)
            entry.back() == '/' ? dir.MakeDir("card/" + entry) : dir.WriteFile("card/" + entry);
        EXPECT_EQ(vyrtest::Score(ex_, dir / "card"), c.score);
    }
    // The paths from here on are no card folder at all: a missing one, a plain file and a relative
    // path. They have to score 0 and not raise an error.
    EXPECT_EQ(vyrtest::Score(ex_, dir_ / "missing"), 0);
    EXPECT_EQ(vyrtest::Score(ex_, dir_.WriteFile("file.txt")), 0);
    EXPECT_EQ(vyrtest::Score(ex_, "relative/card"), 0);
}

// Regression: the claim ignored letter case while the clip-file test needs
// the card's upper-case "M01", so a lower-cased copy was claimed at 100,
// listed nothing, and hid its folder from the directory provider.
TEST_F(ProviderXDCAMEXTest, RegressionALowerCasedCopyIsNotClaimedToListNothing) {
    struct Case {
        const char* name;
        std::string card;  // the card folder; its index, clip and take folders in the same case
        std::string clip;  // the clip's files below the clip folder, without extension
        int score;
        bool lists;
    };
    // The score and the listing are separate answers. The third case shows them apart: it scores 0
    // because of its folder names, yet lists its clip, since the clip's file still has the
    // upper-case M01.
    const Case cases[] = {
        {"a card as the camera writes it", "BPAV", "C0001/C0001", 100, true},
        {"a copy with every name lower-cased", "bpav", "c0001/c0001", 0, false},
        // Not claimed, so the directory provider shows it; asked for by name,
        // the card provider still finds its clips.
        {"a copy with lower-cased folders only", "bpav", "C0001/C0001", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The folder name sets the case of the index, clip and take folders, while the ending of
        // the clip path sets the case of the file names. The two are independent so that the third
        // case can mix them.
        const bool upper = c.card == "BPAV";
        const std::string card = "card/" + c.card + "/";
        const std::string clip = card + (upper ? "CLPR/" : "clpr/") + c.clip;
        // ends_with respects letter case. The second case writes
        // "card/bpav/clpr/c0001/c0001m01.xml" and the third "card/bpav/clpr/C0001/C0001M01.XML".
        dir.WriteFile(clip + (c.clip.ends_with("c0001") ? "m01.xml" : "M01.XML"));
        dir.WriteFile(clip + (c.clip.ends_with("c0001") ? ".mp4" : ".MP4"));
        dir.WriteFile(card + (upper ? "MEDIAPRO.XML" : "mediapro.xml"),
                      vyrtest::ExMediaProXML({vyrtest::ExClipMaterial("C0001", "U1")}));
        dir.MakeDir(card + (upper ? "TAKR" : "takr"));
        EXPECT_EQ(vyrtest::Score(ex_, dir / "card"), c.score);
        EXPECT_EQ(!ex_.GetContent(dir / "card", {}, {"Name"}, nullptr).empty(), c.lists);
    }
}

TEST_F(ProviderXDCAMEXTest, ListsOneRowPerClipWithItsMediaFile) {
    // The helper returns the path of the metadata file it wrote, which is the key of the clip's
    // row.
    const std::string c1 = WriteExClip(dir_, "card", "C0001");
    WriteExClip(dir_, "card", "C0002");
    const Provider::ContentMap content = List("card", {"Name", "Path"});
    // One row for each clip although several files lie in its folder: the companions and the media
    // file make no rows of their own.
    EXPECT_EQ(Keys(content), (std::vector<std::string>{"card/BPAV/CLPR/C0001/C0001M01.XML",
                                                       "card/BPAV/CLPR/C0002/C0002M01.XML"}));
    const Provider::Value_t& row = content.at(c1);
    EXPECT_EQ(Text(row, "Path"), dir_ / "card/BPAV/CLPR/C0001/C0001.MP4");
    EXPECT_EQ(Text(row, "Name"), "C0001");
    // Was not asked for, so the field is left out of the row altogether and not set to an empty
    // value.
    EXPECT_FALSE(row.contains("ExtraPath"));
}

// Cards as cameras write them hold no XMP: the columns come from each clip's
// M01.XML, with the start timecode of its first LtcChange.
TEST_F(ProviderXDCAMEXTest, TheClipsMetadataFileFillsTheColumns) {
    // 600 frames at 30 a second are 20 seconds, expected as "00:00:20:00". The timecode "55300201"
    // is read in pairs from the end: 01, 02, 30, and the frame pair 55 shows as 15, with
    // semicolons between them. "29.97p" loses its letter in the frame rate column.
    const std::string clip =
        WriteExClip(dir_, "card", "C0001",
                    vyrtest::NonRealTimeMetaXML({"29.97p", 600, "30", "55300201", 1440, 1080}));
    const Provider::ContentMap content =
        List("card", {"duration", "startTimecode", "Make", "Model", "SerialNumber",
                      "videoFrameRate", "videoFrameSize", "CreateDate"});
    const Provider::Value_t& row = content.at(clip);
    // Name is in the row although the fields above do not ask for it.
    EXPECT_EQ(Text(row, "Name"), "C0001");
    EXPECT_EQ(Text(row, "duration"), "00:00:20:00");
    EXPECT_EQ(Text(row, "startTimecode"), "01;02;30;15");
    EXPECT_EQ(Text(row, "Make"), "Sony");
    EXPECT_EQ(Text(row, "Model"), "PMW-EX1");
    EXPECT_EQ(Text(row, "SerialNumber"), "10452");
    EXPECT_EQ(Text(row, "videoFrameRate"), "29.97");
    EXPECT_EQ(Text(row, "videoFrameSize"), "1440 x 1080 pixel");
    EXPECT_EQ(Text(row, "CreateDate"), "2011-08-05T14:32:10+09:00");
}

TEST_F(ProviderXDCAMEXTest, ClipFileTestTable) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // below card/BPAV/CLPR/
        std::vector<std::string> keys;   // below card/BPAV/CLPR/
        std::string path;                // of the first row, below card/BPAV/CLPR/
    };
    // A metadata name needs an upper-case "M01" directly before its extension, and the extension
    // may be in either case. What stands before the last "M01" is the clip name: "M01AM01.XML"
    // gives "M01A" and so looks for "M01A.MP4", where a search for the first would leave no name.
    // That media file must lie in the same folder and be visible, or the clip is not listed. The
    // folder may be nested at any depth.
    const Case cases[] = {
        {"metadata file beside its media file",
         {"C1/C1M01.XML", "C1/C1.MP4"},
         {"C1/C1M01.XML"},
         "C1/C1.MP4"},
        {"a lower-case media extension is found; Path is its name on disk",
         {"C1/C1M01.XML", "C1/C1.mp4"},
         {"C1/C1M01.XML"},
         "C1/C1.mp4"},
        {"regression: a lower-case m01 does not mark a metadata name",
         {"C1/c1m01.xml", "C1/c1.MP4"},
         {},
         ""},
        {"a lower-case extension of the metadata name",
         {"C1/C1M01.xml", "C1/C1.MP4"},
         {"C1/C1M01.xml"},
         "C1/C1.MP4"},
        {"no media file", {"C1/C1M01.XML", "C1/C1R01.BIM"}, {}, ""},
        {"only the metadata file", {"C1/C1M01.XML"}, {}, ""},
        {"a hidden media file does not count", {"C1/C1M01.XML", "C1/.C1.MP4", "C1/x"}, {}, ""},
        {"a name without M01", {"C1/C1.XML", "C1/C1.MP4"}, {}, ""},
        {"a hidden metadata file", {"C1/.C1M01.XML", "C1/.C1.MP4", "C1/C1.MP4"}, {}, ""},
        {"the clip name ends at the last M01",
         {"M01A/M01AM01.XML", "M01A/M01A.MP4"},
         {"M01A/M01AM01.XML"},
         "M01A/M01A.MP4"},
        {"an XML file that is not the clip's metadata file",
         {"C1/C1M01.XML", "C1/C1M01X.XML", "C1/C1.MP4"},
         {"C1/C1M01.XML"},
         "C1/C1.MP4"},
        {"clip folders at any depth",
         {"a/b/C1/C1M01.XML", "a/b/C1/C1.MP4"},
         {"a/b/C1/C1M01.XML"},
         "a/b/C1/C1.MP4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, as files of an earlier one could supply the media file that a
        // later case leaves out.
        TempDir dir;
        for (const std::string& file : c.files) dir.WriteFile("card/BPAV/CLPR/" + file);
        const Provider::ContentMap content = ex_.GetContent(dir / "card", {}, {"Path"}, nullptr);
        std::vector<std::string> keys;
        for (const auto& [key, row] : content)
            keys.push_back(key.substr((dir / "card/BPAV/CLPR/").size()));
        EXPECT_EQ(keys, c.keys);
        // An empty listing has no first row, and begin() may not be dereferenced then. In such
        // cases the path of the table is not looked at.
        if (!content.empty()) {
            EXPECT_EQ(Text(content.begin()->second, "Path"), dir / "card/BPAV/CLPR/" + c.path);
        }
    }
}

TEST_F(ProviderXDCAMEXTest, ACardInOtherLetterCaseListsItsNamesAsOnDisk) {
    dir_.WriteFile("card/bpav/clpr/C1/C1M01.XML");
    dir_.WriteFile("card/bpav/clpr/C1/C1.mp4");
    dir_.WriteFile("card/bpav/mediapro.xml",
                   vyrtest::ExMediaProXML({vyrtest::ExClipMaterial("C1", "U1")}));
    const Provider::ContentMap content = List("card", {"Path", "ExtraPath"});
    // Also guards the next line, which takes the first row without checking that there is one.
    ASSERT_EQ(Keys(content), std::vector<std::string>{"card/bpav/clpr/C1/C1M01.XML"});
    const Provider::Value_t& row = content.begin()->second;
    EXPECT_EQ(Text(row, "Path"), dir_ / "card/bpav/clpr/C1/C1.mp4");
    // Short because nothing else was written: no other companions, no backup, no take folder. The
    // media file is missing from it as it is already the Path. The index keeps its lower-case
    // name.
    const array_t expected = {dir_ / "card/bpav/clpr/C1/C1M01.XML",
                              dir_ / "card/bpav/mediapro.xml"};
    EXPECT_EQ(row.at("ExtraPath"), any_value_t(expected));
}

TEST_F(ProviderXDCAMEXTest, ACardWithoutClipsListsEmpty) {
    // This card has no clip folder at all, and the path two lines below does not exist. Both give
    // an empty map and not an error.
    dir_.MakeDir("card/BPAV/TAKR");
    EXPECT_TRUE(List("card", {"Name"}).empty());
    EXPECT_TRUE(List("missing", {"Name"}).empty());
}

TEST_F(ProviderXDCAMEXTest, PiecesOfOneRecordingAreListedOnce) {
    // The first two clips share a relation, and the row of C0001 stands for both. C0004 and C0005
    // have none, and both are listed: a missing relation must not be treated as a value that clips
    // have in common.
    WriteExClip(dir_, "card", "C0001", Metadata(Relation("take-1")));
    WriteExClip(dir_, "card", "C0002", Metadata(Relation("take-1")));
    WriteExClip(dir_, "card", "C0003", Metadata(Relation("take-2")));
    WriteExClip(dir_, "card", "C0004");
    WriteExClip(dir_, "card", "C0005");
    // Asks for Name alone, so the joining of pieces may not depend on the caller asking for the
    // relation.
    EXPECT_EQ(Keys(List("card", {"Name"})),
              (std::vector<std::string>{
                  "card/BPAV/CLPR/C0001/C0001M01.XML", "card/BPAV/CLPR/C0003/C0003M01.XML",
                  "card/BPAV/CLPR/C0004/C0004M01.XML", "card/BPAV/CLPR/C0005/C0005M01.XML"}));
}

TEST_F(ProviderXDCAMEXTest, NameIsTheShotNameUnlessTheShotNameIsAColumn) {
    const std::string key = WriteExClip(
        dir_, "card", "C0001",
        Metadata(ShotName("Harbour at dawn") + "<xmpDM:videoFrameRate>25</xmpDM:videoFrameRate>"));
    // A clip with a packet but no shot name, whose Name stays the clip name whatever the columns
    // are.
    const std::string plain = WriteExClip(dir_, "card", "C0002", Metadata(""));
    struct Case {
        std::set<std::string> fields;
        std::string name;
        std::string shotName;
    };
    // When shotName is a column, Name goes back to the clip name "C0001", so the row does not show
    // the same text twice. Without that column the shot name takes the place of Name, also when no
    // fields are given.
    const Case cases[] = {
        {{"Name", "videoFrameRate"}, "Harbour at dawn", "<absent>"},
        {{"Name", "shotName"}, "C0001", "Harbour at dawn"},
        {{}, "Harbour at dawn", "<absent>"},
    };
    for (const Case& c : cases) {
        const Provider::ContentMap content = List("card", c.fields);
        EXPECT_EQ(Text(content.at(key), "Name"), c.name);
        EXPECT_EQ(Text(content.at(key), "shotName"), c.shotName);
        EXPECT_EQ(Text(content.at(plain), "Name"), "C0002");
    }
    EXPECT_EQ(Text(List("card", {"videoFrameRate"}).at(key), "videoFrameRate"), "25");
}

TEST_F(ProviderXDCAMEXTest, ExtraPathOnlyWhenAskedAlsoWhenEmpty) {
    const std::string c1 = WriteExClip(dir_, "card", "C0001");
    EXPECT_FALSE(List("card", {"Name"}).at(c1).contains("ExtraPath"));
    // When asked for, the field is present even if there is nothing to list, so a caller can read
    // an array without testing for the field first.
    EXPECT_EQ(List("card", {"ExtraPath"}).at(c1).at("ExtraPath"), any_value_t(array_t{}))
        << "no card index: an empty list";
    vyrtest::WriteExCardIndex(dir_, "card", {vyrtest::ExClipMaterial("C0001", "U1")});
    // Five entries: the clip's four companions in their fixed order, then the index. The media
    // file is not repeated, as it is the row's Path.
    const array_t expected = {
        dir_ / "card/BPAV/CLPR/C0001/C0001M01.XML", dir_ / "card/BPAV/CLPR/C0001/C0001R01.BIM",
        dir_ / "card/BPAV/CLPR/C0001/C0001I01.PPN", dir_ / "card/BPAV/CLPR/C0001/C0001.SMI",
        dir_ / "card/BPAV/MEDIAPRO.XML"};
    EXPECT_EQ(List("card", {"ExtraPath"}).at(c1).at("ExtraPath"), any_value_t(expected));
}

TEST_F(ProviderXDCAMEXTest, EveryListingReadsTheCardIndexAfresh) {
    const std::string c1 = WriteExClip(dir_, "card", "C0001");
    const std::string c2 = WriteExClip(dir_, "card", "C0002");
    vyrtest::WriteExCardIndex(
        dir_, "card",
        {vyrtest::ExClipMaterial("C0001", "U1"), vyrtest::ExClipMaterial("C0002", "U2")});
    const std::string clpr = dir_ / "card/BPAV/CLPR/";
    const array_t both = {clpr + "C0002/C0002M01.XML", clpr + "C0002/C0002R01.BIM",
                          clpr + "C0002/C0002I01.PPN", clpr + "C0002/C0002.SMI",
                          dir_ / "card/BPAV/MEDIAPRO.XML"};
    // A first listing that must succeed, so that the provider has had the chance to keep something
    // of the old index before it is rewritten.
    EXPECT_EQ(List("card", {"ExtraPath"}).at(c2).at("ExtraPath"), any_value_t(both));
    // Takes C0002 out of the index while its files stay on disk. The same provider object is asked
    // again and has to notice.
    vyrtest::WriteExCardIndex(dir_, "card", {vyrtest::ExClipMaterial("C0001", "U1")});
    const Provider::ContentMap content = List("card", {"ExtraPath"});
    // C0002 is still a row, because rows come from the clip folders. Its ExtraPath shrinks to the
    // index, as no record leads to its companions.
    EXPECT_EQ(content.at(c2).at("ExtraPath"),
              any_value_t(array_t{dir_ / "card/BPAV/MEDIAPRO.XML"}));
    // C0001 keeps its four companions and the index, 4 + 1 = 5, which shows that the new index was
    // read and not merely dropped.
    EXPECT_EQ(content.at(c1).at("ExtraPath").get<array_t>().size(), 5u);
}

TEST_F(ProviderXDCAMEXTest, AnAbortedListingIsEmpty) {
    WriteExClip(dir_, "card", "C0001");
    // The holder stays in a local variable so that the request outlives the listing, which gets
    // just a plain pointer to it.
    auto request = vyrtest::MakeAbortedRequest();
    // The clip on the card would be listed otherwise. An aborted listing returns no rows at all.
    EXPECT_TRUE(List("card", {"Name"}, request.Get()).empty());
}

TEST_F(ProviderXDCAMEXTest, ColumnsAndIdentity) {
    EXPECT_EQ(ex_.GetFieldList(), Vyr::XMPSupport::AllFieldNames());
    EXPECT_EQ(ex_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    // Labels are looked up by field name, and the name inside the label can differ from it: the
    // field "Path" has a label ending in "FilePath", and "SerialNumber" one with a small s.
    const std::map<std::string, std::string> labels = ex_.GetFieldLabelList();
    EXPECT_EQ(labels.size(), 17u);
    EXPECT_EQ(labels.at("Path"), "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path");
    EXPECT_EQ(labels.at("SerialNumber"),
              "$$$/Stravo/Provider/XMPFilesMetadata/Column/serialNumber=Serial Number");
    // The relation is used to join the pieces of a recording, but it has no label among the
    // columns.
    EXPECT_FALSE(labels.contains("relation"));
    EXPECT_EQ(ex_.GetIdentification(), "com.vornic.Stravo.ProviderXDCAMEX");
    EXPECT_EQ(ex_.GetUIString(), "XDCAM-EX");
    EXPECT_FALSE(ex_.ShouldCheckFilter());
    EXPECT_TRUE(ex_.IsSelectable());
    // The smaller of the height asked for and 16: 200 gives 16, and 12 stays 12.
    EXPECT_EQ(ex_.GetMaximumThumbnailHeight(200), 16u);
    EXPECT_EQ(ex_.GetMaximumThumbnailHeight(12), 12u);
}

TEST_F(ProviderXDCAMEXTest, IsInTheStandardProviderSet) {
    const auto made = vyrtest::MakeStandardProvider("ProviderXDCAMEX");
    // Stops the test here when the name is not known, since the next line goes through the
    // pointer.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetIdentification(), Vyr::ProviderXDCAMEX::kIdentification);
}

TEST_F(ProviderXDCAMEXTest, ThumbnailIsTheMediaFilesIconAtMostSixteenHigh) {
    // Declared ahead of the loop, so it is still alive when the last thumbnail has been given up.
    vyrtest::KpixLeakCheck leaks;
    const std::string key = WriteExClip(dir_, "card", "C0001");
    struct Case {
        const char* name;
        std::string key;
        unsigned width, height;
        int side;  // 0: no thumbnail
    };
    // The suffix "M01.XML" has seven characters. Cutting it off leaves the path up to the clip
    // name, to which the cases add suffixes of their own.
    const std::string base = key.substr(0, key.size() - 7);
    // The side is the smallest of width, height and 16: 10 by 256 gives 10, and 256 by 12 gives
    // 12. A zero on either side gives no thumbnail. The suffix may be in lower case here, unlike
    // in a listing, but must be that of the metadata file. "M01.XML" alone is seven bytes long and
    // has no clip name before the suffix.
    const Case cases[] = {
        {"large request", key, 256, 256, 16},
        {"narrow request", key, 10, 256, 10},
        {"low request", key, 256, 12, 12},
        {"lower-case suffix", base + "m01.xml", 64, 64, 16},
        {"regression: a zero height draws no full-size icon", key, 64, 0, 0},
        {"a zero width", key, 0, 64, 0},
        {"another suffix", base + "M02.XML", 64, 64, 0},
        {"a key shorter than eight bytes", "M01.XML", 64, 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No listing comes first, so the thumbnail has to be worked out from the key alone.
        EXPECT_EQ(vyrtest::SquareThumbnailSide(
                      ex_.GetThumbnail(dir_ / "card", c.key, {}, c.width, c.height, nullptr)),
                  c.side);
    }
}

}  // namespace
