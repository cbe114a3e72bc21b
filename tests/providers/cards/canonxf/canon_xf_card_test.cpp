/*
 * Builds folder trees on disk and checks the score with which the Canon XF and XF-HEVC providers
 * claim them as their cards. A full match scores 100, a card with too much foreign content 40, and
 * a tree that lacks a required part 0. Two tables of ClaimCase rows drive one parameterized test
 * per provider: MakeTree creates the row's entries in an empty folder and Score asks the provider
 * about it. Separate tests cover paths that are not a card's root, an aborted listing and the flag
 * that reports foreign files.
 */
#include "providers/cards/canonxf/canon_xf_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "providers/cards/canonxf/provider_canon_xf.h"
#include "providers/cards/canonxf/provider_canon_xf_hevc.h"
#include "tests/providers/cards/canonxf/card_tree.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace Vyr;
using vyrtest::Score;

// One row of a table. An entry ending in a slash stands for a folder, others for files. The name
// becomes part of the GoogleTest test name, so it must be unique within its table and hold just
// letters, digits and underscores.
struct ClaimCase {
    const char* name;
    std::vector<std::string> entries;
    int score;
};

// GoogleTest finds this operator through the parameter's namespace and prints the row's name in
// its messages in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ClaimCase& c) {
    return out << c.name;
}

const std::vector<std::string> kCard = {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/"};

// Works on a copy, so kCard stays the same for the other rows.
std::vector<std::string> CardWith(std::vector<std::string> extra) {
    std::vector<std::string> entries = kCard;
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

class CanonXFClaimTest : public ::testing::TestWithParam<ClaimCase> {};

// At the root, dot folders and a folder spelled exactly "Desktop" are tolerated, while DCIM or
// "desktop" lowers the score to 40. Hidden files do not count there and one visible file is
// allowed, but two give 40.
TEST_P(CanonXFClaimTest, ScoresTheCardRoot) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, GetParam().entries);
    EXPECT_EQ(Score(ProviderCanonXF(), root.path()), GetParam().score);
}

// INDEX.MIF is required in CLIPS001. Accepted clip folders have two letters and four digits in
// either case, so AA001, AAA001 and A00001X alone score 0, as does a lone JOURNAL. With a clip
// folder, files in CONTENTS are ignored, but one visible file beside the index gives 40. With no
// subfolder at all, CONTENTS is judged instead: one file there keeps 100, two give 40. The last
// row needs a file system that tells letter cases apart, or both spellings would be one folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanonXFClaimTest,
    ::testing::Values(
        ClaimCase{"card", kCard, 100},
        ClaimCase{"dot_folder_at_root", CardWith({".Spotlight-V100/"}), 100},
        ClaimCase{"desktop_folder_at_root", CardWith({"Desktop/"}), 100},
        ClaimCase{"one_visible_root_file", CardWith({"README.TXT"}), 100},
        ClaimCase{"hidden_root_files", CardWith({".DS_Store", ".a", ".b"}), 100},
        ClaimCase{"two_visible_root_files", CardWith({"A.TXT", "B.TXT"}), 40},
        ClaimCase{"foreign_root_folder", CardWith({"DCIM/"}), 40},
        ClaimCase{"lower_case_desktop_is_foreign", CardWith({"desktop/"}), 40},
        ClaimCase{"visible_file_beside_index", CardWith({"CONTENTS/CLIPS001/README.TXT"}), 40},
        ClaimCase{"hidden_file_beside_index", CardWith({"CONTENTS/CLIPS001/.DS_Store"}), 100},
        ClaimCase{"files_in_contents_not_looked_at_with_clip_folders",
                  CardWith({"CONTENTS/A.TXT", "CONTENTS/B.TXT"}), 100},
        ClaimCase{"journal_beside_clip_folder", CardWith({"CONTENTS/CLIPS001/JOURNAL/"}), 100},
        ClaimCase{"lower_case_clip_folder",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/ab0001/"},
                  100},
        ClaimCase{"only_index_through_contents", {"CONTENTS/CLIPS001/INDEX.MIF"}, 100},
        ClaimCase{"only_index_one_stray_file_in_contents",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/A.TXT"},
                  100},
        ClaimCase{"only_index_two_stray_files_in_contents",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/A.TXT", "CONTENTS/B.TXT"},
                  40},
        ClaimCase{"only_index_stray_file_beside_an_index_in_contents",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/INDEX.MIF", "CONTENTS/Z.TXT"},
                  40},
        ClaimCase{"only_journal", {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/JOURNAL/"}, 0},
        ClaimCase{"journal_and_clip_folder",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/JOURNAL/",
                   "CONTENTS/CLIPS001/AB1234/"},
                  100},
        ClaimCase{"badly_named_clip_folders",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA001/",
                   "CONTENTS/CLIPS001/AAA001/", "CONTENTS/CLIPS001/A00001X/"},
                  0},
        ClaimCase{"missing_index", {"CONTENTS/CLIPS001/AA0001/"}, 0},
        ClaimCase{"missing_clips_folder", {"CONTENTS/OTHER/"}, 0},
        ClaimCase{"missing_contents", {"CLIPS001/INDEX.MIF", "CLIPS001/AA0001/"}, 0},
        ClaimCase{"empty_folder", {}, 0}, ClaimCase{"files_only", {"A.MXF"}, 0},
        ClaimCase{"contents_in_other_letter_case_is_not_foreign",
                  {"Contents/Clips001/index.mif", "Contents/Clips001/AA0001/"},
                  100},
        ClaimCase{"both_letter_cases_of_contents_make_one_foreign",
                  {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/", "contents/"},
                  40}),
    [](const auto& info) { return std::string(info.param.name); });

// The same tree scores 100 from its root, so the zeros come from starting one or two levels too
// deep.
TEST(CanonXFClaim, RootThatIsItselfContentsOrClipsFolderIsNotACard) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, kCard);
    EXPECT_EQ(Score(ProviderCanonXF(), root / "CONTENTS"), 0);
    EXPECT_EQ(Score(ProviderCanonXF(), root / "CONTENTS/CLIPS001"), 0);
}

// Paths that cannot be listed as a card's root have to answer 0, even when, as with INDEX.MIF,
// they lie inside a valid card.
TEST(CanonXFClaim, FilePathAndMissingPathAreNotACard) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, kCard);
    EXPECT_EQ(Score(ProviderCanonXF(), root / "CONTENTS/CLIPS001/INDEX.MIF"), 0);
    EXPECT_EQ(Score(ProviderCanonXF(), root / "missing"), 0);
    EXPECT_EQ(Score(ProviderCanonXF(), "relative/path"), 0);
}

TEST(CanonXFClaim, AbortedRootListingIsNotACard) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, kCard);
    DirectoryContents contents(oxucore::string::UTF8to16(root.path()));
    // CanProvideFor is called directly so that the test can supply the abort callback. It reports
    // an abort from its first call, which turns a tree worth 100 into 0.
    EXPECT_EQ(ProviderCanonXF().CanProvideFor(root.path(), {}, contents, [] { return true; }), 0);
}

TEST(CanonXFClaim, ClipsFolderTestClearsTheForeignFlagFirstAndKeepsItOnAFalseAnswer) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, {"CONTENTS/CLIPS001/INDEX.MIF"});
    const UTF16String clips = oxucore::string::UTF8to16(root / "CONTENTS/CLIPS001");
    // Starts as true so that the check after the first call proves the function clears it, even
    // though its answer is false.
    bool foreign = true;
    EXPECT_FALSE(IsCanonXFClipsFolder(clips, false, foreign));
    EXPECT_FALSE(foreign);
    // Adds to the tree already there, so INDEX.MIF is still present. JOURNAL alone keeps the
    // answer false, while the visible A.TXT sets the flag: a caller can read it after either
    // answer.
    canonxftest::MakeTree(root, {"CONTENTS/CLIPS001/A.TXT", "CONTENTS/CLIPS001/JOURNAL/"});
    EXPECT_FALSE(IsCanonXFClipsFolder(clips, false, foreign));
    EXPECT_TRUE(foreign);
}

// The index is what earns the score; the "only_index" row reaches 100 without the MXF file.
const std::vector<std::string> kHEVCCard = {"CONTENTS/HEVC_001/INDEX.MIF",
                                            "CONTENTS/HEVC_001/A001C001_220101AB_CANON01.MXF"};

std::vector<std::string> HEVCCardWith(std::vector<std::string> extra) {
    std::vector<std::string> entries = kHEVCCard;
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

class CanonXFHEVCClaimTest : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(CanonXFHEVCClaimTest, ScoresTheCardRoot) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, GetParam().entries);
    EXPECT_EQ(Score(ProviderCanonXFHEVC(), root.path()), GetParam().score);
}

// The rules differ from those for XF. Visible files beside the index change nothing, while two
// files in CONTENTS give 40 even when clips are present. The folder has to be HEVC_001 in either
// letter case: HEVCX001 alone scores 0, yet a similar name beside the right folder does no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanonXFHEVCClaimTest,
    ::testing::Values(
        ClaimCase{"card", kHEVCCard, 100},
        ClaimCase{"only_index", {"CONTENTS/HEVC_001/INDEX.MIF"}, 100},
        ClaimCase{"one_file_in_contents", HEVCCardWith({"CONTENTS/A.TXT"}), 100},
        ClaimCase{"two_files_in_contents", HEVCCardWith({"CONTENTS/A.TXT", "CONTENTS/B.TXT"}), 40},
        ClaimCase{"stray_file_beside_an_index_in_contents",
                  HEVCCardWith({"CONTENTS/INDEX.MIF", "CONTENTS/Z.TXT"}), 40},
        ClaimCase{"visible_file_in_clips_folder_changes_nothing",
                  HEVCCardWith({"CONTENTS/HEVC_001/README.TXT", "CONTENTS/HEVC_001/X.TXT"}), 100},
        ClaimCase{"foreign_root_folder", HEVCCardWith({"DCIM/"}), 40},
        ClaimCase{"two_root_files", HEVCCardWith({"A.TXT", "B.TXT"}), 40},
        ClaimCase{"other_container_name_alone", {"CONTENTS/HEVCX001/INDEX.MIF"}, 0},
        ClaimCase{"other_container_beside_clips_folder", HEVCCardWith({"CONTENTS/HEVC-001/"}), 100},
        ClaimCase{"missing_index", {"CONTENTS/HEVC_001/A.MXF"}, 0},
        ClaimCase{"xf_card_is_not_hevc", kCard, 0},
        ClaimCase{"missing_contents", {"HEVC_001/INDEX.MIF"}, 0},
        ClaimCase{
            "contents_in_other_letter_case_is_not_foreign", {"contents/hevc_001/Index.Mif"}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Together with the "xf_card_is_not_hevc" row this shows that neither provider claims the other's
// card.
TEST(CanonXFHEVCClaim, XFProviderDoesNotClaimAnHEVCCard) {
    vyrtest::TempDir root;
    canonxftest::MakeTree(root, kHEVCCard);
    EXPECT_EQ(Score(ProviderCanonXF(), root.path()), 0);
}

}  // namespace
