/*
 * Builds small card trees in temporary folders, lists them and checks the rows that come back.
 * Most tests write clips, sidecars and extra files, call ListP2Shots on one card folder, take a
 * row by its clip name and compare its columns as text or as a list of paths. The tree must be
 * complete before the listing, so a test that changes it lists the card again. Other tests go
 * below the listing and call the card file index, the row builder or the choice of a shot's clip
 * directly. Expected durations are computed by the same timecode helper rather than written out.
 */
#include "providers/cards/p2/p2_content_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/duration_timecode.h"
#include "framework/xmp_value.h"
#include "providers/cards/p2/p2_card_file_index.h"
#include "providers/cards/p2/p2_listing.h"
#include "tests/support/content_rows.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::ProviderContentMap;
using Vyr::ProviderValue;
using Vyr::P2Utils::ListP2Shots;
using vyrtest::AddP2Clip;
using vyrtest::MakeP2Card;
using vyrtest::P2Clip;
using vyrtest::TempDir;

// Makes a clip whose links can be resolved: the clip's own id and the ids in its links both get
// the prefix "ID-", so a link to "0001AB" carries "ID-0001AB", the id of the clip made with that
// name. A null link leaves the member as P2Clip sets it up, which stands for an absent Top,
// Previous or Next. The name must not be null, since a std::string is built from it.
P2Clip ShotClip(const char* name, const char* shot, const char* top, const char* previous,
                const char* next, unsigned duration = 300) {
    P2Clip clip;
    clip.name = name;
    clip.globalClipID = std::string("ID-") + name;
    clip.globalShotID = shot;
    clip.duration = duration;
    auto link = [](const char* n) { return vyrtest::P2Link(n, (std::string("ID-") + n).c_str()); };
    if (top) clip.top = link(top);
    if (previous) clip.previous = link(previous);
    if (next) clip.next = link(next);
    return clip;
}

// Gives "<absent>" both for a missing field and for one that holds something other than a string,
// so a failed comparison prints a readable value instead of reading past the end of the row. Where
// an empty or missing field matters, the tests look at find() themselves.
std::string Text(const ProviderValue& row, const std::string& field) {
    const auto it = row.find(field);
    return it != row.end() && it->second.is<std::string>() ? it->second.get<std::string>()
                                                           : "<absent>";
}

class P2ContentItemsTest : public vyrtest::PlatformTest {
  protected:
    // Passes one folder in both encodings, as ListP2Shots takes a UTF-16 and a UTF-8 form; the two
    // must name the same card.
    ProviderContentMap List(const std::string& card, const std::set<std::string>& fields) {
        return ListP2Shots(UTF8to16(card), card, fields);
    }

    // Declared before dir_, so it is set up first and torn down last. GoogleTest builds a new
    // fixture for each test, hence no card tree is carried over from one test to the next.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(P2ContentItemsTest, RowNames) {
    struct Case {
        const char* name;
        std::string sidecar;  // XMP attributes; empty: no sidecar
        std::string expected;
    };
    // Together the cases give the order of choice for a name: a shot name that differs from the
    // identifier, then the title, then the clip's own name. With shotName and identifier both "S1"
    // the shot name says nothing new, so the row is called "0001AB"; with "Sunrise" against "S1"
    // it is used.
    const Case cases[] = {
        {"no XMP", "", "0001AB"},
        {"shot name equal to the identifier", "xmpDM:shotName=\"S1\" dc:identifier=\"S1\"",
         "0001AB"},
        {"shot name other than the identifier", "xmpDM:shotName=\"Sunrise\" dc:identifier=\"S1\"",
         "Sunrise"},
        {"no shot name but a title", "dc:title=\"Title\" dc:identifier=\"S1\"", "Title"},
        {"regression: an identifier without shot name does not give an empty name",
         "dc:identifier=\"S1\"", "0001AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, used instead of the fixture's dir_: a sidecar written for one
        // case would otherwise still lie beside the clip in the "no XMP" kind of case.
        TempDir dir;
        MakeP2Card(dir, "card");
        AddP2Clip(dir, "card", ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr));
        if (!c.sidecar.empty())
            dir.WriteFile("card/CONTENTS/CLIP/0001AB.xmp", vyrtest::XMPPacket("", c.sidecar));
        const ProviderContentMap rows = ListP2Shots(UTF8to16(dir / "card"), dir / "card", {"Name"});
        // Ends the test on a wrong count, before at() looks for the row and throws.
        ASSERT_EQ(rows.size(), 1u);
        const ProviderValue& row = rows.at("0001AB");
        EXPECT_EQ(Text(row, "Name"), c.expected);
        // Path is checked although only Name was asked for: it belongs to the row whatever the
        // requested fields are.
        EXPECT_EQ(Text(row, "Path"), dir / "card/CONTENTS/VIDEO/0001AB.MXF");
    }
}

// Lists with an empty field set, so whatever the row holds was put there without being asked for.
// The sidecar does give a scene, which shows that its absence from the row comes from the request
// and not from the data.
TEST_F(P2ContentItemsTest, ForcedColumnsComeWithEveryListing) {
    MakeP2Card(dir_, "card");
    AddP2Clip(dir_, "card", ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr));
    dir_.WriteFile("card/CONTENTS/CLIP/0001AB.xmp",
                   vyrtest::XMPPacket("",
                                      "xmpDM:shotName=\"S\" dc:identifier=\"I\" "
                                      "xmpDM:scene=\"not asked\""));
    // Copies the row. List returns a temporary map, and a reference into it would dangle after
    // this statement.
    const ProviderValue row = List(dir_ / "card", {}).at("0001AB");
    EXPECT_EQ(Text(row, "identifier"), "I");
    EXPECT_EQ(Text(row, "shotName"), "S");
    EXPECT_NE(row.find("relation"), row.end());
    EXPECT_NE(row.find("frameCount"), row.end());
    EXPECT_EQ(row.find("scene"), row.end());
    EXPECT_EQ(row.find("ExtraPath"), row.end());
}

TEST_F(P2ContentItemsTest, DurationTimecode) {
    MakeP2Card(dir_, "card");
    // 1800 frames at 1001/30000 reach the first minute, where drop-frame counting skips two
    // numbers: frame 1800 is 00:01:00:02 with the flag and 00:01:00:00 without it. A shorter clip
    // would not show a lost flag by its digits.
    P2Clip clip = ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr, 1800);
    clip.dropFrameFlag = "true";
    AddP2Clip(dir_, "card", clip);
    // No frames in the clip XML, but a sidecar that gives 5 at a scale of 1/1. The clip is thus
    // the one case where the duration has to come from somewhere other than the frame count.
    P2Clip empty = ShotClip("0001AC", "EMPTY", "0001AC", nullptr, nullptr, 0);
    AddP2Clip(dir_, "card", empty);
    dir_.WriteFile("card/CONTENTS/CLIP/0001AC.xmp",
                   vyrtest::XMPPacket("<xmpDM:duration xmpDM:value=\"5\" xmpDM:scale=\"1/1\"/>"));

    const ProviderContentMap rows = List(dir_ / "card", {"duration"});
    const std::string expected = Vyr::XMPSupport::GetTimecodeFromDuration(1800, "1001/30000", true);
    // An empty expectation would let a row with an empty duration pass the next check.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Text(rows.at("0001AB"), "duration"), expected);
    // The same card listed without asking for the duration: the clip has 1800 frames, yet the
    // column stays out of the row.
    const ProviderContentMap xmpOnly = List(dir_ / "card", {"Name"});
    EXPECT_EQ(xmpOnly.at("0001AB").find("duration"), xmpOnly.at("0001AB").end());
    // Without frames the XMP's own value stays.
    const ProviderContentMap noFrames = List(dir_ / "card", {"duration"});
    // The expected text is read straight from the clip's XMP, with no listing in between, so this
    // compares the listing with its source and does not depend on how five seconds are written.
    EXPECT_EQ(Text(noFrames.at("0001AC"), "duration"),
              Text(Vyr::XMPSupport::MakeValue(dir_ / "card/CONTENTS/CLIP/0001AC.XML",
                                              Vyr::XMPSupport::ParseFields({"duration"})),
                   "duration"));
}

TEST_F(P2ContentItemsTest, ExtraPathOfOneClip) {
    MakeP2Card(dir_, "card");
    const std::string xml =
        AddP2Clip(dir_, "card", ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr));
    // Audio file names are the clip name plus a two-digit channel, so "0001AB00" and "0001AB01"
    // both belong to clip 0001AB.
    const std::string a0 = dir_.WriteFile("card/CONTENTS/AUDIO/0001AB00.MXF");
    const std::string a1 = dir_.WriteFile("card/CONTENTS/AUDIO/0001AB01.MXF");
    const std::string icon = dir_.WriteFile("card/CONTENTS/ICON/0001AB.BMP");
    dir_.WriteFile("card/CONTENTS/notes.txt");
    // Starts with the clip's name but is another title, so it must not be taken for a file of
    // 0001AB. The notes file above it belongs to no clip at all.
    dir_.WriteFile("card/CONTENTS/VIDEO/0001AB_X.MXF");
    const ProviderValue row = List(dir_ / "card", {"ExtraPath"}).at("0001AB");
    const std::string contents = dir_ / "card/CONTENTS/";
    // Whole vectors are compared, so the order counts too: first the clip's files, then the card's
    // folders. The clip's video file is missing on purpose, as it is the row's Path. PROXY is
    // expected although this test writes no file into it.
    EXPECT_EQ(
        vyrtest::ExtraPathsOf(row),
        (std::vector<std::string>{a0, a1, xml, icon, contents + "AUDIO", contents + "CLIP",
                                  contents + "ICON", contents + "PROXY", contents + "VIDEO"}));
}

TEST_F(P2ContentItemsTest, RegressionVoiceMemosTravelWithTheirClip) {
    MakeP2Card(dir_, "card");
    AddP2Clip(dir_, "card", ShotClip("0001AB", "S1", "0001AB", nullptr, nullptr));
    AddP2Clip(dir_, "card", ShotClip("0001AC", "S2", "0001AC", nullptr, nullptr));
    // Memos are named like audio files, clip name plus two digits. Two belong to 0001AB and one to
    // 0001AC, so the checks can run in both directions: each row has its own memos and lacks the
    // other clip's.
    const std::string memo0 = dir_.WriteFile("card/CONTENTS/VOICE/0001AB00.WAV");
    const std::string memo1 = dir_.WriteFile("card/CONTENTS/VOICE/0001AB01.WAV");
    const std::string other = dir_.WriteFile("card/CONTENTS/VOICE/0001AC00.WAV");
    const ProviderContentMap rows = List(dir_ / "card", {"ExtraPath"});
    const std::vector<std::string> paths = vyrtest::ExtraPathsOf(rows.at("0001AB"));
    // The VOICE folder is looked for along with the memos in it, since a row lists folders as well
    // as files.
    for (const std::string& memo : {memo0, memo1, dir_ / "card/CONTENTS/VOICE"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), memo), paths.end()) << memo;
    EXPECT_EQ(std::find(paths.begin(), paths.end(), other), paths.end());
    const std::vector<std::string> others = vyrtest::ExtraPathsOf(rows.at("0001AC"));
    EXPECT_NE(std::find(others.begin(), others.end(), other), others.end());
    EXPECT_EQ(std::find(others.begin(), others.end(), memo0), others.end());
}

TEST_F(P2ContentItemsTest, RegressionACardIsIndexedOncePerListingWhateverItsShots) {
    MakeP2Card(dir_, "card");
    // Uses one name for the clip, the shot and the Top link. Each call therefore adds a complete
    // shot of one clip, and each shot adds one row.
    auto addShot = [&](const char* name) {
        AddP2Clip(dir_, "card", ShotClip(name, name, name, nullptr, nullptr));
        dir_.WriteFile(std::string("card/CONTENTS/AUDIO/") + name + "00.MXF");
    };
    // Returns how often one listing read the AUDIO folder. The counting file system is made anew
    // inside the call and ends with it, so writing further shots between two measurements does not
    // enter the count.
    auto audioListings = [&](std::size_t shots) {
        const vyrtest::ScriptedFileSystem counting;
        const ProviderContentMap rows = List(dir_ / "card", {"ExtraPath"});
        EXPECT_EQ(rows.size(), shots);
        return counting.ListingCount(dir_ / "card/CONTENTS/AUDIO");
    };
    addShot("0001AA");
    // Has to be measured while the card holds a single shot; it is the baseline for the card with
    // four.
    const int oneShot = audioListings(1);
    for (const char* name : {"0001AB", "0001AC", "0001AD"}) addShot(name);
    // The count is compared with the one-shot listing and not with a fixed number, so the index
    // may read the folder as often as it needs to, provided this does not grow with the shots. An
    // index built per row would give about four times the baseline here.
    EXPECT_EQ(audioListings(4), oneShot);
    // Each row still holds its own clip's files.
    const ProviderContentMap rows = List(dir_ / "card", {"ExtraPath"});
    for (const char* name : {"0001AA", "0001AD"}) {
        const std::vector<std::string> paths = vyrtest::ExtraPathsOf(rows.at(name));
        const std::string audio = dir_ / (std::string("card/CONTENTS/AUDIO/") + name + "00.MXF");
        EXPECT_NE(std::find(paths.begin(), paths.end(), audio), paths.end()) << audio;
    }
}

TEST_F(P2ContentItemsTest, ClipWithoutConnectionIsListed) {
    P2Clip alone = ShotClip("0001AB", "SHOT", nullptr, nullptr, nullptr);
    // The clip XML then has no Connection part, so there is no Top to tell which clip leads the
    // shot. The clip must still get a row.
    alone.connection = false;
    AddP2Clip(dir_, "card", alone);
    // A complete clip on a card beside the listed one. The row count of 1 below shows that it is
    // not drawn into this listing.
    AddP2Clip(dir_, "sibling", ShotClip("0001AC", "OTHER", "0001AC", nullptr, nullptr));
    const ProviderContentMap rows = List(dir_ / "card", {"Name"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows.at("0001AB"), "Path"), dir_ / "card/CONTENTS/VIDEO/0001AB.MXF");
}

TEST_F(P2ContentItemsTest, ShotSpannedOverTwoCardsListedFromTheSecond) {
    MakeP2Card(dir_, "cardA");
    MakeP2Card(dir_, "cardB");
    // The two clips form one chain over two cards: 0001AA names 0001AB as its Next, and 0001AB
    // names 0001AA as both Top and Previous. Neither card alone holds the whole shot.
    const std::string xmlA =
        AddP2Clip(dir_, "cardA", ShotClip("0001AA", "SHOT", "0001AA", nullptr, "0001AB", 100));
    const std::string xmlB =
        AddP2Clip(dir_, "cardB", ShotClip("0001AB", "SHOT", "0001AA", "0001AA", nullptr, 200));
    const ProviderContentMap rows = List(dir_ / "cardB", {"duration", "ExtraPath"});
    ASSERT_EQ(rows.size(), 1u);
    // The row goes by the name of the listed card's clip, not by the shot's Top, which is 0001AA
    // on cardA.
    const ProviderValue& row = rows.at("0001AB");
    EXPECT_EQ(Text(row, "Path"), dir_ / "cardB/CONTENTS/VIDEO/0001AB.MXF");
    // 100 frames from cardA and 200 from cardB give 300 for the shot.
    EXPECT_EQ(Text(row, "duration"),
              Vyr::XMPSupport::GetTimecodeFromDuration(300, "1001/30000", false));
    // What the row's Path does not cover moves here: both clip XMLs and the other card's video
    // file and folder. The listed card's own video is the Path and must not be repeated.
    const std::vector<std::string> paths = vyrtest::ExtraPathsOf(row);
    for (const std::string& expected :
         {xmlA, xmlB, dir_ / "cardA/CONTENTS/VIDEO/0001AA.MXF", dir_ / "cardA/CONTENTS/VIDEO"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
    EXPECT_EQ(std::find(paths.begin(), paths.end(), dir_ / "cardB/CONTENTS/VIDEO/0001AB.MXF"),
              paths.end());

    // Without the first card the row holds what this card has.
    std::filesystem::remove_all(dir_ / "cardA");
    // With cardA gone, the links of 0001AB lead nowhere. The row is still made, and its duration
    // falls from 300 to the 200 frames of the clip that is left.
    const ProviderValue alone = List(dir_ / "cardB", {"duration"}).at("0001AB");
    EXPECT_EQ(Text(alone, "duration"),
              Vyr::XMPSupport::GetTimecodeFromDuration(200, "1001/30000", false));
}

// Cards as cameras write them hold no XMP: the columns come from the clip
// XML, the sidecar's values winning where it gives them.
TEST_F(P2ContentItemsTest, TheClipXMLFillsTheColumnsAndASidecarWins) {
    MakeP2Card(dir_, "card");
    P2Clip clip = ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr);
    // 50i counts fields. With an edit unit of 1/25 there are 25 frames a second, and 25 is what
    // the frame rate column has to show.
    clip.frameRate = "50i";
    clip.editUnit = "1/25";
    clip.startTimecode = "10:00:00:00";
    clip.clipMetadata =
        "<UserClipName>Harbour</UserClipName><Device><Manufacturer>Panasonic</Manufacturer>"
        "<ModelName>AJ-PX270</ModelName></Device><Shoot><StartDate>2016-02-03T04:05:06Z"
        "</StartDate></Shoot>";
    AddP2Clip(dir_, "card", clip);
    // Both listings use this one set, so the sidecar is the only difference between them.
    const std::set<std::string> fields = {"startTimecode", "Model", "Make", "shotDate",
                                          "videoFrameRate"};
    const ProviderValue row = List(dir_ / "card", fields).at("0001AB");
    // Name is not among the requested fields; it comes from UserClipName, ahead of the clip's file
    // name.
    EXPECT_EQ(Text(row, "Name"), "Harbour");
    EXPECT_EQ(Text(row, "startTimecode"), "10:00:00:00");
    EXPECT_EQ(Text(row, "Model"), "AJ-PX270");
    EXPECT_EQ(Text(row, "Make"), "Panasonic");
    EXPECT_EQ(Text(row, "shotDate"), "2016-02-03T04:05:06Z");
    EXPECT_EQ(Text(row, "videoFrameRate"), "25");

    // Gives the model and nothing else. The sidecar wins field by field: Model changes to
    // "Renamed", while the start timecode, which it lacks, still comes from the clip XML.
    dir_.WriteFile("card/CONTENTS/CLIP/0001AB.xmp",
                   vyrtest::XMPPacket("", "tiff:Model=\"Renamed\""));
    const ProviderValue withSidecar = List(dir_ / "card", fields).at("0001AB");
    EXPECT_EQ(Text(withSidecar, "Model"), "Renamed");
    EXPECT_EQ(Text(withSidecar, "startTimecode"), "10:00:00:00");
}

// A recording starts where its first clip starts, whichever card lists it;
// one table per frame rate and drop-frame flag of the duration tests.
TEST_F(P2ContentItemsTest, ASpannedShotStartsAtItsFirstClipsTimecode) {
    struct Case {
        const char* editUnit;
        const char* frameRate;
        const char* dropFrame;
        const char* first;
        const char* second;
        const char* expected;
    };
    // The second clip starts about ten seconds after the first in each case, so a row that took
    // the start from the listed card's clip would differ from the expected text. In the first case
    // the XML writes colons, and the drop-frame flag turns them into semicolons in the column.
    const Case cases[] = {
        {"1001/30000", "59.94i", "true", "01:00:00:00", "01:00:10:02", "01;00;00;00"},
        {"1001/30000", "59.94i", "false", "01:00:00:00", "01:00:10:00", "01:00:00:00"},
        {"1/25", "50i", "", "02:00:00:00", "02:00:10:00", "02:00:00:00"},
        {"1001/24000", "23.98p", "", "03:00:00:00", "03:00:10:00", "03:00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editUnit + std::string(" ") + c.dropFrame);
        TempDir dir;
        MakeP2Card(dir, "cardA");
        MakeP2Card(dir, "cardB");
        P2Clip first = ShotClip("0001AA", "SHOT", "0001AA", nullptr, "0001AB");
        P2Clip second = ShotClip("0001AB", "SHOT", "0001AA", "0001AA", nullptr);
        // Loops over pointers so that the two clips themselves are changed, not copies of them.
        for (P2Clip* clip : {&first, &second}) {
            clip->editUnit = c.editUnit;
            clip->frameRate = c.frameRate;
            clip->dropFrameFlag = c.dropFrame;
        }
        first.startTimecode = c.first;
        second.startTimecode = c.second;
        // Set on the second clip alone: the start timecode must come from the first clip of the
        // shot, while the other columns come from the clip on the listed card.
        second.clipMetadata = "<Device><ModelName>On card B</ModelName></Device>";
        AddP2Clip(dir, "cardA", first);
        AddP2Clip(dir, "cardB", second);
        const ProviderValue row =
            ListP2Shots(UTF8to16(dir / "cardB"), dir / "cardB", {"startTimecode", "Model"})
                .at("0001AB");
        EXPECT_EQ(Text(row, "startTimecode"), c.expected);
        EXPECT_EQ(Text(row, "Model"), "On card B");
    }
}

TEST_F(P2ContentItemsTest, RegressionACopyOfTheCardBesideItIsNotCountedTwice) {
    // The recording goes on to CARD02, which is not mounted: the shot stays
    // incomplete and every folder beside the card is searched.
    for (const char* card : {"CARD01", "CARD01_backup"}) {
        MakeP2Card(dir_, card);
        AddP2Clip(dir_, card, ShotClip("0001AA", "SHOT", "0001AA", nullptr, "0001AB", 100));
        dir_.WriteFile(std::string(card) + "/CONTENTS/AUDIO/0001AA00.MXF");
    }
    // Both folders hold a clip with the id "ID-0001AA". Counted by file it would make 200 frames;
    // counted by clip id it makes 100.
    const ProviderValue row = List(dir_ / "CARD01", {"duration", "ExtraPath"}).at("0001AA");
    EXPECT_EQ(Text(row, "Path"), dir_ / "CARD01/CONTENTS/VIDEO/0001AA.MXF");
    EXPECT_EQ(Text(row, "duration"),
              Vyr::XMPSupport::GetTimecodeFromDuration(100, "1001/30000", false));
    const std::vector<std::string> paths = vyrtest::ExtraPathsOf(row);
    // Without this check an empty list would pass the loop below unseen.
    EXPECT_FALSE(paths.empty());
    // rfind with start position 0 matches at the beginning or not at all, so it tests for a
    // prefix. The prefix goes on to "/CONTENTS/", which keeps "CARD01_backup" from matching
    // "CARD01".
    for (const std::string& path : paths)
        EXPECT_EQ(path.rfind(dir_ / "CARD01/CONTENTS/", 0), 0u) << path;
}

TEST_F(P2ContentItemsTest, RegressionACompleteShotDoesNotSendTheListingToTheSiblingCards) {
    MakeP2Card(dir_, "card");
    // Every link of the two clips is answered on this card, which makes the shot complete.
    AddP2Clip(dir_, "card", ShotClip("0001AA", "SHOT", "0001AA", nullptr, "0001AB", 100));
    AddP2Clip(dir_, "card", ShotClip("0001AB", "SHOT", "0001AA", "0001AA", nullptr, 200));
    // A clip that claims the shot without being linked from it: merged only
    // when the listing reads this sibling.
    MakeP2Card(dir_, "sibling");
    // Seven frames serve as a marker: had the sibling been read, the duration would be 307 instead
    // of 300.
    AddP2Clip(dir_, "sibling", ShotClip("0001AC", "SHOT", "0001AA", nullptr, nullptr, 7));
    const ProviderContentMap rows = List(dir_ / "card", {"duration", "ExtraPath"});
    ASSERT_EQ(rows.size(), 1u);
    const ProviderValue& row = rows.at("0001AA");
    EXPECT_EQ(Text(row, "duration"),
              Vyr::XMPSupport::GetTimecodeFromDuration(300, "1001/30000", false));
    for (const std::string& path : vyrtest::ExtraPathsOf(row))
        EXPECT_EQ(path.rfind(dir_ / "card/CONTENTS/", 0), 0u) << path;
}

TEST_F(P2ContentItemsTest, RegressionAListingOfCompleteShotsTouchesNothingBesideTheCard) {
    MakeP2Card(dir_, "card");
    AddP2Clip(dir_, "card", ShotClip("0001AA", "S1", "0001AA", nullptr, "0001AB"));
    AddP2Clip(dir_, "card", ShotClip("0001AB", "S1", "0001AA", "0001AA", nullptr));
    P2Clip alone = ShotClip("0001AC", "S2", nullptr, nullptr, nullptr);
    // No links at all must count as complete too, or this one clip would send the listing to the
    // folders beside the card.
    alone.connection = false;
    AddP2Clip(dir_, "card", alone);
    // Lists the card under a fresh counting file system and returns the number of calls it saw.
    // The two rows are shots S1 and S2.
    auto backendCalls = [&] {
        const vyrtest::ScriptedFileSystem counting;
        EXPECT_EQ(List(dir_ / "card", {"Name", "duration"}).size(), 2u);
        return counting.CallCount();
    };
    // Taken before any sibling exists, so it is the cost of the card alone.
    const int withoutSiblings = backendCalls();
    for (int card = 0; card < 4; ++card) {
        const std::string name = "sibling" + std::to_string(card);
        MakeP2Card(dir_, name);
        for (int clip = 0; clip < 5; ++clip) {
            // Card 2 and clip 3 give "0002B3", a six-character name that occurs once in the whole
            // tree.
            const std::string clipName = "000" + std::to_string(card) + "B" + std::to_string(clip);
            AddP2Clip(
                dir_, name,
                ShotClip(clipName.c_str(), clipName.c_str(), clipName.c_str(), nullptr, nullptr));
        }
    }
    // Equality is the strict form of the test: a single extra call for one of the four siblings
    // would already fail it.
    EXPECT_EQ(backendCalls(), withoutSiblings);
}

TEST_F(P2ContentItemsTest, RegressionEveryClipWithoutShotIDGetsItsOwnRow) {
    MakeP2Card(dir_, "card");
    for (const auto& [name, duration] : {std::pair{"0001AA", 100u}, std::pair{"0001AB", 200u}}) {
        // An empty shot id. Were it used as the key, both clips would fall into one shot of 300
        // frames; instead each keeps its own row, with 100 and 200.
        P2Clip clip = ShotClip(name, "", nullptr, nullptr, nullptr, duration);
        clip.connection = false;
        AddP2Clip(dir_, "card", clip);
    }
    const ProviderContentMap rows = List(dir_ / "card", {"duration"});
    ASSERT_EQ(vyrtest::KeysOf(rows), (std::vector<std::string>{"0001AA", "0001AB"}));
    EXPECT_EQ(Text(rows.at("0001AA"), "duration"),
              Vyr::XMPSupport::GetTimecodeFromDuration(100, "1001/30000", false));
    EXPECT_EQ(Text(rows.at("0001AB"), "duration"),
              Vyr::XMPSupport::GetTimecodeFromDuration(200, "1001/30000", false));
    EXPECT_EQ(Text(rows.at("0001AB"), "Path"), dir_ / "card/CONTENTS/VIDEO/0001AB.MXF");
}

TEST_F(P2ContentItemsTest, RegressionAListedPathWithDotsGivesTheRowsOfItsPlainForm) {
    // The shot's Top lies on cardA; listed from cardB, the row is cardB's clip.
    MakeP2Card(dir_, "cardA");
    MakeP2Card(dir_, "cardB");
    // On POSIX systems "x/.." is resolved through the folder itself, so x has to exist for that
    // form of the path.
    dir_.MakeDir("x");
    AddP2Clip(dir_, "cardA", ShotClip("0001AA", "SHOT", "0001AA", nullptr, "0001AB", 100));
    AddP2Clip(dir_, "cardB", ShotClip("0001AB", "SHOT", "0001AA", "0001AA", nullptr, 200));
    dir_.WriteFile("cardB/CONTENTS/AUDIO/0001AB00.MXF");
    const std::set<std::string> fields = {"Name", "duration", "ExtraPath"};
    // The rows of the plain path are checked first and then serve as the expectation for every
    // other spelling.
    const ProviderContentMap plain = List(dir_ / "cardB", fields);
    ASSERT_EQ(vyrtest::KeysOf(plain), std::vector<std::string>{"0001AB"});
    EXPECT_EQ(Text(plain.at("0001AB"), "Path"), dir_ / "cardB/CONTENTS/VIDEO/0001AB.MXF");
    for (const char* form : {"x/../cardB", "cardB/.", "./cardB", "cardB/", "cardA/../cardB/"}) {
        SCOPED_TRACE(form);
        // Compares entire maps, so Path and ExtraPath must come out in the plain spelling too, not
        // merely name the same files.
        EXPECT_EQ(List(dir_ / form, fields), plain);
    }
}

TEST_F(P2ContentItemsTest, RegressionExtraPathStaysOnTheCardInsideAFolderNamedCLIPS) {
    MakeP2Card(dir_, "CLIPS/card");
    // Lies outside the card but inside the folder whose name begins with "CLIP", and bears the
    // clip's name. Together with the text file one level up it would be met by a walk that took
    // the outer folder for the card's own CLIP folder.
    dir_.WriteFile("CLIPS/unrelated/0001AB.MOV");
    dir_.WriteFile("unrelated.txt");
    AddP2Clip(dir_, "CLIPS/card", ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr));
    const ProviderValue row = List(dir_ / "CLIPS/card", {"ExtraPath"}).at("0001AB");
    // The prefix ends at the card's CONTENTS folder, so any path from the outer folders fails.
    for (const std::string& path : vyrtest::ExtraPathsOf(row))
        EXPECT_EQ(path.rfind(dir_ / "CLIPS/card/CONTENTS/", 0), 0u) << path;
}

TEST_F(P2ContentItemsTest, RegressionCardTreeThatLoopsIsIndexedOnce) {
    MakeP2Card(dir_, "card");
    const std::string xml =
        AddP2Clip(dir_, "card", ShotClip("0001AB", "SHOT", "0001AB", nullptr, nullptr));
    // The link leads from CLIP back up to CONTENTS, so a walk that follows it blindly would go
    // round through CLIP/up/CLIP/up and meet the same files under ever longer paths.
    std::filesystem::create_directory_symlink(dir_ / "card/CONTENTS",
                                              dir_ / "card/CONTENTS/CLIP/up");
    Vyr::P2Utils::P2CardFileIndex index;
    Vyr::P2Utils::IndexCardFiles(index, UTF8to16(dir_ / "card/CONTENTS/"));
    // The exact vector shows that each file is there once, under the path that does not go through
    // the link.
    EXPECT_EQ(index.at(u"0001AB"),
              (std::vector<UTF16String>{UTF8to16(xml),
                                        UTF8to16(dir_ / "card/CONTENTS/VIDEO/0001AB.MXF")}));
}

TEST_F(P2ContentItemsTest, RegressionCardFileIndexStopsInAWideTree) {
    // A link to a large tree elsewhere must not make one row walk all of it.
    for (int i = 0; i < Vyr::P2Utils::kMaxCardIndexFolders + 50; ++i)
        dir_.MakeDir("wide/f" + std::to_string(i));
    dir_.WriteFile("wide/f9999/late.txt");
    dir_.MakeDir("card/CONTENTS/VIDEO");
    // Makes the wide tree part of the card by a link. The card's own folders are few; it is the
    // linked ones that exceed the limit on folders.
    std::filesystem::create_directory_symlink(dir_ / "wide", dir_ / "card/CONTENTS/VIDEO/wide");
    Vyr::P2Utils::P2CardFileIndex index;
    Vyr::P2Utils::IndexCardFiles(index, UTF8to16(dir_ / "card/CONTENTS/"));
    // The entry for files that belong to no clip exists even when it holds nothing, so an index is
    // never quite empty. The text file in the wide tree is not in it.
    EXPECT_EQ(index, (Vyr::P2Utils::P2CardFileIndex{{u"*Non-P2 File*", {}}}));
}

TEST_F(P2ContentItemsTest, CardFileIndexTitles) {
    // In AUDIO and VOICE the two digits at the end are cut off to get the title, "0001AB00" giving
    // "0001AB"; in VIDEO the whole stem is the title.
    dir_.WriteFile("CONTENTS/AUDIO/0001AB00.MXF");
    dir_.WriteFile("CONTENTS/AUDIO/0001AB.MXF");  // six characters in AUDIO: not indexed
    dir_.WriteFile("CONTENTS/VIDEO/0001AB.MXF");
    // Eight characters form a title of their own, whereas the ten of the next file are not
    // indexed.
    dir_.WriteFile("CONTENTS/VIDEO/0001AB_X.MXF");
    dir_.WriteFile("CONTENTS/VIDEO/LONGERNAME.MXF");
    dir_.WriteFile("CONTENTS/VOICE/0001AB01.WAV");
    dir_.WriteFile("CONTENTS/VOICE/0001AC.WAV");  // six characters in VOICE: not indexed
    dir_.WriteFile("CONTENTS/readme.txt");
    Vyr::P2Utils::P2CardFileIndex index;
    Vyr::P2Utils::IndexCardFiles(index, UTF8to16(dir_ / "CONTENTS/"));
    const std::string c = dir_ / "CONTENTS/";
    // The whole index is compared, so a file left out of its title must not turn up under the
    // entry for other files either. That entry holds just the text file lying directly in
    // CONTENTS.
    EXPECT_EQ(index, (Vyr::P2Utils::P2CardFileIndex{
                         {u"*Non-P2 File*", {UTF8to16(c + "readme.txt")}},
                         {u"0001AB",
                          {UTF8to16(c + "AUDIO/0001AB00.MXF"), UTF8to16(c + "VIDEO/0001AB.MXF"),
                           UTF8to16(c + "VOICE/0001AB01.WAV")}},
                         {u"0001AB_X", {UTF8to16(c + "VIDEO/0001AB_X.MXF")}}}));

    // A folder that does not exist is no error: the result is the same index as for a card without
    // files.
    Vyr::P2Utils::P2CardFileIndex empty;
    Vyr::P2Utils::IndexCardFiles(empty, UTF8to16(dir_ / "missing/"));
    EXPECT_EQ(empty, (Vyr::P2Utils::P2CardFileIndex{{u"*Non-P2 File*", {}}}));
}

TEST_F(P2ContentItemsTest, RowsWithTheSameClipNameOnDifferentCardsBecomeOne) {
    MakeP2Card(dir_, "card");
    MakeP2Card(dir_, "other");
    AddP2Clip(dir_, "card", ShotClip("0001AB", "SHOT1", "0001AB", nullptr, nullptr));
    AddP2Clip(dir_, "other", ShotClip("0001AB", "SHOT2", "0001AB", nullptr, nullptr));
    ProviderContentMap result;
    // With nothing requested, P2ListingFields yields the columns that go into every listing. The
    // builder below holds pointers to the map and the cache, so both have to outlive it.
    Vyr::XMPColumnCache cache{Vyr::P2Utils::P2ListingFields({}), {}};
    Vyr::P2Utils::P2ContentBuilder builder{&result, &cache, ""};
    // Two shots with different ids whose clips have the same name. Rows are keyed by clip name, so
    // both are written to "0001AB", and the row that remains has the path of SHOT2's clip.
    Vyr::P2Utils::P2ShotMap shots = {
        {"SHOT1", Vyr::P2Utils::P2ShotInfo(UTF8to16(dir_ / "card/CONTENTS/CLIP/0001AB.XML"))},
        {"SHOT2", Vyr::P2Utils::P2ShotInfo(UTF8to16(dir_ / "other/CONTENTS/CLIP/0001AB.XML"))}};
    for (auto& shot : shots) Vyr::P2Utils::BuildP2ContentItems(builder, shot);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(Text(result.at("0001AB"), "Path"), dir_ / "other/CONTENTS/VIDEO/0001AB.MXF");
}

TEST_F(P2ContentItemsTest, ShotClipOnTheListedCardByWholeComponents) {
    Vyr::P2Utils::P2ShotInfo shot(u"/v/card/CONTENTS/CLIP/A.XML");
    shot.otherClips = {u"/v/cardB/CONTENTS/CLIP/B.XML", u"/v/card2/CONTENTS/CLIP/C.XML"};
    // A folder matches by whole path components: "/v/car" begins all three paths but is the folder
    // of none. Without a match, or with an empty folder, the primary clip is returned. A slash at
    // the end makes no difference, as "/v/card2/" shows.
    const struct {
        const char* folder;
        const char16_t* expected;
    } cases[] = {
        {"", u"/v/card/CONTENTS/CLIP/A.XML"},
        {"/v/card", u"/v/card/CONTENTS/CLIP/A.XML"},
        {"/v/card2/", u"/v/card2/CONTENTS/CLIP/C.XML"},
        {"/v/cardB", u"/v/cardB/CONTENTS/CLIP/B.XML"},
        {"/v/car", u"/v/card/CONTENTS/CLIP/A.XML"},
        {"/elsewhere", u"/v/card/CONTENTS/CLIP/A.XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ProviderContentMap result;
        // Left empty, because picking the clip depends on the paths and the listed folder and
        // needs no columns.
        Vyr::XMPColumnCache cache;
        const Vyr::P2Utils::P2ContentBuilder builder{&result, &cache, c.folder};
        EXPECT_EQ(Vyr::P2Utils::GetShotClipOnCard(builder, shot), c.expected);
    }
}

}  // namespace
