/*
 * Feeds clip XML files to the scanner and checks how they merge into shots, then how shots that
 * span several cards are completed. The usual path is Scan, which returns the map of shots, then
 * CollectIncompleteShots, which gathers the ids of shots with missing clips, then
 * CompleteShotsFromSiblings, which searches the folders beside the card and updates both the map
 * and the set of ids. That order matters, since the last step works from the ids gathered before
 * it. The remaining tests check how the contents folder is cut out of a clip path and where a
 * clip's icon is looked for.
 */
#include "providers/cards/p2/p2_shots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "providers/cards/p2/p2_clip_icon.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::P2Utils::P2ClipScan;
using Vyr::P2Utils::P2ShotInfo;
using Vyr::P2Utils::P2ShotMap;
using vyrtest::AddP2Clip;
using vyrtest::P2Clip;
using vyrtest::P2Essence;
using vyrtest::TempDir;

// A clip of shot "SHOT" whose GlobalClipID is its name; links name clips by
// their GlobalClipIDs.
P2Clip ShotClip(const char* name, const char* top, const char* previous, const char* next,
                unsigned duration = 100) {
    P2Clip clip;
    clip.name = name;
    clip.globalClipID = name;
    clip.globalShotID = "SHOT";
    clip.duration = duration;
    // Fills both parts of a link with the same text, which works because clip name and clip id are
    // equal here. A null argument leaves the link empty.
    if (top) clip.top = {top, top};
    if (previous) clip.previous = {previous, previous};
    if (next) clip.next = {next, next};
    return clip;
}

void SetModificationTime(const std::string& path, int seconds) {
    // Fixed at the first call and shared by later ones, so equal seconds give exactly equal times.
    // The tie between two clips further down depends on that.
    static const auto base = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(path, base + std::chrono::seconds(seconds));
}

class P2ShotsTest : public ::testing::Test {
  protected:
    // Scans the files in the order given, which can decide the primary clip. An empty set of
    // wanted ids lets every shot through.
    P2ShotMap Scan(const std::vector<std::string>& clipFiles,
                   const std::set<std::string>& wanted = {}) {
        P2ShotMap shots;
        // Holds pointers to the caller's set and the local map, so it must not outlive this call.
        P2ClipScan scan{&wanted, &shots};
        for (const std::string& file : clipFiles) Vyr::P2Utils::ScanClipFile(scan, UTF8to16(file));
        return shots;
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(P2ShotsTest, TopClipIsPrimaryWhateverTheScanOrder) {
    const std::string a = AddP2Clip(dir_, "card", ShotClip("A", "A", nullptr, "B", 100));
    const std::string b = AddP2Clip(dir_, "card", ShotClip("B", "A", "A", nullptr, 50));
    // Makes B the newer clip, so that a choice by time would pick it. The Top, A, has to win
    // nevertheless.
    SetModificationTime(b, 10);
    for (const auto& order : {std::vector<std::string>{a, b}, std::vector<std::string>{b, a}}) {
        const P2ShotMap shots = Scan(order);
        ASSERT_EQ(shots.size(), 1u);
        const P2ShotInfo& shot = shots.at("SHOT");
        EXPECT_EQ(shot.primaryClip, UTF8to16(a));
        EXPECT_TRUE(shot.primaryIsTop);
        EXPECT_EQ(shot.otherClips, std::vector<UTF16String>{UTF8to16(b)});
        // 100 frames of A and 50 of B, the same in either order.
        EXPECT_EQ(shot.duration, 150);
        EXPECT_EQ(shot.editUnit, "1001/30000");
        EXPECT_EQ(shot.presentClipIDs, (std::set<std::string>{"A", "B"}));
        // The empty id comes from the absent links, A's Previous and B's Next. It is kept in the
        // set, so whoever compares the two sets has to allow for it.
        EXPECT_EQ(shot.referencedClipIDs, (std::set<std::string>{"", "A", "B"}));
        EXPECT_EQ(shot.contentsRoots, std::set<UTF16String>{UTF8to16(dir_ / "card/CONTENTS/")});
    }
}

TEST_F(P2ShotsTest, WithoutTopTheNewerClipIsPrimary) {
    // Both clips name A as their Top, but A is not scanned, so neither of them is the Top and the
    // modification time decides.
    const std::string b = AddP2Clip(dir_, "card", ShotClip("B", "A", "A", "C"));
    const std::string c = AddP2Clip(dir_, "card", ShotClip("C", "A", "B", nullptr));
    SetModificationTime(b, 0);
    SetModificationTime(c, 20);
    EXPECT_EQ(Scan({b, c}).at("SHOT").primaryClip, UTF8to16(c));
    EXPECT_EQ(Scan({c, b}).at("SHOT").primaryClip, UTF8to16(c));

    // Now the times are equal, and the clip scanned first stays primary: B for the order B, C and
    // C for the order C, B.
    SetModificationTime(b, 20);
    EXPECT_EQ(Scan({b, c}).at("SHOT").primaryClip, UTF8to16(b));
    EXPECT_EQ(Scan({c, b}).at("SHOT").primaryClip, UTF8to16(c));
}

TEST_F(P2ShotsTest, SkippedClips) {
    P2Clip noEssence = ShotClip("N", "N", nullptr, nullptr);
    const std::string missing = AddP2Clip(dir_, "card", noEssence, P2Essence::kNone);
    // Gives the hidden clip a video file, so the dot in its name is the sole reason to skip it.
    // The broken clip gets one too, leaving the unclosed XML element as its reason.
    dir_.WriteFile("card/CONTENTS/VIDEO/.H.MXF");
    const std::string hidden = dir_.WriteFile(
        "card/CONTENTS/CLIP/.H.XML", vyrtest::P2ClipXML(ShotClip(".H", ".H", nullptr, nullptr)));
    dir_.WriteFile("card/CONTENTS/VIDEO/BAD.MXF");
    const std::string bad = dir_.WriteFile("card/CONTENTS/CLIP/BAD.XML", "<P2Main>");
    EXPECT_TRUE(Scan({missing, hidden, bad}).empty());

    // The counterpart to the clip without essence: an audio file alone is enough for a clip to
    // count.
    const std::string audio =
        AddP2Clip(dir_, "card", ShotClip("AU", "AU", nullptr, nullptr), P2Essence::kAudio);
    EXPECT_EQ(Scan({audio}).size(), 1u);
}

TEST_F(P2ShotsTest, RegressionEveryClipWithoutShotIDIsAShotOfItsOwn) {
    P2Clip first = ShotClip("F", nullptr, nullptr, nullptr, 10);
    first.globalShotID.clear();
    // Copied after the shot id was cleared, so this clip has none either. The durations 10, 20 and
    // 30 tell the three shots apart and would show a merge as a sum.
    P2Clip second = first;
    second.name = "S";
    second.globalClipID = "S";
    second.duration = 20;
    P2Clip noIDs = first;
    noIDs.name = "N";
    noIDs.globalClipID.clear();
    noIDs.duration = 30;
    const std::string f = AddP2Clip(dir_, "card", first);
    const std::string s = AddP2Clip(dir_, "card", second);
    const std::string n = AddP2Clip(dir_, "card", noIDs);
    const P2ShotMap shots = Scan({f, s, n});
    ASSERT_EQ(shots.size(), 3u);
    // Without a shot id the clip id becomes the key.
    EXPECT_EQ(shots.at("F").primaryClip, UTF8to16(f));
    EXPECT_EQ(shots.at("F").duration, 10);
    EXPECT_EQ(shots.at("S").primaryClip, UTF8to16(s));
    EXPECT_EQ(shots.at("S").duration, 20);
    // Without a clip id either, the clip XML's path keys it.
    EXPECT_EQ(shots.at(n).duration, 30);
    // When certain shots are wanted, clips without a shot id match none of them, whatever key they
    // would have been given.
    EXPECT_TRUE(Scan({f, s, n}, {"SHOT"}).empty());
}

TEST_F(P2ShotsTest, WantedShotsOnly) {
    P2Clip other = ShotClip("O", "O", nullptr, nullptr);
    other.globalShotID = "OTHER";
    const std::string o = AddP2Clip(dir_, "card", other);
    const std::string a = AddP2Clip(dir_, "card", ShotClip("A", "A", nullptr, nullptr));
    // The clip of the other shot comes first in the scan and must leave no entry, not even an
    // empty one.
    const P2ShotMap shots = Scan({o, a}, {"SHOT"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots.contains("SHOT"));
}

TEST_F(P2ShotsTest, Completeness) {
    P2ShotInfo shot;
    // A shot is complete when each id its clips refer to is also present. Adding "C" to the
    // references below breaks this, as no such clip is there.
    shot.presentClipIDs = {"A", "B"};
    shot.referencedClipIDs = {"A", "B"};
    EXPECT_TRUE(Vyr::P2Utils::IsShotComplete(shot));
    // regression: the empty id of an absent link (the Top's Previous, the last
    // clip's Next) names no missing clip.
    shot.referencedClipIDs.insert("");
    EXPECT_TRUE(Vyr::P2Utils::IsShotComplete(shot));
    shot.referencedClipIDs.insert("C");
    EXPECT_FALSE(Vyr::P2Utils::IsShotComplete(shot));

    P2Clip alone = ShotClip("A", nullptr, nullptr, nullptr);
    alone.connection = false;
    std::set<std::string> none;
    // A clip without a connection refers to nothing, so nothing is missing: the result is false
    // and the set stays empty.
    EXPECT_FALSE(
        Vyr::P2Utils::CollectIncompleteShots(Scan({AddP2Clip(dir_, "card", alone)}), none));
    EXPECT_TRUE(none.empty());

    // A clip that goes on to another card.
    const P2ShotMap spanned = Scan({AddP2Clip(dir_, "card2", ShotClip("B", "B", nullptr, "C"))});
    // Starts with an entry to show that ids are added to the set and earlier ones are kept.
    std::set<std::string> incomplete = {"kept"};
    EXPECT_TRUE(Vyr::P2Utils::CollectIncompleteShots(spanned, incomplete));
    EXPECT_EQ(incomplete, (std::set<std::string>{"SHOT", "kept"}));
    std::set<std::string> empty;
    EXPECT_FALSE(Vyr::P2Utils::CollectIncompleteShots({}, empty));
}

TEST_F(P2ShotsTest, SpannedShotCompletedFromSiblingCards) {
    // A recording over three cards; the listed card holds its middle clip.
    vyrtest::MakeP2Card(dir_, "card1");
    vyrtest::MakeP2Card(dir_, "card2");
    vyrtest::MakeP2Card(dir_, "card3");
    // A neighbour that is no card; the search has to pass over it.
    dir_.MakeDir("unrelated");
    const std::string a = AddP2Clip(dir_, "card1", ShotClip("A", "A", nullptr, "B", 100));
    const std::string b = AddP2Clip(dir_, "card2", ShotClip("B", "A", "A", "C", 200));
    const std::string c = AddP2Clip(dir_, "card3", ShotClip("C", "A", "B", nullptr, 300));
    // Belongs to a shot nobody is looking for. It lies on a card that is searched, yet it must
    // neither appear in the map nor add its 7 frames.
    P2Clip foreignShot = ShotClip("X", "X", nullptr, nullptr, 7);
    foreignShot.globalShotID = "OTHER";
    AddP2Clip(dir_, "card3", foreignShot);

    // Only the middle clip is scanned. Its links name A and C, which are both still missing.
    P2ShotMap shots = Scan({b});
    std::set<std::string> incomplete;
    ASSERT_TRUE(Vyr::P2Utils::CollectIncompleteShots(shots, incomplete));
    Vyr::P2Utils::CompleteShotsFromSiblings(dir_ / "card2", shots, incomplete);
    ASSERT_EQ(shots.size(), 1u);
    const P2ShotInfo& shot = shots.at("SHOT");
    // The primary changes from B to A once the Top is found on card1, although B was there first.
    EXPECT_EQ(shot.primaryClip, UTF8to16(a));
    // 100, 200 and 300 frames from the three cards.
    EXPECT_EQ(shot.duration, 600);
    EXPECT_EQ(shot.presentClipIDs, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(shot.contentsRoots, (std::set<UTF16String>{UTF8to16(dir_ / "card1/CONTENTS/"),
                                                         UTF8to16(dir_ / "card2/CONTENTS/"),
                                                         UTF8to16(dir_ / "card3/CONTENTS/")}));
    // regression: the Top's absent Previous does not keep the shot incomplete.
    EXPECT_TRUE(incomplete.empty());
}

TEST_F(P2ShotsTest, RegressionChainOnOneCardIsCompleteWithoutTheSiblings) {
    const std::string a = AddP2Clip(dir_, "card", ShotClip("A", "A", nullptr, "B", 100));
    const std::string b = AddP2Clip(dir_, "card", ShotClip("B", "A", "A", "C", 100));
    const std::string c = AddP2Clip(dir_, "card", ShotClip("C", "A", "B", nullptr, 100));
    const P2ShotMap shots = Scan({a, b, c});
    const P2ShotInfo& shot = shots.at("SHOT");
    // The two sets differ by the empty id alone, which does not make the shot incomplete.
    EXPECT_EQ(shot.presentClipIDs, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(shot.referencedClipIDs, (std::set<std::string>{"", "A", "B", "C"}));
    std::set<std::string> incomplete;
    EXPECT_FALSE(Vyr::P2Utils::CollectIncompleteShots(shots, incomplete));
    EXPECT_TRUE(incomplete.empty());
}

TEST_F(P2ShotsTest, RegressionACopyOfTheCardBesideItIsNotCountedTwice) {
    // The recording goes on to a second card that is not mounted, so the
    // siblings are searched, and a copy of the card lies among them.
    for (const char* card : {"CARD01", "CARD01_backup"}) {
        vyrtest::MakeP2Card(dir_, card);
        AddP2Clip(dir_, card, ShotClip("A", "A", nullptr, "B", 100));
    }
    // Scans the original card only; the copy can enter solely through the search of the siblings.
    P2ShotMap shots = Scan({dir_ / "CARD01/CONTENTS/CLIP/A.XML"});
    std::set<std::string> incomplete;
    ASSERT_TRUE(Vyr::P2Utils::CollectIncompleteShots(shots, incomplete));
    Vyr::P2Utils::CompleteShotsFromSiblings(dir_ / "CARD01", shots, incomplete);
    const P2ShotInfo& shot = shots.at("SHOT");
    // The copy has the clip id "A", which is already present, so its 100 frames are not added and
    // its folder does not join the contents roots.
    EXPECT_EQ(shot.duration, 100);
    EXPECT_TRUE(shot.otherClips.empty());
    EXPECT_EQ(shot.primaryClip, UTF8to16(dir_ / "CARD01/CONTENTS/CLIP/A.XML"));
    EXPECT_EQ(shot.contentsRoots, std::set<UTF16String>{UTF8to16(dir_ / "CARD01/CONTENTS/")});

    // Clips of one shot without clip ids are all counted.
    P2Clip first = ShotClip("X", "X", nullptr, nullptr, 10);
    first.globalClipID.clear();
    first.globalShotID = "NOIDS";
    P2Clip second = first;
    second.name = "Y";
    const P2ShotMap noIDs =
        Scan({AddP2Clip(dir_, "other", first), AddP2Clip(dir_, "other", second)});
    EXPECT_EQ(noIDs.at("NOIDS").duration, 20);
}

TEST_F(P2ShotsTest, RegressionContentsRootIsTheCardsOwnWhenAnOuterFolderHoldsCLIP) {
    // The folder is cut at the CLIP component inside CONTENTS, not at the earlier "CLIPS", which
    // merely starts with the same letters. A path without a CLIP folder gives an empty root.
    EXPECT_EQ(Vyr::P2Utils::GetShotContentsRoot(u"/Volumes/CLIPS/card/CONTENTS/CLIP/A.XML"),
              u"/Volumes/CLIPS/card/CONTENTS/");
    EXPECT_EQ(Vyr::P2Utils::GetShotContentsRoot(u"/Volumes/card/A.XML"), u"");
    EXPECT_EQ(P2ShotInfo(u"/x/CLIPS/c/CONTENTS/CLIP/A.XML").contentsRoots,
              std::set<UTF16String>{u"/x/CLIPS/c/CONTENTS/"});
}

TEST_F(P2ShotsTest, ClipIconOnTheCardOrBesideIt) {
    vyrtest::MakeP2Card(dir_, "card1");
    vyrtest::MakeP2Card(dir_, "card2");
    const std::string own = dir_.WriteFile("card1/CONTENTS/ICON/0001AA.BMP", "bmp");
    const std::string sibling = dir_.WriteFile("card2/CONTENTS/ICON/0001AB.BMP", "bmp");
    // An icon of the same name on the other card, so the first case also shows that the listed
    // card is asked before its siblings.
    dir_.WriteFile("card2/CONTENTS/ICON/0001AA.BMP", "bmp");
    // From card1/CONTENTS/ICON, three steps up lead to this very file. The last case therefore
    // fails because of its key and not because the file is missing.
    dir_.WriteFile("outside.BMP", "bmp");
    const struct {
        const char* key;
        bool found;
        std::string path;
    } cases[] = {
        {"0001AA", true, own},
        {"0001AB", true, sibling},
        {"0001AC", false, ""},
        {"regression: ../../../outside", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A marker that shows whether the output was written: when no icon is found it must be
        // left as it was.
        UTF16String out = u"unchanged";
        // Cuts off a label such as "regression: " up to the first space. Without a space find
        // returns npos, and npos + 1 wraps to 0, so the key is used whole.
        const std::string key = std::string(c.key).substr(std::string(c.key).find(' ') + 1);
        EXPECT_EQ(Vyr::P2Utils::FindClipIconFile(dir_ / "card1", key, out), c.found);
        EXPECT_EQ(out, c.found ? UTF8to16(c.path) : u"unchanged");
    }
}

}  // namespace
