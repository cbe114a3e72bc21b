/*
 * Builds AVCHD folder trees in a temporary directory and checks how strongly the provider claims
 * them. A complete structure scores 100, one with a foreign file among its streams 40, and
 * anything else 0. The fixture holds the directory and the provider, and the tests add or remove
 * parts of a card before they ask for the score. A table of file names checks the stream name rule
 * by itself.
 */
#include "providers/cards/avchd/avchd_structure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/directory_contents.h"
#include "providers/cards/avchd/provider_avchd.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/case_names.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"

namespace {

using vyrtest::PrintTo;

using oxucore::string::UTF8to16;

struct NameCase {
    const char* name;
    bool accepted;
};

// Letter case matters only as a whole: an extension all in upper or all in lower case passes,
// while the mixed "Mts" fails.
const NameCase kNames[] = {
    {"00001.MTS", true},   {"00001.mts", true},   {"00001.M2TS", true}, {"00001.m2ts", true},
    {"00001.Mts", false},  {"0001.MTS", false},   {"0000A.MTS", false}, {"00001_MTS", false},
    {"00001.MTSX", false}, {"123456.MTS", false}, {"00001.", false},    {"", false},
};

TEST(AVCHDStreamFileName, FiveDigitsADotAndAnExactStreamExtension) {
    for (const NameCase& c : kNames)
        EXPECT_EQ(Vyr::IsAVCHDStreamFileName(UTF8to16(c.name)), c.accepted) << c.name;
}

class AVCHDClaimTest : public ::testing::Test {
  protected:
    int Score(const std::string& path) const { return vyrtest::Score(provider, path); }
    // remove_all takes files and whole folders alike and does not fail on an absent path.
    void Remove(const std::string& relative) const { std::filesystem::remove_all(dir / relative); }

    vyrtest::TempDir dir;
    Vyr::ProviderAVCHD provider;
};

// A dot file and a subfolder in STREAM do not count as foreign, so the score stays at 100.
TEST_F(AVCHDClaimTest, ACardRootWithOnlyStreamFilesIsClaimed) {
    vyrtest::AVCHDCard card(dir);
    card.AddClip("00001");
    card.Write("STREAM/.hidden.txt");
    dir.MakeDir("BDMV/STREAM/sub");
    EXPECT_EQ(Score(dir.path()), 100);
}

TEST_F(AVCHDClaimTest, AForeignFileInSTREAMClaimsWithReservations) {
    vyrtest::AVCHDCard card(dir);
    card.AddClip("00001");
    card.Write("STREAM/notes.txt");
    EXPECT_EQ(Score(dir.path()), 40);
}

TEST_F(AVCHDClaimTest, ShortIndexAndMovieObjectNamesAndNoBackupPass) {
    vyrtest::AVCHDCard card(dir);
    Remove("BDMV/index.bdmv");
    Remove("BDMV/MovieObject.bdmv");
    Remove("BDMV/BACKUP");
    card.Write("INDEX.BDM");
    card.Write("MOVIEOBJ.BDM");
    EXPECT_EQ(Score(dir.path()), 100);
}

// The tree is made by hand because the names must differ in case from the usual ones. It has no
// clip either, so an empty STREAM folder is still claimed in full.
TEST_F(AVCHDClaimTest, FixedNamesAreFoundWhateverTheirCase) {
    for (const char* folder : {"bdmv/stream", "bdmv/clipinf", "bdmv/playlist"}) dir.MakeDir(folder);
    dir.WriteFile("bdmv/INDEX.BDMV");
    dir.WriteFile("bdmv/movieobject.bdmv");
    EXPECT_EQ(Score(dir.path()), 100);
}

struct MissingCase {
    const char* name;
    const char* removed;
};

const MissingCase kMissing[] = {
    {"NoCLIPINF", "BDMV/CLIPINF"},
    {"NoSTREAM", "BDMV/STREAM"},
    {"NoPLAYLIST", "BDMV/PLAYLIST"},
    {"NoIndex", "BDMV/index.bdmv"},
    {"NoMovieObject", "BDMV/MovieObject.bdmv"},
};

class AVCHDMissingPartTest : public AVCHDClaimTest,
                             public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AVCHDMissingPartTest, IsNoCard) {
    vyrtest::AVCHDCard card(dir);
    Remove(GetParam().removed);
    EXPECT_EQ(Score(dir.path()), 0);
    // Starts as true so that the check below proves the call itself resets the flag even when it
    // finds no structure.
    bool foreign = true;
    EXPECT_FALSE(Vyr::IsAVCHDStructure(UTF8to16(dir.path()), foreign));
    EXPECT_FALSE(foreign);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, AVCHDMissingPartTest, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AVCHDClaimTest, AFolderHoldingOnlyTheAVCHDFolderIsClaimed) {
    vyrtest::AVCHDCard card(dir, "AVCHD");
    card.AddClip("00001");
    dir.WriteFile(".hidden");
    EXPECT_EQ(Score(dir.path()), 100);
    // The same card is scored again: the foreign file lowers the claim from 100 to 40 through the
    // AVCHD folder too.
    card.Write("STREAM/notes.txt");
    EXPECT_EQ(Score(dir.path()), 40);
}

TEST_F(AVCHDClaimTest, AnythingBesideTheAVCHDFolderIsNoCard) {
    for (const char* beside : {"file", "folder"}) {
        // A fresh root for each round keeps the file of the first round from causing the result of
        // the second.
        vyrtest::TempDir root;
        vyrtest::AVCHDCard card(root, "AVCHD");
        if (std::string(beside) == "file")
            root.WriteFile("readme.txt");
        else
            root.MakeDir("DCIM");
        EXPECT_EQ(vyrtest::Score(provider, root.path()), 0) << beside;
    }
}

// The inner card alone would give 40, and the readme beside it would give 0. A score of 100
// therefore shows that the outer BDMV folder was used and the AVCHD folder not consulted.
TEST_F(AVCHDClaimTest, AStructureAtThePathItselfDecidesBeforeTheAVCHDFolder) {
    vyrtest::AVCHDCard card(dir);
    vyrtest::AVCHDCard inner(dir, "AVCHD");
    inner.Write("STREAM/notes.txt");
    dir.WriteFile("readme.txt");
    EXPECT_EQ(Score(dir.path()), 100);
}

// The claim belongs to the folder that holds BDMV, so paths inside a valid card score 0 just like
// a path that does not exist.
TEST_F(AVCHDClaimTest, TheBDMVFolderAFileAndAMissingPathAreNoCard) {
    vyrtest::AVCHDCard card(dir);
    card.AddClip("00001");
    EXPECT_EQ(Score(card.BDMV()), 0);
    EXPECT_EQ(Score(card.BDMV() + "/STREAM/00001.MTS"), 0);
    EXPECT_EQ(Score(dir / "missing"), 0);
}

}  // namespace
