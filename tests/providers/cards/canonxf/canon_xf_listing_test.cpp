/*
 * Builds small card trees in a temporary folder and checks the rows that ProviderCanonXF lists
 * from them. A test first puts files on disk, empty ones through MakeTree or ones with content
 * through WriteFile, and then calls List, which runs GetContent over that folder with the fields
 * asked for. Rows come back keyed by the name of the clip's first span file without its extension.
 * The checks then compare fields of a row as text, or its ExtraPath as an ordered list of
 * companions. Later tests put unreadable metadata, FIFOs and links on the card and expect the
 * listing to finish with the ordinary rows. The tree has to be complete before List is called,
 * since the listing reads the disk as it is at that moment.
 */
#include "providers/cards/canonxf/provider_canon_xf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/xmp/xmp_testing.h"
#include "tests/providers/cards/canonxf/card_tree.h"
#include "tests/support/content_rows.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using namespace Vyr;
using Strings = std::vector<std::string>;

// A long (flat-layout) clip name of 24 code units.
const std::string kLongClip = "A001C001_220101AB_CANON_";

using vyrtest::TextOf;

// googletest makes a new fixture for each test, so no test sees the files of another. Members are
// destroyed in reverse order, so the temporary folder goes first and the Xerces session outlasts
// it.
class CanonXFListingTest : public ::testing::Test {
  protected:
    // Each call makes its own provider, so two listings in one test share nothing but the files on
    // disk. The map is returned by value and stays valid after the provider is gone.
    Provider::ContentMap List(const std::set<std::string>& fields) const {
        return ProviderCanonXF().GetContent(root_.path(), {}, fields, nullptr);
    }
    std::string At(const std::string& relative) const { return root_ / relative; }

    vyrtest::XercesSession xerces_;
    vyrtest::TempDir root_;
};

// Five files give one row: AA000101 is the first span and becomes the key, while AA000102 only
// joins its ExtraPath. The tree names the XML before the CIF, yet the CIF is expected first, so
// the order comes from the provider and not from the order of creation. The first span is missing
// from ExtraPath because Path already holds it.
TEST_F(CanonXFListingTest, ClipFolderGivesOneRowWithItsCompanionsAndFurtherSpansInOrder) {
    canonxftest::MakeTree(
        root_, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/AA000101.MXF",
                "CONTENTS/CLIPS001/AA0001/AA000102.MXF", "CONTENTS/CLIPS001/AA0001/AA0001.XML",
                "CONTENTS/CLIPS001/AA0001/AA0001.CIF"});
    const Provider::ContentMap items = List({"Name", "ExtraPath"});
    ASSERT_EQ(items.size(), 1u);
    const Provider::Value_t& row = items.at("AA000101");
    EXPECT_EQ(TextOf(row, "Path"), At("CONTENTS/CLIPS001/AA0001/AA000101.MXF"));
    EXPECT_EQ(TextOf(row, "Name"), "AA000101");
    EXPECT_EQ(vyrtest::ExtraPathsOf(row),
              (Strings{At("CONTENTS/CLIPS001/INDEX.MIF"), At("CONTENTS/CLIPS001/AA0001"),
                       At("CONTENTS/CLIPS001/AA0001/AA0001.CIF"),
                       At("CONTENTS/CLIPS001/AA0001/AA0001.XML"),
                       At("CONTENTS/CLIPS001/AA0001/AA000102.MXF")}));
}

// The order is the index, the journal folder with its contents, the clip folder, the files named
// after the clip, the SIF named after the first span, and last the further spans. Span 02 is
// absent, but 03 is still found, so a gap in the numbers does not end the search. Both ZZ files
// lie in the same folder but do not start with AB0002, so they are left out.
TEST_F(CanonXFListingTest, ExtraPathHoldsEveryCompanionKindInItsOrder) {
    canonxftest::MakeTree(
        root_, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/JOURNAL/J1.BIN",
                "CONTENTS/CLIPS001/JOURNAL/.J0", "CONTENTS/CLIPS001/AB0002/AB000201.MXF",
                "CONTENTS/CLIPS001/AB0002/AB000203.MXF", "CONTENTS/CLIPS001/AB0002/AB0002.THM",
                "CONTENTS/CLIPS001/AB0002/AB0002.XMP", "CONTENTS/CLIPS001/AB0002/AB0002.CPF",
                "CONTENTS/CLIPS001/AB0002/AB0002.XML", "CONTENTS/CLIPS001/AB0002/AB0002.CIF",
                "CONTENTS/CLIPS001/AB0002/AB000201.SIF", "CONTENTS/CLIPS001/AB0002/ZZ000201.SIF",
                "CONTENTS/CLIPS001/AB0002/ZZ000202.MXF"});
    const Provider::ContentMap items = List({"ExtraPath"});
    ASSERT_EQ(items.size(), 1u);
    const std::string clip = "CONTENTS/CLIPS001/AB0002/";
    EXPECT_EQ(
        vyrtest::ExtraPathsOf(items.at("AB000201")),
        (Strings{At("CONTENTS/CLIPS001/INDEX.MIF"), At("CONTENTS/CLIPS001/JOURNAL"),
                 At("CONTENTS/CLIPS001/JOURNAL/.J0"), At("CONTENTS/CLIPS001/JOURNAL/J1.BIN"),
                 At("CONTENTS/CLIPS001/AB0002"), At(clip + "AB0002.CIF"), At(clip + "AB0002.CPF"),
                 At(clip + "AB0002.XML"), At(clip + "AB0002.XMP"), At(clip + "AB0002.THM"),
                 At(clip + "AB000201.SIF"), At(clip + "AB000203.MXF")}));
}

// Without clip folders the span files lie directly in CLIPS001. A long title is 24 units of clip
// name and two span digits, so the two files of kLongClip make one row, B001C001 makes its own,
// and the 8-unit AA000101 is listed as well. SHORT01 has 7 units and gives nothing, which leaves
// three rows.
TEST_F(CanonXFListingTest, FlatClipsFolderListsLongTitlesWithTheirSpans) {
    const std::string clips = "CONTENTS/CLIPS001/";
    canonxftest::MakeTree(
        root_,
        {clips + "INDEX.MIF", clips + kLongClip + "01.MXF", clips + kLongClip + "02.MXF",
         clips + kLongClip + "01.XML", clips + kLongClip + "01.SIF", clips + kLongClip + "02.SIF",
         clips + "B001C001_220101AB_CANON_01.MXF", clips + "AA000101.MXF", clips + "SHORT01.MXF"});
    const Provider::ContentMap items = List({"ExtraPath"});
    ASSERT_EQ(items.size(), 3u);
    // No clip folder appears between the index and the XML here, because this layout has none. The
    // SIF of span 02 is not expected either: the list takes the SIF of the first span only.
    EXPECT_EQ(vyrtest::ExtraPathsOf(items.at(kLongClip + "01")),
              (Strings{At(clips + "INDEX.MIF"), At(clips + kLongClip + "01.XML"),
                       At(clips + kLongClip + "01.SIF"), At(clips + kLongClip + "02.MXF")}));
    EXPECT_EQ(items.count("AA000101"), 1u);
    EXPECT_EQ(items.count("B001C001_220101AB_CANON_01"), 1u);
}

// One entry per reason. JOURNAL and the 7-unit A00001X are no clip folder names, BB000102 is span
// 2, the end of DD0001-1 reads as -1, and EE000101 is no MXF file. CC000100 does give a row, so
// span 00 counts as a first span just as 01 does, and ff000101 shows that letter case does not
// matter.
TEST_F(CanonXFListingTest, OnlyClipFoldersAreSearchedAndOnlyFirstSpansGiveRows) {
    canonxftest::MakeTree(
        root_, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/JOURNAL/JJ000101.MXF",
                "CONTENTS/CLIPS001/A00001X/AA000101.MXF", "CONTENTS/CLIPS001/BB0001/BB000102.MXF",
                "CONTENTS/CLIPS001/CC0001/CC000100.MXF", "CONTENTS/CLIPS001/DD0001/DD0001-1.MXF",
                "CONTENTS/CLIPS001/EE0001/EE000101.XML", "CONTENTS/CLIPS001/FF0001/ff000101.mxf"});
    // No field is asked for, yet the rows must still be there, since their keys are what is
    // compared.
    const Provider::ContentMap items = List({});
    Strings keys;
    for (const auto& [key, row] : items) keys.push_back(key);
    EXPECT_EQ(keys, (Strings{"CC000100", "ff000101"}));
}

// The same AA000101.MXF directly in CLIPS001 is listed in the flat layout above, where there is no
// JOURNAL. With a JOURNAL folder beside it, the provider no longer lists the files lying in the
// container, even though no clip folder exists.
TEST_F(CanonXFListingTest, SpanFilesBesideAJournalWithoutClipFoldersAreNotListed) {
    canonxftest::MakeTree(root_, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/JOURNAL/",
                                  "CONTENTS/CLIPS001/AA000101.MXF"});
    EXPECT_TRUE(List({"Name"}).empty());
}

TEST_F(CanonXFListingTest, MissingClipsFolderOrSpanFilesGiveNoRows) {
    // This call has to come before MakeTree: it covers a card root that is still empty, while the
    // second call covers a container whose one clip folder is empty.
    EXPECT_TRUE(List({"Name"}).empty());
    canonxftest::MakeTree(root_, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/"});
    EXPECT_TRUE(List({"Name"}).empty());
}

// INDEX.MIF is missing here, and the clip is listed all the same; ExtraPath then begins with the
// clip folder and holds no path for the index. When ExtraPath is not asked for, the row has no
// such entry at all, which is why count is checked and not an empty text.
TEST_F(CanonXFListingTest, ExtraPathOnlyWhenAskedAndWithoutAMissingIndex) {
    canonxftest::MakeTree(root_, {"CONTENTS/CLIPS001/AA0001/AA000101.MXF"});
    EXPECT_EQ(List({"Name"}).at("AA000101").count("ExtraPath"), 0u);
    EXPECT_EQ(vyrtest::ExtraPathsOf(List({"ExtraPath"}).at("AA000101")),
              (Strings{At("CONTENTS/CLIPS001/AA0001")}));
}

// The key, Path and ExtraPath keep the spelling found on disk. A path put together from the
// upper-case names would not open on a file system that tells letter case apart.
TEST_F(CanonXFListingTest, FixedAndCompanionNamesAreFoundInAnyCaseAndGivenAsOnDisk) {
    canonxftest::MakeTree(
        root_, {"Contents/Clips001/index.mif", "Contents/Clips001/aa0001/aa000101.mxf",
                "Contents/Clips001/aa0001/aa000102.MXF", "Contents/Clips001/aa0001/aa0001.xml"});
    const Provider::ContentMap items = List({"ExtraPath"});
    ASSERT_EQ(items.size(), 1u);
    const Provider::Value_t& row = items.at("aa000101");
    EXPECT_EQ(TextOf(row, "Path"), At("Contents/Clips001/aa0001/aa000101.mxf"));
    EXPECT_EQ(vyrtest::ExtraPathsOf(row),
              (Strings{At("Contents/Clips001/index.mif"), At("Contents/Clips001/aa0001"),
                       At("Contents/Clips001/aa0001/aa0001.xml"),
                       At("Contents/Clips001/aa0001/aa000102.MXF")}));
}

// Rows are keyed by file name without the folder, so AA0001/AA000101 and BB0001/AA000101 meet in
// one row. Path must then come from BB0001, the later folder.
TEST_F(CanonXFListingTest, SameKeyInTwoClipFoldersKeepsOneRowWithTheLaterFields) {
    canonxftest::MakeTree(root_,
                          {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/AA000101.MXF",
                           "CONTENTS/CLIPS001/BB0001/AA000101.MXF"});
    const Provider::ContentMap items = List({"Name"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(TextOf(items.at("AA000101"), "Path"), At("CONTENTS/CLIPS001/BB0001/AA000101.MXF"));
}

// One way of asking for Name: the attributes decide whether the packet has a shot name, and fields
// decides whether Name was asked for.
struct NameCase {
    const char* name;
    std::string attributes;  // of the first span file's XMP
    std::set<std::string> fields;
    std::string expected;
};

// googletest prints a parameter through this operator when a test fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.name;
}

class CanonXFNameTest : public CanonXFListingTest,
                        public ::testing::WithParamInterface<NameCase> {};

// This title is in the packet of each NameCase, so a result other than "Title" means that the shot
// name or the key was chosen over it.
const std::string kTitle =
    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Title</rdf:li>"
    "</rdf:Alt></dc:title>";

// A shot name that is not empty wins, even if Name was not asked for. With an empty or missing one
// the title is used, but only when Name is among the fields: the case asking for duration alone
// gets the key AA000101 although the packet has a title.
TEST_P(CanonXFNameTest, NameIsShotNameElseTitleElseKey) {
    root_.WriteFile("CONTENTS/CLIPS001/AA0001/AA000101.MXF",
                    vyrtest::XMPPacket(kTitle, GetParam().attributes));
    EXPECT_EQ(TextOf(List(GetParam().fields).at("AA000101"), "Name"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanonXFNameTest,
    ::testing::Values(NameCase{"shot_name", "xmpDM:shotName=\"Shot\"", {"Name"}, "Shot"},
                      NameCase{"shot_name_unwanted_name", "xmpDM:shotName=\"Shot\"", {}, "Shot"},
                      NameCase{
                          "empty_shot_name_gives_title", "xmpDM:shotName=\"\"", {"Name"}, "Title"},
                      NameCase{"empty_shot_name_unwanted_name_gives_key",
                               "xmpDM:shotName=\"\"",
                               {"duration"},
                               "AA000101"},
                      NameCase{"no_shot_name_gives_title", "", {"Name"}, "Title"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only comment is asked for, but identifier, relation, shotName and scale must be in the row
// regardless. The timecodes behave differently and are left out of the row until their fields are
// asked for.
TEST_F(CanonXFListingTest, CardRowsAlwaysCarryIdentifierRelationShotNameAndScale) {
    root_.WriteFile(
        "CONTENTS/CLIPS001/AA0001/AA000101.MXF",
        vyrtest::XMPPacket("<dc:relation><rdf:Bag><rdf:li>r1</rdf:li></rdf:Bag></dc:relation>"
                           "<xmpDM:duration xmpDM:value=\"50\" xmpDM:scale=\"1/25\"/>"
                           "<xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\"/>",
                           "dc:identifier=\"ID1\" xmpDM:shotName=\"Shot\""));
    const Provider::Value_t row = List({"comment"}).at("AA000101");
    EXPECT_EQ(TextOf(row, "identifier"), "ID1");
    EXPECT_EQ(TextOf(row, "relation"), "r1");
    EXPECT_EQ(TextOf(row, "shotName"), "Shot");
    EXPECT_EQ(TextOf(row, "scale"), "1/25");
    EXPECT_EQ(TextOf(row, "comment"), "");
    EXPECT_EQ(row.count("duration"), 0u);
    EXPECT_EQ(row.count("startTimecode"), 0u);
    // The packet gives a duration of 50 at a scale of 1/25, which is two seconds. Its text form is
    // not fixed here, only that there is some text.
    const Provider::Value_t timed = List({"duration", "startTimecode"}).at("AA000101");
    EXPECT_EQ(TextOf(timed, "startTimecode"), "01:00:00:00");
    EXPECT_FALSE(TextOf(timed, "duration").empty());
}

// A span file without a packet still counts as a clip: Name falls back to the key, and the
// timecodes that were asked for read as empty text.
TEST_F(CanonXFListingTest, SpanFileWithoutXMPStillGivesARowWithEmptyTimecodes) {
    root_.WriteFile("CONTENTS/CLIPS001/AA0001/AA000101.MXF", "no metadata here");
    const Provider::Value_t row = List({"Name", "duration", "startTimecode"}).at("AA000101");
    EXPECT_EQ(TextOf(row, "Name"), "AA000101");
    EXPECT_EQ(TextOf(row, "duration"), "");
    EXPECT_EQ(TextOf(row, "startTimecode"), "");
}

// Metadata that cannot be used must cost neither the row nor the rest of the listing. The three
// files hold a packet with its own entities, where b would expand to six times ten characters, a
// title whose elements are never closed, and a run of 100000 opening brackets.
TEST_F(CanonXFListingTest, HostileXMPInASpanFileGivesAPlainRow) {
    const std::string clip = "CONTENTS/CLIPS001/";
    root_.WriteFile(clip + "AA0001/AA000101.MXF",
                    "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                    "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
                    "<x:xmpmeta" +
                        vyrtest::NamespaceDeclarations({"x"}) +
                        ">&b;</x:xmpmeta><?xpacket end=\"w\"?>");
    root_.WriteFile(clip + "BB0001/BB000101.MXF", vyrtest::XMPPacket("<dc:title><rdf:Alt>"));
    root_.WriteFile(clip + "CC0001/CC000101.MXF",
                    vyrtest::XMPPacket(std::string(100000, '<') + "x", "xmpDM:shotName=\"S\""));
    const Provider::ContentMap items = List({"Name", "duration"});
    ASSERT_EQ(items.size(), 3u);
    // Name must equal the key in each row, so the shot name "S" in the packet of CC000101 is not
    // taken over when the rest of that packet cannot be parsed.
    for (const auto& [key, row] : items) {
        EXPECT_EQ(TextOf(row, "Name"), key);
        EXPECT_EQ(TextOf(row, "duration"), "");
    }
}

// Opening a FIFO for reading blocks until something writes to it, so a listing that opened one of
// these two would hang the test. AA0001 holds nothing but a FIFO and gives no row; BB0001 keeps
// its row, as the FIFO there only bears the name of its sidecar.
TEST_F(CanonXFListingTest, FifoNamedLikeASpanFileIsNeitherListedNorOpened) {
    canonxftest::MakeTree(root_, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/",
                                  "CONTENTS/CLIPS001/BB0001/BB000101.MXF"});
    ASSERT_EQ(mkfifo(At("CONTENTS/CLIPS001/AA0001/AA000101.MXF").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(At("CONTENTS/CLIPS001/BB0001/BB000101.XMP").c_str(), 0600), 0);
    const Provider::ContentMap items = List({"Name", "duration"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(TextOf(items.at("BB000101"), "Name"), "BB000101");
}

// A FIFO named like a companion file would block a host copying ExtraPath;
// a link leading out of the card would copy a file from elsewhere.
TEST_F(CanonXFListingTest, ExtraPathHoldsNoFIFOAndNothingFromOutsideTheCard) {
    // A second temporary folder, beside the card and not below it, so a link into it leaves the
    // card.
    vyrtest::TempDir outside;
    const std::string secret = outside.WriteFile("secret.txt");
    const std::string clip = "CONTENTS/CLIPS001/AA0001/";
    canonxftest::MakeTree(root_, {"CONTENTS/CLIPS001/INDEX.MIF", clip + "AA000101.MXF",
                                  clip + "AA000102.MXF", clip + "AA0001.CIF"});
    // Each name made from here on would be a companion if it were an ordinary entry. AA0001.CIF
    // and AA000102.MXF are ordinary files and must remain in the list, which shows that the others
    // are dropped one by one and not the whole list.
    ASSERT_EQ(mkfifo(At(clip + "AA0001.XML").c_str(), 0600), 0);
    ASSERT_EQ(symlink(secret.c_str(), At(clip + "AA0001.XMP").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", At(clip + "AA0001.THM").c_str()), 0);
    ASSERT_EQ(symlink(secret.c_str(), At(clip + "AA000101.SIF").c_str()), 0);
    ASSERT_EQ(symlink(secret.c_str(), At(clip + "AA000103.MXF").c_str()), 0);
    // The journal is normally listed with its contents, so a link in its place must add neither
    // the folder nor the secret.txt behind it.
    ASSERT_EQ(symlink(outside.path().c_str(), At("CONTENTS/CLIPS001/JOURNAL").c_str()), 0);
    const Provider::ContentMap items = List({"ExtraPath"});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(vyrtest::ExtraPathsOf(items.at("AA000101")),
              (Strings{At("CONTENTS/CLIPS001/INDEX.MIF"), At("CONTENTS/CLIPS001/AA0001"),
                       At(clip + "AA0001.CIF"), At(clip + "AA000102.MXF")}));
}

// The four fields all come from the same packet, and the empty shot name also sends Name on to its
// fallbacks, yet the file may be opened only once.
TEST_F(CanonXFListingTest, EachFirstSpanFileXMPIsReadOnce) {
    std::map<std::string, int> reads;
    // The path arrives as a view, so it is copied into a string before it becomes a key.
    // Operations other than OpenFile also reach the hook and are not counted.
    XMPTesting::SetReadHook([&](std::string_view op, std::string_view path, std::string_view) {
        if (op == "OpenFile") ++reads[std::string(path)];
    });
    root_.WriteFile("CONTENTS/CLIPS001/AA0001/AA000101.MXF",
                    vyrtest::XMPPacket("", "xmpDM:shotName=\"\""));
    List({"Name", "duration", "startTimecode", "shotName"});
    // The hook refers to the local map, so it has to be taken out before the test returns and the
    // map is destroyed.
    XMPTesting::SetReadHook({});
    // Comparing the whole map also rules out that some other file was opened for its XMP.
    EXPECT_EQ(reads,
              (std::map<std::string, int>{{At("CONTENTS/CLIPS001/AA0001/AA000101.MXF"), 1}}));
}

}  // namespace
