/*
 * Checks how playlists are turned into stream file paths, and which paths count as AVCHD clips.
 * Each test writes clips and playlists to a temporary card, then asks either for the first clip of
 * each shot in one playlist or for all clips of the shot that holds a given clip. In the playlists
 * used here, condition 1 starts a shot and condition 6 continues the one before. The last tests
 * need no card and check paths against bare folder trees.
 */
#include "providers/cards/avchd/avchd_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/avchd_cards.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"

namespace {

using vyrtest::PrintTo;

using namespace AVCHDUtils;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using vyrtest::PlayItemEntry;

class AVCHDUtilsTest : public ::testing::Test {
  protected:
    std::string Stream(const std::string& name) const { return card.BDMV() + "/STREAM/" + name; }

    std::vector<std::string> ShotHeads(const std::string& playlist) const {
        std::vector<UTF16String> out;
        GetShotHeadClips(UTF8to16(card.BDMV() + "/PLAYLIST/" + playlist), out);
        return ToUTF8(out);
    }

    std::vector<std::string> Spanned(const std::string& clipPath) const {
        std::vector<UTF16String> out;
        FindSpannedClips(UTF8to16(clipPath), out);
        return ToUTF8(out);
    }

    // Converted to UTF-8 so that results compare directly with the paths from Stream() and print
    // readably on failure.
    static std::vector<std::string> ToUTF8(const std::vector<UTF16String>& paths) {
        std::vector<std::string> out;
        for (const UTF16String& path : paths) out.push_back(UTF16to8(path));
        return out;
    }

    // 00001 to 00005, two shots: 00001-00003 and 00004-00005.
    void AddTwoShotPlaylist(const std::string& name) const {
        for (const char* clip : {"00001", "00002", "00003", "00004", "00005"}) card.AddClip(clip);
        card.AddPlaylist(name,
                         {{"00001", 1}, {"00002", 6}, {"00003", 6}, {"00004", 1}, {"00005", 6}});
    }

    // Must stay declared before the card: members are built in this order, and the card is
    // initialised from the directory.
    vyrtest::TempDir dir;
    vyrtest::AVCHDCard card{dir};
};

TEST_F(AVCHDUtilsTest, ShotHeadsAreTheItemsThatDoNotContinueAShot) {
    AddTwoShotPlaylist("00001.MPL");
    EXPECT_EQ(ShotHeads("00001.MPL"),
              (std::vector<std::string>{Stream("00001.MTS"), Stream("00004.MTS")}));
}

// 00001 has condition 6 but nothing before it to continue, so it is dropped and 00002 is the only
// head.
TEST_F(AVCHDUtilsTest, AFirstItemThatContinuesIsNoShotHead) {
    card.AddClip("00001");
    card.AddClip("00002");
    card.AddPlaylist("00001.MPL", {{"00001", 6}, {"00002", 1}});
    EXPECT_EQ(ShotHeads("00001.MPL"), std::vector<std::string>{Stream("00002.MTS")});
}

// 00012 exists with both extensions and is answered once, as MTS. 00013 falls back to m2ts, and
// 00014 has no file and adds nothing.
TEST_F(AVCHDUtilsTest, StreamFilesResolveMTSFirstThenM2TSAndSkipMissingOnes) {
    card.Write("STREAM/00012.MTS");
    card.Write("STREAM/00012.m2ts");
    card.Write("STREAM/00013.m2ts");
    card.AddPlaylist("00001.MPL", {{"00012", 1}, {"00013", 1}, {"00014", 1}});
    EXPECT_EQ(ShotHeads("00001.MPL"),
              (std::vector<std::string>{Stream("00012.MTS"), Stream("00013.m2ts")}));
}

// The playlist stores no extension, so the lower-case "mts" in the answer can only come from the
// folder listing.
TEST_F(AVCHDUtilsTest, StreamFilesAreAnsweredByTheirNameOnDisk) {
    card.Write("STREAM/00001.mts");
    card.AddPlaylist("00001.MPL", {{"00001", 1}});
    EXPECT_EQ(ShotHeads("00001.MPL"), std::vector<std::string>{Stream("00001.mts")});
}

TEST_F(AVCHDUtilsTest, NoStreamFolderGivesNoShotHeads) {
    vyrtest::TempDir other;
    // A file named STREAM.txt makes the BDMV folder exist without a STREAM folder. The fixture's
    // own card would not do, as it comes with one.
    other.WriteFile("BDMV/STREAM.txt");
    const std::string playlist =
        other.WriteFile("BDMV/PLAYLIST/00001.MPL", vyrtest::MakeMPLS({{"00001", 1}}));
    std::vector<UTF16String> out;
    GetShotHeadClips(UTF8to16(playlist), out);
    EXPECT_TRUE(out.empty());
}

// "../ab" fills the five characters of a clip name exactly and would lead from STREAM to the
// existing BDMV/ab.MTS. The empty result thus comes from the name being refused and not from a
// missing file.
TEST_F(AVCHDUtilsTest, ClipNameHoldingASeparatorNamesNoFileOutsideTheFolder) {
    card.Write("ab.MTS");
    card.AddPlaylist("00001.MPL", {{"../ab", 1}});
    EXPECT_TRUE(ShotHeads("00001.MPL").empty());
}

// The two shot heads are added behind the entry already present, which gives three.
TEST_F(AVCHDUtilsTest, ResultsAreAppended) {
    AddTwoShotPlaylist("00001.MPL");
    std::vector<UTF16String> out{u"kept"};
    GetShotHeadClips(UTF8to16(card.BDMV() + "/PLAYLIST/00001.MPL"), out);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out.front(), u"kept");
}

// The answer covers the whole shot and not just the part up to the clip's predecessor: asking for
// 00003 gives 00001 to 00003, and the next shot stays out.
TEST_F(AVCHDUtilsTest, SpannedClipsAreTheShotThatHoldsTheClip) {
    AddTwoShotPlaylist("00001.MPL");
    EXPECT_EQ(
        Spanned(Stream("00003.MTS")),
        (std::vector<std::string>{Stream("00001.MTS"), Stream("00002.MTS"), Stream("00003.MTS")}));
    EXPECT_EQ(Spanned(Stream("00005.MTS")),
              (std::vector<std::string>{Stream("00004.MTS"), Stream("00005.MTS")}));
}

// The search starts at the clip's own number, 7, and counts down until playlist 2 holds the clip.
TEST_F(AVCHDUtilsTest, SpannedClipsSearchDownToALowerMplsPlaylist) {
    card.AddClip("00006");
    card.AddClip("00007");
    card.AddPlaylist("00002.mpls", {{"00006", 1}, {"00007", 6}});
    EXPECT_EQ(Spanned(Stream("00007.MTS")),
              (std::vector<std::string>{Stream("00006.MTS"), Stream("00007.MTS")}));
}

// The two playlists disagree on purpose. The MPL file makes 00002 a shot of its own, while the
// mpls file would add 00001 to the answer.
TEST_F(AVCHDUtilsTest, MPLIsPreferredToMplsOfTheSameNumber) {
    card.AddClip("00001");
    card.AddClip("00002");
    card.AddPlaylist("00001.MPL", {{"00002", 1}});
    card.AddPlaylist("00001.mpls", {{"00001", 1}, {"00002", 6}});
    EXPECT_EQ(Spanned(Stream("00002.MTS")), std::vector<std::string>{Stream("00002.MTS")});
}

// Playlist 9 does hold the clip, but the search for clip 3 begins at 3 and only goes down.
TEST_F(AVCHDUtilsTest, PlaylistsNumberedAboveTheClipAreNotRead) {
    card.AddClip("00003");
    card.AddPlaylist("00009.MPL", {{"00003", 1}});
    EXPECT_TRUE(Spanned(Stream("00003.MTS")).empty());
}

TEST_F(AVCHDUtilsTest, AClipNoPlaylistHoldsAddsNothing) {
    AddTwoShotPlaylist("00001.MPL");
    card.AddClip("00042");
    EXPECT_TRUE(Spanned(Stream("00042.MTS")).empty());
}

// Playlist 2 is reached first and holds 00003, which has no stream file. Going on to playlist 1
// would have returned 00001.MTS, so the empty result shows that the first match is final.
TEST_F(AVCHDUtilsTest, AFoundShotWithoutStreamFilesEndsTheSearch) {
    card.AddClip("00001");
    card.AddPlaylist("00002.MPL", {{"00003", 1}});
    card.AddPlaylist("00001.MPL", {{"00001", 1}, {"00003", 6}});
    EXPECT_TRUE(Spanned(Stream("00003.MTS")).empty());
}

// The files of the shot are looked for in the folder of the given path. CLIPINF holds no stream
// files at first, so nothing is found. Once 00001.MTS is written there it is returned, and the
// other clips of the shot are skipped as missing.
TEST_F(AVCHDUtilsTest, AClipInformationPathLooksUpTheShotInCLIPINF) {
    AddTwoShotPlaylist("00001.MPL");
    EXPECT_TRUE(Spanned(card.BDMV() + "/CLIPINF/00002.CPI").empty());
    card.Write("CLIPINF/00001.MTS");
    EXPECT_EQ(Spanned(card.BDMV() + "/CLIPINF/00002.CPI"),
              std::vector<std::string>{card.BDMV() + "/CLIPINF/00001.MTS"});
}

struct ClipPathCase {
    const char* name;
    const char* relative;  // under the card root
    bool accepted;
};

const ClipPathCase kClipPaths[] = {
    {"UpperMTS", "BDMV/STREAM/00001.MTS", true},
    {"LowerMts", "BDMV/STREAM/00001.mts", true},
    {"M2TS", "BDMV/STREAM/00001.M2TS", true},
    {"ClipInfCPI", "BDMV/CLIPINF/00001.CPI", true},
    {"ClipInfClpi", "BDMV/CLIPINF/00001.clpi", true},
    {"FolderNamesInOtherCase", "bdmv/stream/00001.MTS", true},
    {"FourDigits", "BDMV/STREAM/0001.MTS", false},
    {"LetterInTitle", "BDMV/STREAM/0000A.MTS", false},
    {"OtherExtension", "BDMV/STREAM/00001.MP4", false},
    {"StreamFileInCLIPINF", "BDMV/CLIPINF/00001.MTS", false},
    {"ClipInfFileInSTREAM", "BDMV/STREAM/00001.CPI", false},
    {"ParentNotBDMV", "OTHER/STREAM/00001.MTS", false},
};

class AVCHDClipPathTest : public ::testing::TestWithParam<ClipPathCase> {};

// Both trees are complete, so the case under OTHER fails for its folder name alone. No clip file
// is ever written, so an accepted path need not exist as a file.
TEST_P(AVCHDClipPathTest, AcceptsOnlyNumberedFilesInACompleteBDMVFolder) {
    vyrtest::TempDir root;
    for (const char* bdmv : {"BDMV", "OTHER"})
        for (const char* folder : {"STREAM", "CLIPINF", "PLAYLIST"})
            root.MakeDir(std::string(bdmv) + "/" + folder);
    EXPECT_EQ(IsAVCHDClipPath(UTF8to16(root / GetParam().relative)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AVCHDClipPathTest, ::testing::ValuesIn(kClipPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the path is well formed and only a sibling folder is absent. A stream file needs CLIPINF
// and PLAYLIST beside its own folder.
TEST(AVCHDClipPath, NeedsThePlaylistAndTheCompanionFolder) {
    for (const char* missing : {"PLAYLIST", "CLIPINF"}) {
        vyrtest::TempDir root;
        for (const char* folder : {"STREAM", "CLIPINF", "PLAYLIST"})
            if (std::string(folder) != missing) root.MakeDir(std::string("BDMV/") + folder);
        EXPECT_FALSE(IsAVCHDClipPath(UTF8to16(root / "BDMV/STREAM/00001.MTS"))) << missing;
    }
}

}  // namespace
