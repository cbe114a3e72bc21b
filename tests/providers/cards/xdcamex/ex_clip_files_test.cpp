/*
 * Builds small card trees in a temporary folder and checks which files a clip takes along, and in
 * which order. A test first writes the clips, the card index and the take lists, then collects by
 * the path of the clip's media file, so the result follows from what lies on disk at that moment.
 * CollectAfresh gives the lists sorted by kind and ExtraPathsAfresh the one flat list, both
 * without earlier readings. ClipFiles and TakeFiles spell out the expected paths, so a change in
 * the order of companion files shows in many tests at once. Two tests near the end keep one set of
 * readings over several calls instead.
 */
#include "providers/cards/xdcamex/ex_clip_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ex_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::XDCAMEXUtils::ExClipRecord;
using vyrtest::ExClipMaterial;
using vyrtest::ExTakeMaterial;
using vyrtest::ExTakeRef;
using vyrtest::TempDir;
using Paths = std::vector<std::string>;
namespace EX = Vyr::XDCAMEXUtils;

// A collection with readings of its own, as a listing of one clip makes it.
EX::ExClipFileLists CollectAfresh(const UTF16String& media) {
    // The readings end with this call, so a second call looks at the disk again. Tests that change
    // the tree between two expectations depend on that.
    EX::ExCardReadings readings;
    return EX::CollectExClipFiles(media, readings);
}
array_t ExtraPathsAfresh(const UTF16String& media) {
    EX::ExCardReadings readings;
    return EX::ExClipExtraPaths(media, readings);
}

// Lets an expected list be written as a sum in ExtraPath order. The left operand is taken by
// value, so appending changes a copy. Inside the EXPECT macros a braced Paths list needs
// parentheses around it, because the preprocessor would otherwise split it at its commas.
Paths operator+(Paths a, const Paths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The companion files WriteExClip writes for a clip, in ExtraPath order,
// below the temporary folder.
Paths ClipFiles(const std::string& card, const std::string& clip, bool withMedia = true) {
    // The folder and the files share the clip's name: card "card" and clip "C1" give
    // "card/BPAV/CLPR/C1/C1", to which the suffixes are added.
    const std::string base = card + "/BPAV/CLPR/" + clip + "/" + clip;
    Paths files;
    // The clip being asked about passes false, since its own media file is not part of its
    // ExtraPath. The other pieces of a take do bring theirs, in front of their companions.
    if (withMedia) files.push_back(base + ".MP4");
    return files + (Paths{base + "M01.XML", base + "R01.BIM", base + "I01.PPN", base + ".SMI"});
}

// Both files of a take that has a take list. A take written without one has the M01.XML alone, so
// such tests spell that path out.
Paths TakeFiles(const std::string& card, const std::string& take) {
    const std::string base = card + "/BPAV/TAKR/" + take + "/" + take;
    return {base + "M01.XML", base + ".SMI"};
}

// Holds the disk tree and the XML parser session a test needs. GoogleTest makes a new fixture for
// each test, so the same card and clip names can be used again without meeting files of an earlier
// test.
class ExClipFilesTest : public vyrtest::PlatformTest {
  protected:
    // Writes the take's RelevantInfo file and, unless null, its take list.
    void WriteTake(const std::string& card, const std::string& take,
                   const std::vector<ExTakeRef>* refs) {
        const std::string base = card + "/BPAV/TAKR/" + take + "/" + take;
        dir_.WriteFile(base + "M01.XML", "<take/>");
        // Null and an empty list differ: null leaves the .SMI file off the card, while a pointer
        // to an empty vector still writes a take list, one without refs.
        if (refs) dir_.WriteFile(base + ".SMI", vyrtest::ExTakeSmil(*refs));
    }
    // The ExtraPath of the clip's media file, relative to the temporary folder.
    Paths ExtraPaths(const std::string& card, const std::string& clip) {
        // The slash binds tighter than the plus, so the temporary folder is joined with the card
        // name first and the rest is appended to that string.
        const std::string media = dir_ / card + "/BPAV/CLPR/" + clip + "/" + clip + ".MP4";
        Paths paths;
        for (const any_value_t& path : ExtraPathsAfresh(UTF8to16(media)))
            paths.push_back(path.get<std::string>().substr(dir_.path().size() + 1));
        return paths;
    }

    // Declared before the folder, so it is set up first and torn down last. Xerces has to be
    // initialised before anything is parsed, and collecting reads XML.
    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

TEST_F(ExClipFilesTest, AClipOfNoTakeCarriesItsFilesAndTheCardFiles) {
    vyrtest::WriteExClip(dir_, "card", "C1");
    // The second clip is in the index too, but no take joins it to C1, so none of its files may
    // turn up in C1's list.
    vyrtest::WriteExClip(dir_, "card", "C2");
    vyrtest::WriteExCardIndex(dir_, "card",
                              {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U2")});
    EXPECT_EQ(ExtraPaths("card", "C1"),
              ClipFiles("card", "C1", false) + (Paths{"card/BPAV/MEDIAPRO.XML"}))
        << "no backup, cue-up file or take folder on the card";

    // Adds the optional files one by one to the same card. The XMP file follows the clip's other
    // companions, the backup and the cue-up file follow the index, and the take folder comes last.
    // An empty take folder is enough to be listed.
    dir_.WriteFile("card/BPAV/CLPR/C1/C1M01.XMP", "<x/>");
    dir_.WriteFile("card/BPAV/MEDIAPRO.BAK");
    dir_.WriteFile("card/BPAV/CUEUP.XML");
    dir_.MakeDir("card/BPAV/TAKR");
    EXPECT_EQ(ExtraPaths("card", "C1"),
              ClipFiles("card", "C1", false) +
                  (Paths{"card/BPAV/CLPR/C1/C1M01.XMP", "card/BPAV/MEDIAPRO.XML",
                         "card/BPAV/MEDIAPRO.BAK", "card/BPAV/CUEUP.XML", "card/BPAV/TAKR"}));
}

TEST_F(ExClipFilesTest, ACardWithoutIndexOrAClipItDoesNotNameGivesLittle) {
    vyrtest::WriteExClip(dir_, "card", "C1");
    // The four companions of C1 are on disk, yet the list is empty: without a card index nothing
    // ties them to the clip.
    EXPECT_EQ(ExtraPaths("card", "C1"), (Paths{}));
    vyrtest::WriteExCardIndex(dir_, "card", {ExClipMaterial("C2", "U2")});
    // An index that is there travels along even though it does not name C1. The companions still
    // need a record of their clip and stay out.
    EXPECT_EQ(ExtraPaths("card", "C1"), (Paths{"card/BPAV/MEDIAPRO.XML"}));
}

TEST_F(ExClipFilesTest, ATakeOnOneCardCarriesEveryPieceInTakeListOrder) {
    for (const char* clip : {"C1", "C2", "C3"}) vyrtest::WriteExClip(dir_, "card", clip);
    vyrtest::WriteExCardIndex(
        dir_, "card",
        {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U2"), ExClipMaterial("C3", "U3"),
         ExTakeMaterial("T1", "TU1", {"U1", "U2"})});
    // The reverse of the take's components in the index, which are U1, U2. As C2 is expected
    // first, the test tells the order of the take list from that of the index. C3 is in the index
    // but in no take, so it is left out.
    const std::vector<ExTakeRef> refs = {{"U2"}, {"U1"}};
    WriteTake("card", "T1", &refs);
    // The neighbour is never read: the take has all its pieces on the card.
    vyrtest::WriteExCardIndex(dir_, "other", {ExClipMaterial("C9", "U1")});
    dir_.MakeDir("card/BPAV/TAKR");
    const Paths expected = ClipFiles("card", "C2") + ClipFiles("card", "C1", false) +
                           TakeFiles("card", "T1") +
                           (Paths{"card/BPAV/MEDIAPRO.XML", "card/BPAV/TAKR"});
    EXPECT_EQ(ExtraPaths("card", "C1"), expected);
}

TEST_F(ExClipFilesTest, ATakeWithoutItsTakeListUsesItsComponents) {
    for (const char* clip : {"C1", "C2"}) vyrtest::WriteExClip(dir_, "card", clip);
    // With no take list on the card, the components named here decide which pieces are taken and
    // in what order: U2, U1 puts C2 ahead of C1 although the index records C1 first.
    vyrtest::WriteExCardIndex(dir_, "card",
                              {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U2"),
                               ExTakeMaterial("T1", "TU1", {"U2", "U1"})});
    WriteTake("card", "T1", nullptr);
    // The take adds its M01.XML alone, as there is no .SMI file to list. The take folder appears
    // because WriteTake created it on the way.
    EXPECT_EQ(ExtraPaths("card", "C1"), ClipFiles("card", "C2") + ClipFiles("card", "C1", false) +
                                            (Paths{"card/BPAV/TAKR/T1/T1M01.XML",
                                                   "card/BPAV/MEDIAPRO.XML", "card/BPAV/TAKR"}));
}

// Regression: a take list that was cut short named no piece, and the empty
// list emptied every clip's ExtraPath, the card index included, so copying
// a clip lost its own XML and sidecars.
TEST_F(ExClipFilesTest, RegressionATakeListCutShortServesAsAMissingOne) {
    // Half of this text breaks off before the root element is closed, so it cannot be parsed as a
    // whole document.
    const std::string whole = vyrtest::ExTakeSmil({{"U2"}, {"U1"}});
    // A missing take list is kept apart from a useless one. All four cases must find the same
    // pieces through the components, but only the missing one may leave the .SMI path out of the
    // result.
    const struct {
        const char* name;
        std::optional<std::string> takeList;  // none: no take list on the card
    } cases[] = {
        {"no take list", std::nullopt},
        {"a take list cut short", whole.substr(0, whole.size() / 2)},
        {"an empty file", ""},
        {"a take list of no ref", vyrtest::ExTakeSmil({})},
    };
    for (const char* clip : {"C1", "C2"}) vyrtest::WriteExClip(dir_, "card", clip);
    vyrtest::WriteExCardIndex(dir_, "card",
                              {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U2"),
                               ExTakeMaterial("T1", "TU1", {"U2", "U1"})});
    WriteTake("card", "T1", nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each round back to a card without a take list, so no case sees the file of the one
        // before. In the first round there is nothing to remove, which std::filesystem::remove
        // reports by its return value and not by throwing.
        std::filesystem::remove(dir_ / "card/BPAV/TAKR/T1/T1.SMI");
        if (c.takeList) dir_.WriteFile("card/BPAV/TAKR/T1/T1.SMI", *c.takeList);
        // A take list that serves as a missing one is still a file of the card, so its path must
        // be copied with the rest. Unreadable content affects the choice of pieces, not the list
        // of files.
        const Paths takeList = c.takeList ? Paths{"card/BPAV/TAKR/T1/T1.SMI"} : Paths{};
        const Paths withTakeList = ClipFiles("card", "C2") + ClipFiles("card", "C1", false) +
                                   (Paths{"card/BPAV/TAKR/T1/T1M01.XML"}) + takeList +
                                   (Paths{"card/BPAV/MEDIAPRO.XML", "card/BPAV/TAKR"});
        EXPECT_EQ(ExtraPaths("card", "C1"), withTakeList);
    }
}

// Regression: the same fault on the card a spanned take goes on to.
TEST_F(ExClipFilesTest, RegressionATakeListCutShortOnANeighbourCardServesAsAMissingOne) {
    vyrtest::WriteExClip(dir_, "cards/card1", "C1");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card1",
        {ExClipMaterial("C1", "U1"), ExTakeMaterial("T1", "TU1", {"U1", "U2"})});
    // The ref with the null second member names the take that carries on elsewhere. It leaves the
    // take list incomplete, and the search moves to the neighbour whose index has a take with the
    // umid TU2.
    const std::vector<ExTakeRef> refs1 = {{"U1"}, {"TU2", nullptr}};
    WriteTake("cards/card1", "T1", &refs1);
    vyrtest::WriteExClip(dir_, "cards/card2", "C2");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card2",
        {ExClipMaterial("C2", "U2"), ExTakeMaterial("T2", "TU2", {"U1", "U2"})});
    WriteTake("cards/card2", "T2", nullptr);
    const std::string whole = vyrtest::ExTakeSmil({{"U1"}, {"U2"}});
    // Without its last 20 characters the list ends too early, so T2 falls back on its components
    // U1 and U2. U1 is already covered by C1 on the first card, and U2 brings in C2.
    dir_.WriteFile("cards/card2/BPAV/TAKR/T2/T2.SMI", whole.substr(0, whole.size() - 20));
    // Files are grouped by kind and not by card: clips of both cards, then takes, then indexes,
    // then take folders. The damaged .SMI of T2 is expected as well, through TakeFiles.
    EXPECT_EQ(ExtraPaths("cards/card1", "C1"),
              ClipFiles("cards/card1", "C1", false) + ClipFiles("cards/card2", "C2") +
                  TakeFiles("cards/card1", "T1") + TakeFiles("cards/card2", "T2") +
                  (Paths{"cards/card1/BPAV/MEDIAPRO.XML", "cards/card2/BPAV/MEDIAPRO.XML",
                         "cards/card1/BPAV/TAKR", "cards/card2/BPAV/TAKR"}));
}

TEST_F(ExClipFilesTest, ATakeSpannedOverThreeCardsIsFollowedCardByCard) {
    // card1 holds the first piece; its take list ends in the take of card2,
    // whose list ends in the take of card3, whose list is complete. card2
    // holds no piece, so its files are not kept.
    vyrtest::WriteExClip(dir_, "cards/card1", "C1");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card1",
        {ExClipMaterial("C1", "U1"), ExTakeMaterial("T1", "TU1", {"U1", "U2"})});
    const std::vector<ExTakeRef> refs1 = {{"U1"}, {"TU2", nullptr}};
    WriteTake("cards/card1", "T1", &refs1);

    vyrtest::WriteExClip(dir_, "cards/card2", "C9");
    // C9 has a umid that no take names. It makes card2 a full card with a clip, so its absence
    // from the result comes from its lacking a wanted piece and not from its being empty.
    vyrtest::WriteExCardIndex(dir_, "cards/card2",
                              {ExTakeMaterial("T2", "TU2", {"U2"}), ExClipMaterial("C9", "U9")});
    const std::vector<ExTakeRef> refs2 = {{"TU3", nullptr}};
    WriteTake("cards/card2", "T2", &refs2);

    vyrtest::WriteExClip(dir_, "cards/card3", "C2");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card3",
        {ExClipMaterial("C2", "U2"), ExTakeMaterial("T3", "TU3", {"U1", "U2"})});
    // Names both pieces although U1 is on card1. U1 already has its clip, so this card contributes
    // U2 alone and C1 is not listed again.
    const std::vector<ExTakeRef> refs3 = {{"U1"}, {"U2"}};
    WriteTake("cards/card3", "T3", &refs3);
    // A hidden folder and a plain file beside the cards. Neither is a card, and the search through
    // the neighbours has to get past them.
    dir_.MakeDir("cards/.hidden");
    dir_.WriteFile("cards/notes.txt");

    const std::string media = dir_ / "cards/card1/BPAV/CLPR/C1/C1.MP4";
    const EX::ExClipFileLists lists = CollectAfresh(UTF8to16(media));
    // An assertion and not an expectation, since the next lines index into the vector and a
    // shorter one would be read out of bounds.
    ASSERT_EQ(lists.clips.size(), 2u);
    EXPECT_EQ(lists.clips[0].umid, u"U1");
    EXPECT_EQ(lists.clips[1].umid, u"U2");
    // TU2 is missing here on purpose: it served as the link from card1 to card3, but none of its
    // pieces is on its own card.
    ASSERT_EQ(lists.takes.size(), 2u);
    EXPECT_EQ(lists.takes[0].umid, u"TU1");
    EXPECT_EQ(lists.takes[1].umid, u"TU3");
    EXPECT_EQ(lists.cardIndexes,
              (std::vector<UTF16String>{UTF8to16(dir_ / "cards/card1/BPAV/MEDIAPRO.XML"),
                                        UTF8to16(dir_ / "cards/card3/BPAV/MEDIAPRO.XML")}));
    EXPECT_EQ(lists.cardFiles,
              (std::vector<UTF16String>{UTF8to16(dir_ / "cards/card1/BPAV/TAKR"),
                                        UTF8to16(dir_ / "cards/card3/BPAV/TAKR")}));

    // The same walk as one flat list. The four groups checked above are joined in the order clips,
    // takes, card indexes, card files, and the clip asked about loses its media file.
    EXPECT_EQ(ExtraPaths("cards/card1", "C1"),
              ClipFiles("cards/card1", "C1", false) + ClipFiles("cards/card3", "C2") +
                  TakeFiles("cards/card1", "T1") + TakeFiles("cards/card3", "T3") +
                  (Paths{"cards/card1/BPAV/MEDIAPRO.XML", "cards/card3/BPAV/MEDIAPRO.XML",
                         "cards/card1/BPAV/TAKR", "cards/card3/BPAV/TAKR"}));
}

TEST_F(ExClipFilesTest, APieceOnACardBesideItUnderAHiddenNameIsFound) {
    vyrtest::WriteExClip(dir_, "cards/card1", "C1");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card1",
        {ExClipMaterial("C1", "U1"), ExTakeMaterial("T1", "TU1", {"U1", "U2"})});
    // No ref leads to another card here, so the list itself is complete. The neighbours are
    // searched because U2 has no record on card1.
    const std::vector<ExTakeRef> refs = {{"U1"}, {"U2"}};
    WriteTake("cards/card1", "T1", &refs);
    // The leading dot must not rule a folder out as a neighbour. This card has no take either; the
    // record of U2 in its index is enough.
    vyrtest::WriteExClip(dir_, "cards/.card2", "C2");
    vyrtest::WriteExCardIndex(dir_, "cards/.card2", {ExClipMaterial("C2", "U2")});

    const EX::ExClipFileLists lists =
        CollectAfresh(UTF8to16(dir_ / "cards/card1/BPAV/CLPR/C1/C1.MP4"));
    ASSERT_EQ(lists.clips.size(), 2u);
    EXPECT_EQ(lists.clips[1].umid, u"U2");
    EXPECT_EQ(lists.cardIndexes,
              (std::vector<UTF16String>{UTF8to16(dir_ / "cards/card1/BPAV/MEDIAPRO.XML"),
                                        UTF8to16(dir_ / "cards/.card2/BPAV/MEDIAPRO.XML")}));
}

TEST_F(ExClipFilesTest, RegressionTheOwnCardIsNeverReadTwice) {
    // The take list names U1 twice; a second read of the own card would hand
    // the second U1 a copy of C1.
    vyrtest::WriteExClip(dir_, "cards/card1", "C1");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card1",
        {ExClipMaterial("C1", "U1"), ExTakeMaterial("T1", "TU1", {"U1", "U2"})});
    const std::vector<ExTakeRef> refs = {{"U1"}, {"U1"}, {"U2"}};
    WriteTake("cards/card1", "T1", &refs);
    vyrtest::WriteExClip(dir_, "cards/card2", "C2");
    vyrtest::WriteExCardIndex(dir_, "cards/card2", {ExClipMaterial("C2", "U2")});
    const EX::ExClipFileLists lists =
        CollectAfresh(UTF8to16(dir_ / "cards/card1/BPAV/CLPR/C1/C1.MP4"));
    // Three refs give two clips. The first U1 uses up C1, the second finds no record left, and U2
    // is met on card2. Were card1 read again as one of the neighbours, there would be three.
    ASSERT_EQ(lists.clips.size(), 2u);
    EXPECT_EQ(lists.clips[0].umid, u"U1");
    EXPECT_EQ(lists.clips[1].umid, u"U2");
}

TEST_F(ExClipFilesTest, TwoEqualIdentifiersUseUpTwoRecords) {
    vyrtest::WriteExClip(dir_, "card", "C1");
    vyrtest::WriteExClip(dir_, "card", "C2");
    vyrtest::WriteExCardIndex(dir_, "card",
                              {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U1"),
                               ExTakeMaterial("T1", "TU1", {"U1"})});
    // One ref more than there are records with this umid. The first takes C1, the second C2, in
    // index order, and the third finds nothing and is dropped without an error.
    const std::vector<ExTakeRef> refs = {{"U1"}, {"U1"}, {"U1"}};
    WriteTake("card", "T1", &refs);
    const EX::ExClipFileLists lists = CollectAfresh(UTF8to16(dir_ / "card/BPAV/CLPR/C1/C1.MP4"));
    ASSERT_EQ(lists.clips.size(), 2u);
    EXPECT_EQ(UTF16to8(lists.clips[1].componentPath), dir_ / "card/BPAV/CLPR/C2/C2.MP4");
    EXPECT_EQ(lists.takes.size(), 1u) << "the take is used up by the first piece it names";
}

TEST_F(ExClipFilesTest, AnIdentifierNamingATakeStandsForItsPieces) {
    for (const char* clip : {"C1", "C2", "C3"}) vyrtest::WriteExClip(dir_, "card", clip);
    // T2 gets no files on disk, so its pieces come from its components in the index, in that
    // order: U3 before U2.
    vyrtest::WriteExCardIndex(
        dir_, "card",
        {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U2"), ExClipMaterial("C3", "U3"),
         ExTakeMaterial("T1", "TU1", {"U1"}), ExTakeMaterial("T2", "TU2", {"U3", "U2"})});
    const std::vector<ExTakeRef> refs = {{"U1"}, {"TU2"}, {"U1"}};
    WriteTake("card", "T1", &refs);
    const EX::ExClipFileLists lists = CollectAfresh(UTF8to16(dir_ / "card/BPAV/CLPR/C1/C1.MP4"));
    std::vector<UTF16String> umids;
    for (const ExClipRecord& clip : lists.clips) umids.push_back(clip.umid);
    // TU2 is replaced by its two pieces. The expected lists hold T2 and its pieces alone; neither
    // U1, which is named on both sides of TU2, nor the take TU1 is among them.
    EXPECT_EQ(umids, (std::vector<UTF16String>{u"U3", u"U2"}));
    ASSERT_EQ(lists.takes.size(), 1u);
    EXPECT_EQ(lists.takes[0].umid, u"TU2");
}

TEST_F(ExClipFilesTest, RegressionTakesNamingEachOtherInACycleDoNotLoop) {
    vyrtest::WriteExClip(dir_, "card", "C1");
    // A names U1 and B, while B names A, itself and U1. Following the names without remembering
    // the takes already visited would not end. U1 is reached by more than one way and must still
    // give C1 once.
    vyrtest::WriteExCardIndex(dir_, "card",
                              {ExClipMaterial("C1", "U1"), ExTakeMaterial("TA", "A", {"U1", "B"}),
                               ExTakeMaterial("TB", "B", {"A", "B", "U1"})});
    const EX::ExClipFileLists lists = CollectAfresh(UTF8to16(dir_ / "card/BPAV/CLPR/C1/C1.MP4"));
    ASSERT_EQ(lists.clips.size(), 1u);
    EXPECT_EQ(lists.clips[0].umid, u"U1");
}

TEST_F(ExClipFilesTest, RegressionHostileTakeListsAreBounded) {
    // A take list of many refs to pieces that are not there, on a card with
    // many Materials of one umid: every lookup stays linear.
    vyrtest::WriteExClip(dir_, "card", "C1");
    std::vector<std::string> materials = {ExClipMaterial("C1", "U1"),
                                          ExTakeMaterial("T1", "TU1", {"U1", "U2"})};
    for (int i = 0; i < 3000; ++i) materials.push_back(ExTakeMaterial("T1", "X", {"U1"}));
    vyrtest::WriteExCardIndex(dir_, "card", materials);
    // With 20,000 refs to X and 3,000 records of that umid, comparing each ref with each record
    // would take 60 million steps. No time is measured; the assertion is that the one clip of the
    // card comes out once.
    std::vector<ExTakeRef> refs(20000, ExTakeRef{"X"});
    refs.push_back({"U1"});
    WriteTake("card", "T1", &refs);
    const EX::ExClipFileLists lists = CollectAfresh(UTF8to16(dir_ / "card/BPAV/CLPR/C1/C1.MP4"));
    ASSERT_EQ(lists.clips.size(), 1u);
}

// One listing shares its readings between its clips: every clip must get
// what a collection of its own would give, takes and spanned takes
// included, whatever clip came before it.
TEST_F(ExClipFilesTest, ReadingsSharedByTheClipsOfAListingGiveWhatFreshReadsGive) {
    for (const char* clip : {"C1", "C2", "C3", "C4", "C5"})
        vyrtest::WriteExClip(dir_, "cards/card1", clip);
    vyrtest::WriteExCardIndex(
        dir_, "cards/card1",
        {ExClipMaterial("C1", "U1"), ExClipMaterial("C2", "U2"), ExClipMaterial("C3", "U3"),
         ExClipMaterial("C4", "U4"), ExClipMaterial("C5", "U5"),
         ExTakeMaterial("T1", "TU1", {"U1", "U2"}), ExTakeMaterial("T2", "TU2", {"U3", "U4"}),
         ExTakeMaterial("T3", "TU3", {"U5", "U6"})});
    // The three takes differ in how they are resolved: T1 by a take list in reverse order, T2 by
    // its components because it has no list, and T3 by a list that goes on to T4 on card2.
    const std::vector<ExTakeRef> refs1 = {{"U2"}, {"U1"}};
    WriteTake("cards/card1", "T1", &refs1);
    WriteTake("cards/card1", "T2", nullptr);
    const std::vector<ExTakeRef> refs3 = {{"U5"}, {"TU4", nullptr}};
    WriteTake("cards/card1", "T3", &refs3);
    vyrtest::WriteExClip(dir_, "cards/card2", "C6");
    vyrtest::WriteExCardIndex(
        dir_, "cards/card2",
        {ExClipMaterial("C6", "U6"), ExTakeMaterial("T4", "TU4", {"U5", "U6"})});
    const std::vector<ExTakeRef> refs4 = {{"U5"}, {"U6"}};
    WriteTake("cards/card2", "T4", &refs4);

    // Forwards and backwards, so for any two clips each one is asked for before the other in one
    // of the rounds. Anything left behind in the readings by an earlier clip has a chance to show.
    const Paths order[] = {{"C1", "C2", "C3", "C4", "C5"}, {"C5", "C4", "C3", "C2", "C1"}};
    for (const Paths& clips : order) {
        // Made anew for each order; otherwise the second round would be served from what the first
        // had read.
        EX::ExCardReadings shared;
        for (const std::string& clip : clips) {
            SCOPED_TRACE(clip);
            const UTF16String media =
                UTF8to16(dir_ / "cards/card1/BPAV/CLPR/" + clip + "/" + clip + ".MP4");
            EXPECT_EQ(EX::ExClipExtraPaths(media, shared), ExtraPathsAfresh(media));
        }
    }
    // The comparison above would also hold if both sides were wrong in the same way, so the
    // spanned take is checked against paths written out in full.
    EXPECT_EQ(ExtraPaths("cards/card1", "C5"),
              ClipFiles("cards/card1", "C5", false) + ClipFiles("cards/card2", "C6") +
                  TakeFiles("cards/card1", "T3") + TakeFiles("cards/card2", "T4") +
                  (Paths{"cards/card1/BPAV/MEDIAPRO.XML", "cards/card2/BPAV/MEDIAPRO.XML",
                         "cards/card1/BPAV/TAKR", "cards/card2/BPAV/TAKR"}));
}

TEST_F(ExClipFilesTest, ReadingsReadEachFileOnceAndAnswerNothingForAMissingOne) {
    vyrtest::WriteExClip(dir_, "card", "C1");
    const std::string index = vyrtest::WriteExCardIndex(dir_, "card", {ExClipMaterial("C1", "U1")});
    const std::string takeList =
        dir_.WriteFile("card/BPAV/TAKR/T1/T1.SMI", vyrtest::ExTakeSmil({{"U1"}, {"U2", nullptr}}));
    EX::ExCardReadings readings;
    // Kept as a reference because its address is compared further down. It has to stay valid while
    // the same readings object is asked again.
    const EX::ExCardIndexReading& first = readings.CardIndex(UTF8to16(index));
    ASSERT_EQ(first.records.size(), 1u);
    // The umid leads to a list of positions in records, since several Materials may share one
    // umid. The media name leads to a single position, and C1.MP4 is looked up in lower case.
    EXPECT_EQ(first.byUmid.at(u"U1"), std::vector<std::size_t>{0});
    EXPECT_EQ(first.firstClipByMediaName.at(u"c1.mp4"), 0u) << "names are kept folded";
    // With the file gone, an answer can come only from memory. The same readings return the very
    // same object, while a new ExCardReadings finds no record.
    std::filesystem::remove(index);
    EXPECT_EQ(&readings.CardIndex(UTF8to16(index)), &first) << "read once, kept for the listing";
    EXPECT_TRUE(EX::ExCardReadings().CardIndex(UTF8to16(index)).records.empty());

    const EX::ExTakeListReading& list = readings.TakeList(UTF8to16(takeList));
    // The ref that leads to another card is kept among the identifiers; what it changes is the
    // complete flag.
    EXPECT_EQ(list.identifiers, (std::vector<UTF16String>{u"U1", u"U2"}));
    EXPECT_FALSE(list.complete);
    const EX::ExTakeListReading& missing = readings.TakeList(UTF8to16(dir_ / "none.SMI"));
    EXPECT_TRUE(missing.identifiers.empty());
    // A take list that is not there counts as complete, though it has no identifiers. Completeness
    // alone therefore does not mean that any piece was named.
    EXPECT_TRUE(missing.complete);
    EXPECT_TRUE(readings.TakeList(u"").identifiers.empty());
}

TEST_F(ExClipFilesTest, AddCardFilesListsWhatIsPresentAndTheTakeFolder) {
    const std::string index = dir_ / "card/BPAV/MEDIAPRO.XML";
    // The entry put in beforehand shows that AddCardFiles appends and leaves the caller's entries
    // in place.
    std::vector<UTF16String> files = {u"kept"};
    EX::AddCardFiles(UTF8to16(index), files);
    // The take folder is added although it is not on disk, whereas the backup and the cue-up file
    // are added only when present. ExtraPath leaves an absent take folder out, as the first test
    // shows. The index itself is not added here either.
    EXPECT_EQ(files, (std::vector<UTF16String>{u"kept", UTF8to16(dir_ / "card/BPAV/TAKR")}));

    dir_.WriteFile("card/BPAV/MEDIAPRO.BAK");
    dir_.MakeDir("card/BPAV/CUEUP.XML");  // not a file, but something is there
    files.clear();
    EX::AddCardFiles(UTF8to16(index), files);
    EXPECT_EQ(files, (std::vector<UTF16String>{UTF8to16(dir_ / "card/BPAV/MEDIAPRO.BAK"),
                                               UTF8to16(dir_ / "card/BPAV/CUEUP.XML"),
                                               UTF8to16(dir_ / "card/BPAV/TAKR")}));
}

}  // namespace
