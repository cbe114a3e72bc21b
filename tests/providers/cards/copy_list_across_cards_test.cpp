// Every card provider's companions reach the copy list only when they are
// regular files inside the card: the same companion name, made a link that
// leads out of the card or a FIFO, is left out.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/provider_host.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/card_provider_checks.h"
#include "tests/support/content_rows.h"
#include "tests/support/copy_list.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"

namespace {

// Compares whole strings, so a companion reached under another spelling of its path does not count
// as held.
bool Holds(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

// A card under `card` of the directory: the clip the host copies and one of
// its companion files, both full paths.
struct BuiltCard {
    // The file whose copy list is asked for; the list must name it too, also after its companion
    // has been replaced.
    std::string clip;
    // Must be a regular file once the builder returns, because the tests remove it, put something
    // else in its place or rename its folder.
    std::string companion;
};

// One card format. The builder gets the card's folder relative to the temporary directory but
// returns full paths, which the tests hand straight to the system calls.
struct CopyListCase {
    const char* name;
    const char* provider;  // its row in the standard set
    std::function<BuiltCard(const vyrtest::TempDir&, const std::string& card)> build;
};

// The names become test name suffixes, so each must be unique and made of letters, digits or
// underscores. That is why the two P2 rows have different names for one provider.
const CopyListCase kCases[] = {
    {"AVCHD", "ProviderAVCHD",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         const vyrtest::AVCHDCard avchd(dir, card);
         avchd.AddClip("00001");
         avchd.AddPlaylist("00001.MPL", {{"00001", 1}});
         return BuiltCard{avchd.BDMV() + "/STREAM/00001.MTS",
                          avchd.Write("STREAM/00001.xmp", "sidecar")};
     }},
    {"CanonXF", "ProviderCanonXF",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         const std::string clips = card + "/CONTENTS/CLIPS001/";
         dir.WriteFile(clips + "INDEX.MIF");
         // WriteFile returns the full path it wrote, so each file is created and named in one
         // step.
         return BuiltCard{dir.WriteFile(clips + "AA0001/AA000101.MXF"),
                          dir.WriteFile(clips + "AA0001/AA0001.XML", "<Clip/>")};
     }},
    {"P2", "ProviderP2",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         vyrtest::MakeP2Card(dir, card);
         vyrtest::P2Clip clip;
         clip.name = "0001AB";
         clip.globalClipID = "060A2B340101010501010D4313000000";
         vyrtest::AddP2Clip(dir, card, clip);
         // Only the icon is written here. The MXF path repeats the clip name given to AddP2Clip
         // above, so the two must change together.
         return BuiltCard{dir / (card + "/CONTENTS/VIDEO/0001AB.MXF"),
                          dir.WriteFile(card + "/CONTENTS/ICON/0001AB.BMP", "icon")};
     }},
    // regression: a clip's voice memo was left behind when the clip was copied.
    {"P2VoiceMemo", "ProviderP2",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         vyrtest::MakeP2Card(dir, card);
         vyrtest::P2Clip clip;
         clip.name = "0001AB";
         clip.globalClipID = "060A2B340101010501010D4313000000";
         vyrtest::AddP2Clip(dir, card, clip);
         // The memo's stem is the clip name plus two digits, 0001AB00 for 0001AB, so unlike the
         // icon it cannot be found by an equal stem.
         return BuiltCard{dir / (card + "/CONTENTS/VIDEO/0001AB.MXF"),
                          dir.WriteFile(card + "/CONTENTS/VOICE/0001AB00.WAV", "memo")};
     }},
    {"XDCAM", "ProviderXDCAM",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         vyrtest::MakeClassicDisc(dir, card);
         vyrtest::AddClassicClip(dir, card, "C0001");
         // The index names the MXF and its M01.XML but not the M01.XMP returned below, so that
         // companion has to be found without an entry of its own.
         dir.WriteFile(card + "/MEDIAPRO.XML",
                       "<?xml version=\"1.0\"?>\n<MediaProfile "
                       "xmlns=\"http://xmlns.sony.net/pro/metadata/mediaprofile\">"
                       "<Contents><Material uri=\"./Clip/C0001.MXF\" type=\"MXF\">"
                       "<RelevantInfo uri=\"./Clip/C0001M01.XML\" type=\"XML\"/>"
                       "</Material></Contents></MediaProfile>");
         return BuiltCard{dir / (card + "/Clip/C0001.MXF"),
                          dir.WriteFile(card + "/Clip/C0001M01.XMP", "sidecar")};
     }},
    {"XDCAMEX", "ProviderXDCAMEX",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         vyrtest::WriteExClip(dir, card, "C0001");
         vyrtest::WriteExCardIndex(dir, card, {vyrtest::ExClipMaterial("C0001", "U1")});
         dir.MakeDir(card + "/BPAV/TAKR");
         // Neither file is written here: both names must match what WriteExClip creates for C0001,
         // or the test stops at its first listing.
         return BuiltCard{dir / (card + "/BPAV/CLPR/C0001/C0001.MP4"),
                          dir / (card + "/BPAV/CLPR/C0001/C0001R01.BIM")};
     }},
    {"SonyHDV", "ProviderSonyHDV",
     [](const vyrtest::TempDir& dir, const std::string& card) {
         const std::string hvr = card + "/VIDEO/HVR/";
         dir.WriteFile(hvr + "TRACKS.DAT", "tracks");
         return BuiltCard{dir.WriteFile(hvr + "00_0001_2026-12-31_101500.M2T", "media"),
                          dir.WriteFile(hvr + "00_0001_2026-12-31_101500.IDX", "index")};
     }},
};

// gtest finds this by argument-dependent lookup and prints the case by name instead of dumping its
// bytes.
void PrintTo(const CopyListCase& c, std::ostream* out) {
    *out << c.name;
}

class CopyListAcrossCardsTest : public vyrtest::RegistryTest,
                                public ::testing::WithParamInterface<CopyListCase> {
  protected:
    vyrtest::XercesSession xerces;
    // A member, so every test instance builds its card in a directory of its own.
    vyrtest::TempDir dir;
};

TEST_P(CopyListAcrossCardsTest, CompanionLinkLeadingOutOfTheCardOrFIFOIsNotCopied) {
    const CopyListCase& c = GetParam();
    std::unique_ptr<Vyr::Provider> provider = vyrtest::MakeStandardProvider(c.provider);
    ASSERT_TRUE(provider);
    // The wrapper takes over the released pointer and `provider` is null afterwards. CopyListOf is
    // given only a path, so the provider has to be registered before the first call.
    Vyr::ProviderHost::RegisterProvider(std::make_unique<Vyr::ProviderWrapper>(provider.release()));
    // Beside the card, not in it: same temporary directory, but outside the "card" folder.
    const std::string secret = dir.WriteFile("elsewhere/secret.txt", "secret");
    const BuiltCard card = c.build(dir, "card");

    const std::vector<std::string> regular = vyrtest::CopyListOf(card.clip);
    ASSERT_TRUE(Holds(regular, card.clip));
    // Without this baseline the checks below would also pass for a companion that is never listed
    // at all.
    ASSERT_TRUE(Holds(regular, card.companion)) << ::testing::PrintToString(regular);

    // symlink fails on a name that exists, so the regular file has to go first.
    ASSERT_EQ(std::remove(card.companion.c_str()), 0);
    ASSERT_EQ(symlink(secret.c_str(), card.companion.c_str()), 0);
    const std::vector<std::string> linked = vyrtest::CopyListOf(card.clip);
    EXPECT_TRUE(Holds(linked, card.clip));
    EXPECT_FALSE(Holds(linked, card.companion));
    // The link could be handed out under its own name or under its target's, so both are looked
    // for.
    EXPECT_FALSE(Holds(linked, secret));

    // Removes the link itself and leaves its target alone.
    ASSERT_EQ(std::remove(card.companion.c_str()), 0);
    // Nobody writes to this FIFO, so code that opened it for a blocking read would hang here
    // rather than fail.
    ASSERT_EQ(mkfifo(card.companion.c_str(), 0600), 0);
    EXPECT_FALSE(Holds(vyrtest::CopyListOf(card.clip), card.companion));
}

// A folder of the card made a link to a folder elsewhere on the disk: the
// files below it were handed out as companions of the card's clips, though
// they lie outside the card.
TEST_P(CopyListAcrossCardsTest, RegressionFilesBelowAFolderLinkLeavingTheCardAreNoCompanions) {
    const CopyListCase& c = GetParam();
    const std::unique_ptr<Vyr::Provider> provider = vyrtest::MakeStandardProvider(c.provider);
    ASSERT_TRUE(provider);
    const BuiltCard card = c.build(dir, "card");
    // Lists afresh on each call, so the same lambda serves before and after the folder is moved.
    // The provider is asked directly here, needs no registration and stays owned by the test.
    auto extraPaths = [&] { return vyrtest::ListedExtraPaths(*provider, dir / "card"); };
    ASSERT_TRUE(Holds(extraPaths(), card.companion)) << ::testing::PrintToString(extraPaths());

    // For P2 this is card/CONTENTS/ICON. In other formats, such as AVCHD with its STREAM folder,
    // it holds the clip as well, so the clip moves along with its companion.
    const std::string folder = card.companion.substr(0, card.companion.rfind('/'));
    // Only "elsewhere" is created; "moved" must not exist yet, as the rename gives the folder that
    // name. Both lie in one temporary directory, which keeps the rename within a file system.
    const std::string moved = dir.MakeDir("elsewhere") + "/moved";
    ASSERT_EQ(std::rename(folder.c_str(), moved.c_str()), 0);
    ASSERT_EQ(symlink(moved.c_str(), folder.c_str()), 0);
    char resolvedCard[PATH_MAX];
    // The temporary directory may itself lie behind a link, so the card's path is resolved as well
    // before the two are compared.
    ASSERT_TRUE(realpath((dir / "card").c_str(), resolvedCard));
    // The closing slash keeps a neighbour such as "card2" from passing as a path inside "card".
    const std::string inside = std::string(resolvedCard) + "/";
    for (const std::string& path : extraPaths()) {
        char resolved[PATH_MAX];
        // realpath fails for a path that does not exist, so every path listed must also lead to
        // something.
        ASSERT_TRUE(realpath(path.c_str(), resolved)) << path;
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // loop judges where paths lead, not how many remain, so an empty list passes.
        EXPECT_EQ(std::string(resolved).rfind(inside, 0), 0u) << path << " is " << resolved;
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CopyListAcrossCardsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A P2 recording spanned over cards CARD_1, CARD_2, ... beside each other, one
// clip a card, and the card whose clip the host copies.
struct SpannedCopyCase {
    const char* name;
    int cards;
    int copied;  // 1-based
};

// From the second of two cards only the Top and Previous links lead on, from the first only Next;
// the middle of three needs both directions.
const SpannedCopyCase kSpannedCases[] = {
    {"TwoCardsCopiedFromTheFirst", 2, 1},
    {"TwoCardsCopiedFromTheSecond", 2, 2},
    {"ThreeCardsCopiedFromTheMiddle", 3, 2},
};

void PrintTo(const SpannedCopyCase& c, std::ostream* out) {
    *out << c.name;
}

class SpannedP2CopyListTest : public vyrtest::RegistryTest,
                              public ::testing::WithParamInterface<SpannedCopyCase> {
  protected:
    static std::string Card(int n) { return "day/CARD_" + std::to_string(n); }
    // Good for one digit only: 2 gives "0002AB", while 10 would give a name of seven characters.
    static std::string ClipName(int n) { return "000" + std::to_string(n) + "AB"; }

    // The clips of one recording, one a card, each card's clip linked to its
    // neighbours.
    void BuildRecording(int cards) {
        // All ids are made before the first clip is written, because a clip's Next link names the
        // id of the card after it. Cards count from 1 and ids from 0, so card n has ids[n - 1].
        std::vector<std::string> ids;
        for (int n = 1; n <= cards; ++n)
            ids.push_back("060A2B340101010501010D431300000" + std::to_string(n));
        for (int n = 1; n <= cards; ++n) {
            vyrtest::MakeP2Card(dir, Card(n));
            vyrtest::P2Clip clip;
            clip.name = ClipName(n);
            clip.globalClipID = ids[n - 1];
            clip.globalShotID = "SHOT1";
            clip.duration = 300;
            // Named strings, so the pointers from c_str() stay valid through the calls below. At
            // the ends of the chain one name belongs to no card, such as "0000AB" for n = 1, and
            // goes unused.
            const std::string first = ClipName(1), previous = ClipName(n - 1),
                              next = ClipName(n + 1);
            // Every clip names the first one as Top, the first clip itself included.
            clip.top = vyrtest::P2Link(first.c_str(), ids[0].c_str());
            // For n = 2 of 3 this links back to 0001AB with ids[0], and the next line on to 0003AB
            // with ids[2].
            if (n > 1) clip.previous = vyrtest::P2Link(previous.c_str(), ids[n - 2].c_str());
            if (n < cards) clip.next = vyrtest::P2Link(next.c_str(), ids[n].c_str());
            vyrtest::AddP2Clip(dir, Card(n), clip);
            dir.WriteFile(Card(n) + "/CONTENTS/AUDIO/" + clip.name + "00.MXF", "audio");
        }
    }

    vyrtest::XercesSession xerces;
    vyrtest::TempDir dir;
};

// regression: the copy list kept only the copied card's part of a recording
// spanned over several cards, though the row's ExtraPath named every part.
TEST_P(SpannedP2CopyListTest, EveryCardsPartOfTheRecordingIsCopied) {
    const SpannedCopyCase& c = GetParam();
    std::unique_ptr<Vyr::Provider> provider = vyrtest::MakeStandardProvider("ProviderP2");
    ASSERT_TRUE(provider);
    Vyr::ProviderHost::RegisterProvider(std::make_unique<Vyr::ProviderWrapper>(provider.release()));
    BuildRecording(c.cards);
    const std::string secret = dir.WriteFile("elsewhere/secret.txt", "secret");

    const std::string copied =
        dir / (Card(c.copied) + "/CONTENTS/VIDEO/" + ClipName(c.copied) + ".MXF");
    // Only one card's clip is named; the parts on the other cards must be reached from it.
    const std::vector<std::string> list = vyrtest::CopyListOf(copied);
    for (int n = 1; n <= c.cards; ++n) {
        const std::string contents = dir / (Card(n) + "/CONTENTS/");
        for (const std::string& file :
             {contents + "VIDEO/" + ClipName(n) + ".MXF", contents + "CLIP/" + ClipName(n) + ".XML",
              contents + "AUDIO/" + ClipName(n) + "00.MXF"})
            EXPECT_TRUE(Holds(list, file)) << file << " in " << ::testing::PrintToString(list);
    }
    // With each expected file already found, the exact size rules out extras and repeats: 6 for
    // two cards, 9 for three.
    EXPECT_EQ(list.size(), std::size_t(3 * c.cards)) << ::testing::PrintToString(list);

    // Each other card's part stays held to its own card.
    const int other = c.copied == 1 ? 2 : 1;
    // The link goes on a card other than the copied one: card 2 when the first was copied,
    // otherwise card 1.
    const std::string audio = dir / (Card(other) + "/CONTENTS/AUDIO/" + ClipName(other) + "00.MXF");
    ASSERT_EQ(std::remove(audio.c_str()), 0);
    ASSERT_EQ(symlink(secret.c_str(), audio.c_str()), 0);
    const std::vector<std::string> linked = vyrtest::CopyListOf(copied);
    EXPECT_FALSE(Holds(linked, audio));
    EXPECT_FALSE(Holds(linked, secret));
    // Just the linked audio file drops out, so three cards give 8; the rest of that card's part
    // stays in the list.
    EXPECT_EQ(linked.size(), std::size_t(3 * c.cards - 1)) << ::testing::PrintToString(linked);
}

INSTANTIATE_TEST_SUITE_P(Cards, SpannedP2CopyListTest, ::testing::ValuesIn(kSpannedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
