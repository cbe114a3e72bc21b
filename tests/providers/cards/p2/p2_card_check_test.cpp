/*
 * Checks how a folder is judged to be a P2 card, by its layout and by whether its clips form
 * unbroken recordings. Two table-driven tests build a plain card in a fresh directory, change it
 * with the row's function, and compare the answer of CheckP2Card. The layout table also looks at
 * the flag for foreign entries, while the chain table looks just at whether the folder counts as a
 * card. Further tests switch the chain check off by a debug setting and call the filling-in of
 * clip names directly. Clips are linked through Top and Next, and the rule under test is that a
 * recording may start or end on another card but may not have a hole in the middle.
 */
#include "providers/cards/p2/p2_card_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "framework/directory_contents.h"
#include "platform/oxucore/debug_database.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::P2Utils::CheckP2Card;
using vyrtest::AddP2Clip;
using vyrtest::MakeP2Card;
using vyrtest::P2Clip;
using vyrtest::P2Link;
using vyrtest::TempDir;

class P2CardCheckTest : public vyrtest::PlatformTest {
  protected:
    // Holds both results of one check. `foreign` is compared just for folders that are cards, so
    // the value a table gives for a non-card has no effect.
    struct Answer {
        bool isCard;
        bool foreign;
    };

    Answer Check(const std::string& path) {
        Vyr::DirectoryContents contents(UTF8to16(path));
        // Starts as true, so that a false in the answer must have been set by CheckP2Card and
        // cannot be left over from here.
        bool foreign = true;
        const bool isCard = CheckP2Card(UTF8to16(path), foreign, contents, {});
        return {isCard, foreign};
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
};

// Makes a clip whose GlobalClipID follows from its name: "A" gets "ID-A", which the tests that
// link by ID rely on. `name` may not be null, as it is turned into a string. A null `next` leaves
// the clip without a Next, making it the last of its chain, and a null `top` gives no Top name.
P2Clip Linked(const char* name, const char* top, const char* next) {
    P2Clip clip;
    clip.name = name;
    clip.globalClipID = std::string("ID-") + name;
    clip.globalShotID = "SHOT";
    clip.top = {top, nullptr};
    if (next) clip.next = {next, nullptr};
    return clip;
}

TEST_F(P2CardCheckTest, CardLayouts) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> build;  // on top of a plain card "card"
        bool isCard;
        bool foreign;
    };
    // Foreign entries do not stop a folder from being a card, they just set the flag. In CONTENTS
    // the order of listing matters, since looking ends once the five required folders are found:
    // AAA comes before them and is flagged, ZZZ comes after them and is not.
    const Case cases[] = {
        {"plain card", [](const TempDir&) {}, true, false},
        {"further root file", [](const TempDir& d) { d.WriteFile("card/notes.txt"); }, true, true},
        {"another root file instead of LASTCLIP.TXT",
         [](const TempDir& d) {
             std::filesystem::remove(d / "card/LASTCLIP.TXT");
             d.WriteFile("card/notes.txt");
         },
         true, true},
        {"no root files",
         [](const TempDir& d) { std::filesystem::remove(d / "card/LASTCLIP.TXT"); }, true, false},
        {"further root folder", [](const TempDir& d) { d.MakeDir("card/Other"); }, true, true},
        {"hidden root folder", [](const TempDir& d) { d.MakeDir("card/.Trashes"); }, true, false},
        {"Desktop root folder", [](const TempDir& d) { d.MakeDir("card/Desktop"); }, true, false},
        {"AVCLIP in CONTENTS", [](const TempDir& d) { d.MakeDir("card/CONTENTS/AVCLIP"); }, true,
         false},
        {"foreign CONTENTS folder listed before the last required one",
         [](const TempDir& d) { d.MakeDir("card/CONTENTS/AAA"); }, true, true},
        {"foreign CONTENTS folder listed after the five required ones is not examined",
         [](const TempDir& d) { d.MakeDir("card/CONTENTS/ZZZ"); }, true, false},
        {"VOICE in CONTENTS, listed after VIDEO, is not examined",
         [](const TempDir& d) { d.MakeDir("card/CONTENTS/VOICE"); }, true, false},
        {"file in CONTENTS", [](const TempDir& d) { d.WriteFile("card/CONTENTS/readme.txt"); },
         true, true},
        {"hidden .DS_Store in CONTENTS",
         [](const TempDir& d) { d.WriteFile("card/CONTENTS/.DS_Store"); }, true, false},
        {"only four required folders",
         [](const TempDir& d) {
             // std::filesystem::remove takes away a folder only when it is empty. With AVCLIP
             // added there are again five folders, so the row shows that AVCLIP is tolerated but
             // does not stand in for a required one.
             std::filesystem::remove(d / "card/CONTENTS/PROXY");
             d.MakeDir("card/CONTENTS/AVCLIP");
         },
         false, false},
        {"no CONTENTS",
         [](const TempDir& d) {
             // Needs remove_all because CONTENTS has subfolders. The new folder X keeps an entry
             // other than the clip text file in the root.
             std::filesystem::remove_all(d / "card/CONTENTS");
             d.MakeDir("card/X");
         },
         false, true},
        {"layout names in another letter case",
         [](const TempDir& d) {
             // The order matters: after this first rename the VIDEO folder can be reached only
             // below Contents, which is the path the next line uses.
             std::filesystem::rename(d / "card/CONTENTS", d / "card/Contents");
             std::filesystem::rename(d / "card/Contents/VIDEO", d / "card/Contents/Video");
             std::filesystem::rename(d / "card/LASTCLIP.TXT", d / "card/lastclip.txt");
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Has to come before the row's function, which removes or renames parts of this plain
        // card.
        MakeP2Card(dir, "card");
        c.build(dir);
        const Answer answer = Check(dir / "card");
        EXPECT_EQ(answer.isCard, c.isCard);
        if (c.isCard) {
            EXPECT_EQ(answer.foreign, c.foreign);
        }
    }
}

// Three ways to have no card: a plain file, a path that does not exist, and an empty folder. Check
// builds a DirectoryContents for each of them, so that step has to cope with the first two as
// well.
TEST_F(P2CardCheckTest, NotADirectoryIsNoCard) {
    const std::string file = dir_.WriteFile("file.txt");
    EXPECT_FALSE(Check(file).isCard);
    EXPECT_FALSE(Check(dir_ / "missing").isCard);
    dir_.MakeDir("empty");
    EXPECT_FALSE(Check(dir_ / "empty").isCard);
}

// The rows separate a recording that goes on elsewhere from one with a hole. A Next that leads to
// no clip on the card is accepted, unless another clip of the same Top is then left unreached. A
// Top that is not on the card is accepted too, but a loop of Next links is not. One broken
// recording is enough to refuse the card.
TEST_F(P2CardCheckTest, MissingMediaChains) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> build;  // clips of the plain card "card"
        bool isCard;
    };
    const Case cases[] = {
        {"no clip XML", [](const TempDir&) {}, true},
        {"chain A, A to B, B to C",
         [](const TempDir& d) {
             // Traced: A is its own Top, its Next leads to B, B leads to C, and C has no Next. The
             // three clips that name A as Top have then been reached.
             AddP2Clip(d, "card", Linked("A", "A", "B"));
             AddP2Clip(d, "card", Linked("B", "A", "C"));
             AddP2Clip(d, "card", Linked("C", "A", nullptr));
         },
         true},
        {"regression: the first card of a recording spanned over two cards is a card",
         [](const TempDir& d) {
             // C lies on the next card.
             AddP2Clip(d, "card", Linked("A", "A", "B"));
             // B leads to C, which has no XML here. A and B have both been reached by then, so
             // nothing on the card lies behind the gap.
             AddP2Clip(d, "card", Linked("B", "A", "C"));
         },
         true},
        {"regression: a card holding two complete recordings is a card",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("A", "A", "B"));
             AddP2Clip(d, "card", Linked("B", "A", nullptr));
             AddP2Clip(d, "card", Linked("C", "C", "D"));
             AddP2Clip(d, "card", Linked("D", "C", nullptr));
         },
         true},
        {"two recordings, the second one going on to another card",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("A", "A", nullptr));
             AddP2Clip(d, "card", Linked("C", "C", "D"));
         },
         true},
        {"two recordings, one missing its middle clip",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("A", "A", nullptr));
             AddP2Clip(d, "card", Linked("C", "C", "D"));
             // C leads to D, which is missing, yet E also names C as its Top and is never reached.
             // The complete recording A does not make up for that.
             AddP2Clip(d, "card", Linked("E", "C", nullptr));
         },
         false},
        {"chain whose middle clip is missing",
         [](const TempDir& d) {
             // Differs from the spanned recording above by the clip behind the gap: A leads to the
             // missing B, and C, which names A as Top, stays unreached.
             AddP2Clip(d, "card", Linked("A", "A", "B"));
             AddP2Clip(d, "card", Linked("C", "A", nullptr));
         },
         false},
        {"two Tops whose chains meet",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("A", "A", "C"));
             AddP2Clip(d, "card", Linked("B", "B", "C"));
             // C is reached from A and again from B, although it names just A as Top. Reaching a
             // clip by two chains must not be mistaken for a loop.
             AddP2Clip(d, "card", Linked("C", "A", nullptr));
         },
         true},
        {"only clip without Connection",
         [](const TempDir& d) {
             P2Clip clip = Linked("A", nullptr, nullptr);
             clip.connection = false;
             AddP2Clip(d, "card", clip);
         },
         true},
        {"regression: a card holding only the later part of a recording begun on another card "
         "is a card",
         [](const TempDir& d) {
             // Both clips name A as Top, and A is not on the card. There is no start to walk from,
             // and B leading to C shows no hole.
             AddP2Clip(d, "card", Linked("B", "A", "C"));
             AddP2Clip(d, "card", Linked("C", "A", nullptr));
         },
         true},
        {"regression: the middle card of a day, the end of one recording and the start of the "
         "next, is a card",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("B", "A", nullptr));
             AddP2Clip(d, "card", Linked("C", "C", "D"));
         },
         true},
        {"a middle card of a recording spanned over three cards is a card",
         [](const TempDir& d) { AddP2Clip(d, "card", Linked("B", "A", "C")); }, true},
        {"the end of a recording begun elsewhere beside a recording missing its middle clip",
         [](const TempDir& d) {
             // B alone is acceptable, since its start lies elsewhere. The refusal comes from the
             // other recording, where C leads to the missing D and E is left over.
             AddP2Clip(d, "card", Linked("B", "A", nullptr));
             AddP2Clip(d, "card", Linked("C", "C", "D"));
             AddP2Clip(d, "card", Linked("E", "C", nullptr));
         },
         false},
        {"regression: a Next loop in the later part of a recording begun on another card fails",
         [](const TempDir& d) {
             // B leads to C and C back to B, while their Top A is not here. Loops therefore have
             // to be noticed also among clips that no Top on the card leads to.
             AddP2Clip(d, "card", Linked("B", "A", "C"));
             AddP2Clip(d, "card", Linked("C", "A", "B"));
         },
         false},
        {"a Top known only by a GlobalClipID that is not on the card",
         [](const TempDir& d) {
             P2Clip b = Linked("B", nullptr, nullptr);
             // The Top has no clip name and its ID belongs to no clip here, so no name can be
             // found for it. It then counts like a Top on another card.
             b.top = {nullptr, "ID-A"};
             AddP2Clip(d, "card", b);
         },
         true},
        {"clip names filled from GlobalClipIDs",
         [](const TempDir& d) {
             P2Clip a = Linked("A", nullptr, nullptr);
             // The IDs are those that Linked derives from the names, so "ID-A" is clip A itself
             // and "ID-B" is clip B. Once the names are filled in, A leads to B and the recording
             // is complete.
             a.top = {nullptr, "ID-A"};
             a.next = {nullptr, "ID-B"};
             P2Clip b = Linked("B", nullptr, nullptr);
             b.top = {nullptr, "ID-A"};
             AddP2Clip(d, "card", a);
             AddP2Clip(d, "card", b);
         },
         true},
        {"regression: a Next loop ends the walk and fails",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("A", "A", "B"));
             // A leads to B and B back to A. Both clips are reached, so a count of clips alone
             // would accept the card; the loop itself has to make it fail.
             AddP2Clip(d, "card", Linked("B", "A", "A"));
         },
         false},
        {"regression: a Next loop behind a second Top ends the walk and fails",
         [](const TempDir& d) {
             // The chain of A ends properly, so the loop between C and D comes to light only if
             // the check goes on to the second Top.
             AddP2Clip(d, "card", Linked("A", "A", nullptr));
             AddP2Clip(d, "card", Linked("C", "C", "D"));
             AddP2Clip(d, "card", Linked("D", "C", "C"));
         },
         false},
        {"regression: a clip name never leads out of the clip folder",
         [](const TempDir& d) {
             // Read through the escape, this file would lead on to B.
             d.WriteFile("elsewhere.XML", vyrtest::P2ClipXML(Linked("elsewhere", "A", "B")));
             // From card/CONTENTS/CLIP the three steps up end in the temporary directory, where
             // elsewhere.XML lies. Following it would lead from A to B and make the recording look
             // complete. The expected refusal shows that the walk stops at A and leaves B
             // unreached.
             AddP2Clip(d, "card", Linked("A", "A", "../../../elsewhere"));
             AddP2Clip(d, "card", Linked("B", "A", nullptr));
         },
         false},
        {"clip XML that does not parse reads as unlinked",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("B", "A", nullptr));
             // The elements are never closed. The unreadable file must neither end the check with
             // an error nor count as a hole in the recording of B.
             d.WriteFile("card/CONTENTS/CLIP/C.XML", "<P2Main><ClipContent>");
         },
         true},
        {"clip XML with an entity bomb reads as unlinked",
         [](const TempDir& d) {
             AddP2Clip(d, "card", Linked("B", "A", nullptr));
             // Each entity repeats the one before it ten times: a is 10 characters, b 100, c 1000
             // and d 10000, and d is used twice. The clip has to count as unlinked, leaving the
             // card accepted.
             d.WriteFile("card/CONTENTS/CLIP/C.XML",
                         "<?xml version=\"1.0\"?><!DOCTYPE P2Main [<!ENTITY a \"aaaaaaaaaa\">"
                         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                         "<P2Main><ClipContent><GlobalClipID>&d;</GlobalClipID>"
                         "<Relation><Connection><Top><ClipName>&d;</ClipName></Top>"
                         "</Connection></Relation></ClipContent></P2Main>");
         },
         true},
        {"lower-case .xml files are not clip XML to the check",
         [](const TempDir& d) {
             d.WriteFile("card/CONTENTS/CLIP/B.xml", vyrtest::P2ClipXML(Linked("B", "A", nullptr)));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        MakeP2Card(dir, "card");
        c.build(dir);
        EXPECT_EQ(Check(dir / "card").isCard, c.isCard);
    }
}

// One unchanged card is checked under different settings. The answers differ, so the setting has
// to be read again at each check and not remembered from the first.
TEST_F(P2CardCheckTest, MissingMediaCheckCanBeTurnedOff) {
    // A chain whose middle clip is missing.
    MakeP2Card(dir_, "card");
    AddP2Clip(dir_, "card", Linked("A", "A", "B"));
    AddP2Clip(dir_, "card", Linked("C", "A", nullptr));
    // No entry has been set by this test yet, so this shows that the chain check is on by default.
    EXPECT_FALSE(Check(dir_ / "card").isCard);
    oxucore::debug::DebugDatabase::SetEntry("P2.EnableMissingMediaCheck", "false");
    EXPECT_TRUE(Check(dir_ / "card").isCard);
    // Only the text "true" turns it on.
    oxucore::debug::DebugDatabase::SetEntry("P2.EnableMissingMediaCheck", "TRUE");
    EXPECT_TRUE(Check(dir_ / "card").isCard);
    oxucore::debug::DebugDatabase::SetEntry("P2.EnableMissingMediaCheck", "true");
    EXPECT_FALSE(Check(dir_ / "card").isCard);
}

// The root of the plain card has nothing foreign in it, so the flag comes from CONTENTS alone and
// the clean result for the root must not overwrite it.
TEST_F(P2CardCheckTest, ForeignEntriesOfRootAndContentsAddUp) {
    MakeP2Card(dir_, "card");
    dir_.WriteFile("card/CONTENTS/readme.txt");
    const Answer answer = Check(dir_ / "card");
    EXPECT_TRUE(answer.isCard);
    EXPECT_TRUE(answer.foreign);
}

// Works on values in memory, with no card on disk. The map leads from a GlobalClipID to the path
// of the clip's XML, and the name filled in is the file name without folder and extension: "ID-A"
// gives 0001AA.
TEST(P2ChainClipNames, FilledOnlyWhereEmpty) {
    std::map<UTF16String, UTF16String> paths = {{u"ID-A", u"/c/CONTENTS/CLIP/0001AA.XML"},
                                                {u"ID-B", u"/c/CONTENTS/CLIP/0001AB.XML"}};
    Vyr::P2Utils::P2ClipRelations relations;
    relations.topGlobalClipID = u"ID-A";
    // "ID-B" would give 0001AB, but a name that is already there wins over one derived from the
    // ID.
    relations.nextClipName = u"KEPT";
    relations.nextGlobalClipID = u"ID-B";
    Vyr::P2Utils::FillChainClipNames(relations, paths);
    EXPECT_EQ(relations.topClipName, u"0001AA");
    EXPECT_EQ(relations.nextClipName, u"KEPT");
    Vyr::P2Utils::P2ClipRelations unknown;
    // An ID that the map does not know leaves the name empty.
    unknown.topGlobalClipID = u"ID-X";
    Vyr::P2Utils::FillChainClipNames(unknown, paths);
    EXPECT_EQ(unknown.topClipName, u"");
}

}  // namespace
