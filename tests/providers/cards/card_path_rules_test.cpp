/*
 * Checks the rules that decide which paths of a card may be handed on. Relative paths are judged
 * by their text alone, without a disk. The other tests build real entries in a temporary folder
 * and call the functions that add a path to a list, expecting the spelling on disk for what is
 * accepted and an unchanged list for the rest. A fixture with FIFOs, links and misplaced folders
 * serves the tests about companions.
 */
#include "providers/cards/card_path_rules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/kel/path_utils.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;

// A part that is exactly ".." makes the path fail wherever it stands, so "CLPR/.." fails although
// it would end in the starting folder. Dots inside a name, as in "clip..name.MP4", do no harm, and
// the empty path counts as staying.
TEST(CardPathRulesTest, RelativePathsFromCardXMLStayInTheirFolder) {
    struct Case {
        const char16_t* relative;
        bool stays;
    };
    const Case cases[] = {
        {u"CLPR/C1/C1.MP4", true},
        {u"clip..name.MP4", true},
        {u"", true},
        {u"..", false},
        {u"../x", false},
        {u"CLPR/../../x", false},
        {u"CLPR/..", false},
        {u"a//../b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.relative));
        EXPECT_EQ(Kel::PathUtils::IsContainedRelativePath(c.relative), c.stays);
    }
    // The length is given because a string built from the pointer alone would end at the null unit
    // and test just "a". With all 4 units the null is part of the path, which must be refused.
    EXPECT_FALSE(Kel::PathUtils::IsContainedRelativePath(UTF16String(u"a\0/b", 4)));
}

class CardPathRulesDiskTest : public vyrtest::PlatformTest {
  protected:
    vyrtest::TempDir dir_;
};

// The missing file and the empty path add nothing and do not stop the calls after them. "CARD" is
// added as "Card", so a folder is accepted here as well as a file.
TEST_F(CardPathRulesDiskTest, ExistingPathsAreNamedAsOnDisk) {
    dir_.WriteFile("Card/Clip.MP4");
    const UTF16String root = UTF8to16(dir_.path());
    array_t list;
    Vyr::AddPathIfExists(UTF8to16(dir_ / "card/clip.mp4"), root, list);
    Vyr::AddPathIfExists(UTF8to16(dir_ / "card/missing.mp4"), root, list);
    Vyr::AddPathIfExists(u"", root, list);
    Vyr::AddPathIfExists(UTF8to16(dir_ / "CARD"), root, list);
    EXPECT_EQ(list, (array_t{dir_ / "Card/Clip.MP4", dir_ / "Card"}));

    EXPECT_EQ(Vyr::OnDiskPathOrAsGiven(UTF8to16(dir_ / "card/clip.mp4")),
              UTF8to16(dir_ / "Card/Clip.MP4"));
    // When the last part does not exist, the path comes back exactly as given: "card" is not
    // turned into "Card" even though that folder is there.
    EXPECT_EQ(Vyr::OnDiskPathOrAsGiven(UTF8to16(dir_ / "card/none")), UTF8to16(dir_ / "card/none"));
    EXPECT_EQ(Vyr::OnDiskPathOrAsGiven(u"relative/x"), u"relative/x");
}

// A card with its hostile entries: a FIFO and a device named like companion
// files, links that lead out of the card, a folder where a file is expected,
// and a link that stays inside the card.
class HostileCardEntriesTest : public CardPathRulesDiskTest {
  protected:
    void SetUp() override {
        dir_.WriteFile("Card/CLIP/C0001.MXF");
        dir_.WriteFile("Card/CLIP/C0002.MXF");
        dir_.MakeDir("Card/CLIP/C0003.XML");
        dir_.WriteFile("Elsewhere/secret.txt");
        ASSERT_EQ(mkfifo((dir_ / "Card/CLIP/C0001.XML").c_str(), 0600), 0);
        Link("/dev/null", "Card/CLIP/C0001.BIM");
        Link(dir_ / "Elsewhere/secret.txt", "Card/CLIP/C0002.XML");
        Link(dir_ / "Elsewhere", "Card/PROXY");
        Link("../CLIP/C0002.MXF", "Card/SUB/C0002.MXF");
        Link(dir_ / "Gone", "Card/CLIP/C0004.XML");
    }
    // The parent folder is made first, as symlink does not create it. A relative target is
    // resolved from the folder of the link, so "../CLIP/C0002.MXF" in Card/SUB leads to Card/CLIP.
    void Link(const std::string& target, const std::string& relative) {
        dir_.MakeDir(relative.substr(0, relative.rfind('/')));
        ASSERT_EQ(symlink(target.c_str(), (dir_ / relative).c_str()), 0);
    }
    std::string card() const { return dir_ / "Card"; }
};

// Each case starts with an empty list, so the outcome is either one path or none. The three
// functions differ in what they accept: kFile refuses a folder, kFolder refuses a file, and kAny
// takes both, but none of them takes a FIFO, a device or something outside the card.
TEST_F(HostileCardEntriesTest, CompanionsAreRegularFilesAndFoldersOfTheCard) {
    enum Adder { kAny, kFile, kFolder };
    struct Case {
        const char* name;
        const char* relative;
        Adder adder;
        bool added;
    };
    const Case cases[] = {
        {"file", "Card/CLIP/C0002.MXF", kFile, true},
        {"folder", "Card/CLIP", kFolder, true},
        {"fifo_named_like_a_companion_file", "Card/CLIP/C0001.XML", kFile, false},
        {"fifo_named_like_a_companion_any", "Card/CLIP/C0001.XML", kAny, false},
        {"device_link_named_like_a_companion", "Card/CLIP/C0001.BIM", kFile, false},
        {"device_link_named_like_a_companion_any", "Card/CLIP/C0001.BIM", kAny, false},
        {"file_link_leading_out_of_the_card", "Card/CLIP/C0002.XML", kFile, false},
        {"file_link_leading_out_of_its_folder_any", "Card/CLIP/C0002.XML", kAny, false},
        {"folder_link_leading_out_of_the_card", "Card/PROXY", kFolder, false},
        {"folder_link_leading_out_of_its_folder_any", "Card/PROXY", kAny, false},
        {"file_through_a_folder_link_out_of_the_card", "Card/PROXY/secret.txt", kFile, false},
        {"dot_dot_out_of_the_card", "Card/CLIP/../../Elsewhere/secret.txt", kFile, false},
        {"folder_where_a_file_is_expected", "Card/CLIP/C0003.XML", kFile, false},
        {"file_where_a_folder_is_expected", "Card/CLIP/C0002.MXF", kFolder, false},
        {"dangling_link", "Card/CLIP/C0004.XML", kFile, false},
        {"link_that_stays_inside_the_card", "Card/SUB/C0002.MXF", kFile, true},
        {"link_that_stays_inside_the_card_any", "Card/SUB/C0002.MXF", kAny, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        array_t list;
        const UTF16String path = UTF8to16(dir_ / c.relative);
        switch (c.adder) {
            case kAny:
                Vyr::AddPathIfExists(path, UTF8to16(card()), list);
                break;
            case kFile:
                Vyr::AddFileIfExists(path, UTF8to16(card()), list);
                break;
            case kFolder:
                Vyr::AddFolderIfExists(path, UTF8to16(card()), list);
                break;
        }
        // For the link that stays on the card, the path added is that of the link in Card/SUB and
        // not that of its target in Card/CLIP.
        EXPECT_EQ(list, c.added ? array_t{dir_ / c.relative} : array_t{});
    }
}

// The card folder is given as "CARD" and the file in lower case, and the file is still recognised
// as lying inside. In the second call path and card are the same folder, which adds nothing, so
// the list keeps its single entry.
TEST_F(HostileCardEntriesTest, TheCardFolderIsFoundWhateverItsCaseButIsNoCompanionOfItself) {
    array_t list;
    Vyr::AddFileIfExists(UTF8to16(dir_ / "card/clip/c0002.mxf"), UTF8to16(dir_ / "CARD"), list);
    Vyr::AddFolderIfExists(UTF8to16(card()), UTF8to16(card()), list);
    EXPECT_EQ(list, array_t{dir_ / "Card/CLIP/C0002.MXF"});
}

}  // namespace
