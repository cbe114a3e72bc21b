/*
 * Checks the provider for XDCAM discs from claiming a folder to listing its clips and drawing
 * their icons. Each test builds a classic or a PROAV disc in a temporary folder and asks the
 * provider about it. A score tells whether a folder is such a disc; a listing then gives rows
 * keyed by each clip's metadata file, whose name leads to the media file, and the thumbnail call
 * takes the same key. The last fixture goes through the provider registry instead, to see that the
 * provider wins its discs among the standard ones.
 */
#include "providers/cards/xdcam/provider_xdcam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "tests/support/idle_request.h"
#include "tests/support/nrt_metadata.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::ProviderXDCAM;
using vyrtest::TempDir;

class ProviderXDCAMTest : public vyrtest::PlatformTest {
  protected:
    int Score(const std::string& path) { return vyrtest::Score(provider_, path); }

    // Both at() calls throw when the row or its Path is missing, so a lost row fails the test that
    // asks for it.
    std::string PathOf(const Vyr::Provider::ContentMap& rows, const std::string& key) {
        return rows.at(key).at("Path").get<std::string>();
    }

    // Constructed first and destroyed last of the members, so the XML library is up during the
    // whole life of the provider.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
    ProviderXDCAM provider_;
};

// Six visible entries are needed, among them Sub, Clip, MEDIAPRO.XML and DISCMETA.XML. Exactly the
// basic layout scores 100; one of the optional names beside it lowers that to 40.
TEST_F(ProviderXDCAMTest, ScoresClassicDiscs) {
    using Edit = std::function<void(const TempDir&, const std::string&)>;
    // The lambdas keep only the pointer to the name. That holds because the names passed in are
    // string literals, which live as long as the program.
    const auto makeDir = [](const char* name) -> Edit {
        return [name](const TempDir& d, const std::string& disc) { d.MakeDir(disc + "/" + name); };
    };
    const auto makeFile = [](const char* name) -> Edit {
        return
            [name](const TempDir& d, const std::string& disc) { d.WriteFile(disc + "/" + name); };
    };
    const auto remove = [](const char* name) -> Edit {
        return [name](const TempDir& d, const std::string& disc) {
            // remove_all takes files and folders alike, so one helper serves for both Sub and
            // ALIAS.XML.
            std::filesystem::remove_all(d / (disc + "/" + name));
        };
    };
    // The cases that remove a required entry add Edit in its place, so there are still six entries
    // and the 0 comes from the missing name. Without ALIAS.XML only five remain, and two hidden
    // entries do not make up for it. An entry is judged by name alone: Sub as a file still gives
    // 100.
    const struct {
        const char* name;
        std::vector<Edit> edits;
        int score;
    } cases[] = {
        {"the six entries of the layout", {}, 100},
        {"an Edit folder beside them", {makeDir("Edit")}, 40},
        {"a Take folder beside them", {makeDir("Take")}, 40},
        {"a UserData folder beside them", {makeDir("UserData")}, 40},
        {"an INDEX.XML beside them", {makeFile("INDEX.XML")}, 40},
        {"no Sub", {remove("Sub"), makeDir("Edit")}, 0},
        {"no Clip", {remove("Clip"), makeDir("Edit")}, 0},
        {"no MEDIAPRO.XML", {remove("MEDIAPRO.XML"), makeDir("Edit")}, 0},
        {"no DISCMETA.XML", {remove("DISCMETA.XML"), makeDir("Edit")}, 0},
        {"the required four and one more", {remove("ALIAS.XML")}, 0},
        {"Sub as a file", {remove("Sub"), makeFile("Sub")}, 100},
        {"a name in other letter case is foreign",
         {remove("Sub"), makeDir("SUB"), makeDir("Take")},
         0},
        {"hidden entries are not looked at",
         {remove("ALIAS.XML"), makeFile(".DS_Store"), makeDir(".fseventsd")},
         0},
        {"hidden entries beside a full disc", {makeFile(".DS_Store"), makeDir(".Trashes")}, 100},
    };
    // Each case gets a disc of its own, disc0, disc1 and so on, so the edits of one case cannot
    // affect the next.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string disc = "disc" + std::to_string(n++);
        vyrtest::MakeClassicDisc(dir_, disc);
        // The edits run in their written order. Swapped, "Sub as a file" would write into the
        // folder's place first and then remove Sub altogether.
        for (const Edit& edit : c.edits) edit(dir_, disc);
        EXPECT_EQ(Score(dir_ / disc), c.score);
    }
}

TEST_F(ProviderXDCAMTest, ScoresProavDiscs) {
    // CLPR, DISCINFO.XML, DISCMETA.XML and INDEX.XML make up the full score; the backups do not
    // lower it, EDTR or USERDATA do. The cases without DISCINFO.XML or CLPR add other entries, so
    // at least four remain and the 0 is due to the missing name. What stands beside PROAV has no
    // influence.
    const struct {
        const char* name;
        std::vector<std::string> extraDirs;
        std::vector<std::string> extraFiles;
        std::vector<std::string> removed;
        int score;
    } cases[] = {
        {"the four entries of PROAV", {}, {}, {}, 100},
        {"with the backups", {}, {"PROAV/INDEX.BUP", "PROAV/DISCINFO.BUP"}, {}, 100},
        {"whatever stands beside PROAV", {"General", "Clip", "Other"}, {"x.txt"}, {}, 100},
        {"an EDTR folder in PROAV", {"PROAV/EDTR"}, {}, {}, 40},
        {"a USERDATA folder in PROAV", {"PROAV/USERDATA"}, {}, {}, 40},
        {"no DISCINFO.XML", {"PROAV/EDTR"}, {"PROAV/INDEX.BUP"}, {"PROAV/DISCINFO.XML"}, 0},
        {"no CLPR", {"PROAV/EDTR"}, {}, {"PROAV/CLPR"}, 0},
        {"three entries", {}, {}, {"PROAV/INDEX.XML"}, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string disc = "proav" + std::to_string(n++);
        vyrtest::MakeProavDisc(dir_, disc);
        for (const std::string& d : c.extraDirs) dir_.MakeDir(disc + "/" + d);
        for (const std::string& f : c.extraFiles) dir_.WriteFile(disc + "/" + f);
        for (const std::string& r : c.removed) std::filesystem::remove_all(dir_ / (disc + "/" + r));
        EXPECT_EQ(Score(dir_ / disc), c.score);
    }
}

// Once something named PROAV is in the root, the classic layout is no longer considered. The full
// classic disc scores 0 as soon as PROAV is a file or an empty folder; there is no falling back.
TEST_F(ProviderXDCAMTest, ARootWithPROAVIsScoredAsPROAV) {
    vyrtest::MakeClassicDisc(dir_, "both");
    vyrtest::MakeProavDisc(dir_, "both");
    EXPECT_EQ(Score(dir_ / "both"), 100);

    vyrtest::MakeClassicDisc(dir_, "file");
    dir_.WriteFile("file/PROAV");
    EXPECT_EQ(Score(dir_ / "file"), 0);

    vyrtest::MakeClassicDisc(dir_, "empty");
    dir_.MakeDir("empty/PROAV");
    EXPECT_EQ(Score(dir_ / "empty"), 0);
}

// A path handed in exists only as typed: a disc asked for in other letter
// case than its folder has on disk is no folder, so the claim agrees with the
// listing that would follow.
TEST_F(ProviderXDCAMTest, RegressionADiscAskedForInOtherLetterCaseIsNotThere) {
    vyrtest::MakeClassicDisc(dir_, "classic");
    vyrtest::MakeProavDisc(dir_, "proav");
    // Tells something on file systems that ignore letter case, where a plain lookup would find
    // both folders. The right spellings below show that the discs themselves would be claimed.
    EXPECT_EQ(Score(dir_ / "CLASSIC"), 0);
    EXPECT_EQ(Score(dir_ / "Proav"), 0);
    EXPECT_EQ(Score(dir_ / "classic"), 100);
    EXPECT_EQ(Score(dir_ / "proav"), 100);
}

TEST_F(ProviderXDCAMTest, ScoresNothingThatIsNoFolder) {
    vyrtest::MakeClassicDisc(dir_, "disc");
    const std::string file = dir_.WriteFile("file.txt");
    // The bare "disc" is a relative path and does not name the folder made above, which lies in
    // the temporary directory.
    for (const std::string& path : {file, std::string("disc"), dir_ / "missing", std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Score(path), 0);
    }
}

TEST_F(ProviderXDCAMTest, DescribesItself) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.ProviderXDCAM");
    EXPECT_EQ(provider_.GetUIString(), "XDCAM-HD");
    // The provider knows 79 fields but labels only the 15 listed below.
    EXPECT_EQ(provider_.GetFieldList().size(), 79u);
    EXPECT_EQ(provider_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    const auto labels = provider_.GetFieldLabelList();
    // In byte order, as the loop below meets them: capitals sort before small letters, so
    // SerialNumber stands before audioCompressor.
    const std::vector<std::string> expected = {
        "CreateDate",  "Make",     "MetadataDate",    "Model",           "ModifyDate",
        "Name",        "Path",     "SerialNumber",    "audioCompressor", "cameraModel",
        "description", "duration", "videoCompressor", "videoFrameRate",  "videoFrameSize"};
    std::vector<std::string> names;
    for (const auto& [name, label] : labels) names.push_back(name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(labels.at("Path"), "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path");
    EXPECT_EQ(labels.at("SerialNumber"),
              "$$$/Stravo/Provider/XMPFilesMetadata/Column/serialNumber=Serial Number");
    // The answer is the smaller of the request and 16: 15 stays 15, 17 becomes 16, and 0 stays 0.
    for (const auto& [requested, answer] :
         {std::pair{0u, 0u}, {15u, 15u}, {16u, 16u}, {17u, 16u}, {4096u, 16u}})
        EXPECT_EQ(provider_.GetMaximumThumbnailHeight(requested), answer) << requested;
    EXPECT_FALSE(provider_.ShouldCheckFilter());
    EXPECT_TRUE(provider_.IsSelectable());
}

TEST_F(ProviderXDCAMTest, MediaFileOfAClipMetadataFile) {
    // Only folder V has a video file. The expected names for the other clips have no file behind
    // them in this test.
    dir_.WriteFile("d/PROAV/CLPR/V/VM01.XML");
    dir_.WriteFile("d/PROAV/CLPR/V/VV01.MXF");
    // The name is cut at "M01.XML" and the media ending is put there, so a trailing ".bak" is lost
    // as well. Below PROAV/CLPR the video name is used if that file exists: "VM01.XML" gives "V"
    // and then "VV01.MXF". Otherwise the audio name is returned without a check that it exists, as
    // for "AA01.MXF". The marker must be in capitals and complete, or the result is empty.
    const struct {
        std::string clipFile;
        std::string media;
    } cases[] = {
        {dir_ / "d/Clip/C0001M01.XML", dir_ / "d/Clip/C0001.MXF"},
        {dir_ / "d/Clip/C0001M01.XML.bak", dir_ / "d/Clip/C0001.MXF"},
        {dir_ / "d/PROAV/CLPR/V/VM01.XML", dir_ / "d/PROAV/CLPR/V/VV01.MXF"},
        {dir_ / "d/PROAV/CLPR/A/AM01.XML", dir_ / "d/PROAV/CLPR/A/AA01.MXF"},
        {dir_ / "d/Clip/C0001m01.xml", ""},
        {"M01.XM", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipFile);
        EXPECT_EQ(ProviderXDCAM::GetMediaFileForClipXml(c.clipFile), c.media);
    }
}

TEST_F(ProviderXDCAMTest, ListsOneRowPerClassicClip) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "disc");
    const std::string plain = vyrtest::AddClassicClip(dir_, "disc", "C0001");
    const std::string tagged = vyrtest::AddClassicClip(dir_, "disc", "C0002", "Recorder");
    // No media file: listed only for its XMP.
    const std::string orphan = dir_.WriteFile("disc/Clip/C0003M01.XML", "<x/>");
    dir_.WriteFile("disc/Clip/C0003M01.XMP", vyrtest::XMPPacket("", "xmp:CreatorTool=\"Deck\""));
    // None of these gives a row: C0004 has neither media file nor XMP, notes.XML lacks the M01.XML
    // ending, the C0005 files are hidden, and the folder deeper is not searched, although C0006
    // has its media file there.
    dir_.WriteFile("disc/Clip/C0004M01.XML", "<x/>");
    dir_.WriteFile("disc/Clip/notes.XML", "<x/>");
    dir_.WriteFile("disc/Clip/.C0005M01.XML", "<x/>");
    dir_.WriteFile("disc/Clip/.C0005.MXF");
    dir_.WriteFile("disc/Clip/deeper/C0006M01.XML", "<x/>");
    dir_.WriteFile("disc/Clip/deeper/C0006.MXF");

    const auto rows = provider_.GetContent(disc, any_value_t(), {"CreatorTool"}, nullptr);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(PathOf(rows, plain), dir_ / "disc/Clip/C0001.MXF");
    EXPECT_EQ(rows.at(plain).at("Name").get<std::string>(), "C0001");
    // A file without XMP gives no XMP column at all.
    EXPECT_FALSE(rows.at(plain).contains("CreatorTool"));
    EXPECT_EQ(rows.at(tagged).at("Name").get<std::string>(), "C0002");
    EXPECT_EQ(rows.at(tagged).at("CreatorTool").get<std::string>(), "Recorder");
    EXPECT_FALSE(rows.at(tagged).contains("ExtraPath"));
    // The requested column is all there is: without a media file the row has neither Path nor
    // Name.
    EXPECT_EQ(rows.at(orphan).size(), 1u);
    EXPECT_EQ(rows.at(orphan).at("CreatorTool").get<std::string>(), "Deck");

    // Without a column to fill only clips with a media file are listed, and
    // they still get their Path and Name.
    const auto bare = provider_.GetContent(disc, any_value_t(), {}, nullptr);
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_EQ(bare.at(plain).size(), 2u);
    EXPECT_EQ(PathOf(bare, tagged), dir_ / "disc/Clip/C0002.MXF");
}

TEST_F(ProviderXDCAMTest, ListsOneRowPerProavClip) {
    const std::string disc = vyrtest::MakeProavDisc(dir_, "disc");
    const std::string video = vyrtest::AddProavClip(dir_, "disc", "C0001");
    // The last argument names the ending of the media file, so this clip has C0002A01.MXF and no
    // video.
    const std::string audio = vyrtest::AddProavClip(dir_, "disc", "C0002", "A01.MXF");
    // The first clip now has video and audio; its row must still point to the video.
    dir_.WriteFile("disc/PROAV/CLPR/C0001/C0001A01.MXF");
    // No media file at all, so no row is expected for this clip.
    vyrtest::AddProavClip(dir_, "disc", "C0003", "");
    // Unlike the classic Clip folder, CLPR is searched through its subfolders.
    const std::string nested = dir_.WriteFile("disc/PROAV/CLPR/day1/C0004/C0004M01.XML", "<x/>");
    dir_.WriteFile("disc/PROAV/CLPR/day1/C0004/C0004V01.MXF");

    const auto rows = provider_.GetContent(disc, any_value_t(), {"Name"}, nullptr);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(PathOf(rows, video), dir_ / "disc/PROAV/CLPR/C0001/C0001V01.MXF");
    EXPECT_EQ(rows.at(video).at("Name").get<std::string>(), "C0001V01");
    EXPECT_EQ(PathOf(rows, audio), dir_ / "disc/PROAV/CLPR/C0002/C0002A01.MXF");
    EXPECT_EQ(PathOf(rows, nested), dir_ / "disc/PROAV/CLPR/day1/C0004/C0004V01.MXF");
}

// Discs as recorders write them hold no XMP: the labelled columns come from
// each clip's non-real-time metadata, in both layouts.
TEST_F(ProviderXDCAMTest, TheClipsMetadataFileFillsTheColumns) {
    // The values are chosen to be worked out by hand: 1800 frames at 30 a second are 60 seconds,
    // so the duration is 00:01:00:00. The rate 59.94i counts fields, two to a frame, which gives
    // 29.97.
    const std::string metadata =
        vyrtest::NonRealTimeMetaXML({"59.94i", 1800, "30", "00000001", 1920, 1080});
    const std::string classic = vyrtest::MakeClassicDisc(dir_, "classic");
    vyrtest::AddClassicClip(dir_, "classic", "C0001");
    // Overwrites the placeholder that came with the clip. The returned path is the key of the row,
    // as this metadata file stands for the clip.
    const std::string classicClip = dir_.WriteFile("classic/Clip/C0001M01.XML", metadata);
    const std::string proav = vyrtest::MakeProavDisc(dir_, "proav");
    const std::string proavClip = vyrtest::AddProavClip(dir_, "proav", "C0001");
    dir_.WriteFile("proav/PROAV/CLPR/C0001/C0001M01.XML", metadata);
    const std::set<std::string> fields = {"duration",     "Make",           "Model",
                                          "SerialNumber", "videoFrameRate", "videoFrameSize",
                                          "CreateDate"};
    for (const auto& [disc, clip] :
         {std::pair{classic, classicClip}, std::pair{proav, proavClip}}) {
        SCOPED_TRACE(disc);
        const auto rows = provider_.GetContent(disc, any_value_t(), fields, nullptr);
        const auto& row = rows.at(clip);
        EXPECT_EQ(row.at("duration").get<std::string>(), "00:01:00:00");
        EXPECT_EQ(row.at("Make").get<std::string>(), "Sony");
        EXPECT_EQ(row.at("Model").get<std::string>(), "PMW-EX1");
        EXPECT_EQ(row.at("SerialNumber").get<std::string>(), "10452");
        EXPECT_EQ(row.at("videoFrameRate").get<std::string>(), "29.97");
        EXPECT_EQ(row.at("videoFrameSize").get<std::string>(), "1920 x 1080 pixel");
        EXPECT_EQ(row.at("CreateDate").get<std::string>(), "2011-08-05T14:32:10+09:00");
    }
}

// The listing looks for Clip first, while the score of such a root goes by PROAV. Only the classic
// clip is listed; the PROAV clip gets no row.
TEST_F(ProviderXDCAMTest, ARootWithClipAndPROAVIsListedAsClassic) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "disc");
    vyrtest::MakeProavDisc(dir_, "disc");
    const std::string classic = vyrtest::AddClassicClip(dir_, "disc", "C0001");
    vyrtest::AddProavClip(dir_, "disc", "C0002");
    const auto rows = provider_.GetContent(disc, any_value_t(), {}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows.contains(classic));
}

// The name worked out from the metadata file would end in ".MXF". The row must carry the spelling
// found on disk, since a path in other letter case may not open elsewhere.
TEST_F(ProviderXDCAMTest, PathIsTheMediaFileAsNamedOnDisk) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "disc");
    dir_.WriteFile("disc/Clip/C0001.mxf");
    const std::string clip = dir_.WriteFile("disc/Clip/C0001M01.XML", "<x/>");
    const auto rows = provider_.GetContent(disc, any_value_t(), {}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(PathOf(rows, clip), dir_ / "disc/Clip/C0001.mxf");
}

// An empty folder below either layout and a missing disc all end in an empty map, not in an
// exception.
TEST_F(ProviderXDCAMTest, EmptyOrMissingClipFolderListsNothing) {
    EXPECT_TRUE(
        provider_
            .GetContent(vyrtest::MakeClassicDisc(dir_, "classic"), any_value_t(), {"Name"}, nullptr)
            .empty());
    EXPECT_TRUE(
        provider_
            .GetContent(vyrtest::MakeProavDisc(dir_, "proav"), any_value_t(), {"Name"}, nullptr)
            .empty());
    EXPECT_TRUE(provider_.GetContent(dir_ / "missing", any_value_t(), {"Name"}, nullptr).empty());
}

TEST_F(ProviderXDCAMTest, AnAbortedRequestListsNothing) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "disc");
    vyrtest::AddClassicClip(dir_, "disc", "C0001");
    auto request = vyrtest::MakeAbortedRequest();
    EXPECT_TRUE(provider_.GetContent(disc, any_value_t(), {"Name"}, request.Get()).empty());
    // The counter-check: the same listing with a request still running has its row, so the empty
    // result above comes from the abort.
    auto running = vyrtest::IdleRequest::Create();
    EXPECT_EQ(provider_.GetContent(disc, any_value_t(), {"Name"}, running.Get()).size(), 1u);
}

TEST_F(ProviderXDCAMTest, ThumbnailIsTheMediaFilesIconAtMost16High) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "disc");
    const std::string classic = vyrtest::AddClassicClip(dir_, "disc", "C0001");
    const std::string proav = vyrtest::MakeProavDisc(dir_, "proav");
    const std::string audio = vyrtest::AddProavClip(dir_, "proav", "C0002", "A01.MXF");
    const std::string missing = dir_.WriteFile("disc/Clip/C0009M01.XML");
    const std::string lower = vyrtest::MakeProavDisc(dir_, "lower");
    std::filesystem::rename(dir_ / "lower/PROAV/CLPR", dir_ / "lower/PROAV/clpr");
    const std::string lowerKey = dir_.WriteFile("lower/PROAV/clpr/C0003/C0003M01.XML");
    dir_.WriteFile("lower/PROAV/clpr/C0003/C0003V01.MXF");
    // The icon is square, its side being the smallest of width, height and 16: 64 x 12 gives 12, 8
    // x 64 gives 8. No icon comes back when the clip has no media file or when the key is the
    // media file itself, because only the name of a metadata file can be turned into one.
    const struct {
        std::string container;
        std::string key;
        unsigned width, height;
        int drawnWidth;  // 0: none
    } cases[] = {
        {disc, classic, 64, 64, 16},
        {disc, classic, 8, 64, 8},
        {disc, classic, 64, 12, 12},
        {proav, audio, 64, 64, 16},
        {disc, missing, 64, 64, 0},
        {disc, dir_ / "disc/Clip/C0001.MXF", 64, 64, 0},
        {disc, "M01.XML", 64, 64, 0},
        // Regression: a zero size drew the largest icon, far above 16 pixels.
        {disc, classic, 64, 0, 0},
        {disc, classic, 0, 64, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        vyrtest::KpixBuffer icon(
            provider_.GetThumbnail(c.container, c.key, any_value_t(), c.width, c.height, nullptr));
        if (c.drawnWidth == 0) {
            EXPECT_FALSE(icon);
            // There is no image to measure, so the size checks are skipped for this case.
            continue;
        }
        // Ends the whole test, not just this case, because the size helpers below need an image.
        ASSERT_TRUE(icon);
        EXPECT_EQ(vyrtest::WidthOf(icon.get()), c.drawnWidth);
        EXPECT_EQ(vyrtest::HeightOf(icon.get()), c.drawnWidth);
    }
}

// The key contains a folder called CLPR without being a PROAV clip. Taken for one, it would lead
// to the name C0001V01.MXF, which is not there, and no icon would come.
TEST_F(ProviderXDCAMTest, ThumbnailOfADiscNamedCLPRIsClassic) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "CLPR");
    const std::string clip = vyrtest::AddClassicClip(dir_, "CLPR", "C0001");
    vyrtest::KpixBuffer icon(provider_.GetThumbnail(disc, clip, any_value_t(), 16, 16, nullptr));
    EXPECT_TRUE(icon);
}

TEST_F(ProviderXDCAMTest, ConcurrencyListingsOfOneDiscOnSeveralThreads) {
    const std::string disc = vyrtest::MakeClassicDisc(dir_, "disc");
    for (const char* clip : {"C0001", "C0002", "C0003"})
        vyrtest::AddClassicClip(dir_, "disc", clip);
    // Only the second clip is in the index, so the compared rows differ: one carries a title and
    // companion files, the others do not.
    dir_.WriteFile("disc/MEDIAPRO.XML",
                   "<MediaProfile><Contents><Material uri=\"./Clip/C0002.MXF\" title=\"Two\">"
                   "<RelevantInfo uri=\"./Clip/C0002M01.XML\" type=\"XML\"/></Material>"
                   "</Contents></MediaProfile>");
    const std::set<std::string> fields = {"Name", "ExtraPath"};
    // Listed once before any thread starts, as the measure for the 4 * 10 = 40 listings that
    // follow. They share one provider, so a state kept between calls would show up as a mismatch.
    const auto expected = provider_.GetContent(disc, any_value_t(), fields, nullptr);
    ASSERT_EQ(expected.size(), 3u);
    // Counted atomically, since several threads may find a mismatch at the same time, and checked
    // once after they have ended.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> listers;
    for (int t = 0; t < 4; ++t)
        listers.emplace_back([&] {
            for (int i = 0; i < 10; ++i)
                if (provider_.GetContent(disc, any_value_t(), fields, nullptr) != expected)
                    ++mismatches;
        });
    // Needed before the count is read, and also because destroying a thread that was not joined
    // ends the program.
    for (std::thread& lister : listers) lister.join();
    EXPECT_EQ(mismatches, 0);
}

// Works with the registry of providers instead of a provider made by the test itself.
class ProviderXDCAMRegistryTest : public vyrtest::RegistryTest {
  protected:
    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(ProviderXDCAMRegistryTest, StandardSetChoosesXDCAMForADisc) {
    vyrtest::MakeClassicDisc(dir_, "classic");
    vyrtest::MakeProavDisc(dir_, "proav");
    Start();
    // The front of the list is the provider chosen for the folder. Both layouts are tried, as each
    // is recognised by its own rules.
    for (const char* disc : {"classic", "proav"}) {
        SCOPED_TRACE(disc);
        const auto providers = Vyr::ProviderHost::GetProviderList(UTF8to16(dir_ / disc), {});
        // Stops here if nobody claims the disc, since front() of an empty list is undefined.
        ASSERT_FALSE(providers.empty());
        EXPECT_EQ(providers.front()->GetIdentification(),
                  oxucore::string::UTF8to16(Vyr::ProviderXDCAM::kIdentification));
    }
}

}  // namespace
