/*
 * Tests the RED card provider, which claims a folder whose .RDC sub-folders hold .R3D clip files.
 * The tests build such trees under "media" in a temporary folder, then check the score, the listed
 * rows and the thumbnail. Scoring and listing follow different rules: the score wants the .RDC
 * extension on a sub-folder, while the listing accepts any sub-folder with a visible .R3D file and
 * makes one row of it. Rows are keyed by the full path of the clip file.
 */
#include "providers/cards/red/provider_red.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/directory_contents.h"
#include "platform/kel/directory_registry.h"
#include "tests/support/content_rows.h"
#include "tests/support/idle_request.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;
using Vyr::ProviderRED;
using vyrtest::TempDir;

// The marker keeps a column that is missing apart from one that holds an empty string.
std::string Text(const Provider::Value_t& row, const std::string& field) {
    const auto it = row.find(field);
    return it == row.end() ? "<absent>" : it->second.get<std::string>();
}

// The session comes before the provider, so it is constructed first and destroyed last.
class ProviderREDTest : public vyrtest::PlatformTest {
  protected:
    int Score(const std::string& path) { return vyrtest::Score(red_, path); }
    // The listed keys, relative to the temporary folder.
    std::vector<std::string> Keys(const std::string& relative) {
        std::vector<std::string> keys;
        // The content is walked in key order, so the expected lists below are sorted by path. The
        // cut of size() + 1 also drops the slash after the temporary folder.
        for (const auto& [key, row] : red_.GetContent(dir_ / relative, {}, {"Name"}, nullptr))
            keys.push_back(key.substr(dir_.path().size() + 1));
        return keys;
    }

    vyrtest::XercesSession xerces_;
    TempDir dir_;
    ProviderRED red_;
};

TEST_F(ProviderREDTest, ClaimsAFolderOfClipFolders) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;  // under "media/"; ending in "/" for a folder
        int score;
    };
    // To score 100, at least one sub-folder needs the exact extension .RDC and a visible regular
    // file with the exact extension .R3D. Letter case counts in both, unlike for the frame
    // sequence providers, and foreign entries beside the clip folder do no harm.
    const Case cases[] = {
        {"one clip folder", {"A001.RDC/A001_001.R3D"}, 100},
        {"foreign entries beside the clip folder",
         {"A001.RDC/A001_001.R3D", "notes.txt", "Other/", "B.RDC/"},
         100},
        {"one of several clip folders has an R3D file",
         {"A001.RDC/readme.txt", "A002.RDC/A002_001.R3D"},
         100},
        {"a clip folder without the .RDC extension", {"A001/A001_001.R3D"}, 0},
        {"a lower-case clip folder extension", {"A001.rdc/A001_001.R3D"}, 0},
        {"a lower-case clip file extension", {"A001.RDC/A001_001.r3d"}, 0},
        {"only a hidden R3D file", {"A001.RDC/.A001_001.R3D"}, 0},
        {"an R3D folder, not a file", {"A001.RDC/A001_001.R3D/"}, 0},
        {"an R3D file in the folder itself", {"A001_001.R3D"}, 0},
        {"an empty clip folder", {"A001.RDC/"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new temporary folder for each case keeps the entries of earlier cases out of the
        // score.
        TempDir dir;
        dir.MakeDir("media");
        // A trailing slash makes the entry a folder, which lets a case create a folder that is
        // named like an R3D file.
        for (const std::string& entry : c.entries)
            entry.back() == '/' ? dir.MakeDir("media/" + entry) : dir.WriteFile("media/" + entry);
        // Qualified because the fixture's own Score() takes just a path and would hide the helper.
        EXPECT_EQ(vyrtest::Score(red_, dir / "media"), c.score);
    }
}

TEST_F(ProviderREDTest, PathsThatAreNoFolderScoreZero) {
    // Even the path of a real clip file scores 0, since the provider claims the folder two levels
    // above it.
    EXPECT_EQ(Score(dir_.WriteFile("A001.RDC/A001_001.R3D")), 0);
    EXPECT_EQ(Score(dir_ / "missing"), 0);
    EXPECT_EQ(Score(""), 0);
}

TEST_F(ProviderREDTest, OneRowPerSubFolderWithAnR3DFile) {
    dir_.WriteFile("media/A001.RDC/A001_001.R3D");
    dir_.WriteFile("media/A001.RDC/A001_002.R3D");
    // The hidden file sorts before A002_001.R3D but must not become the clip of its folder.
    dir_.WriteFile("media/A002.RDC/.A002_000.R3D");
    dir_.WriteFile("media/A002.RDC/A002_001.R3D");
    // The listing does not look at the clip folder's extension.
    dir_.WriteFile("media/Plain/P_001.R3D");
    // Three entries give no row: a folder without a clip file, one whose file has a lower-case
    // extension, and a clip file that lies directly in the listed folder.
    dir_.WriteFile("media/Empty.RDC/readme.txt");
    dir_.WriteFile("media/Lower.RDC/L_001.r3d");
    dir_.WriteFile("media/loose.R3D");
    EXPECT_EQ(Keys("media"),
              (std::vector<std::string>{"media/A001.RDC/A001_001.R3D",
                                        "media/A002.RDC/A002_001.R3D", "media/Plain/P_001.R3D"}));
}

TEST_F(ProviderREDTest, RowCarriesTheClipFileAndItsMetadata) {
    const std::string clip = dir_.WriteFile("media/A001.RDC/A001_001.R3D",
                                            vyrtest::XMPPacket("", "xmpDM:scene=\"Opening\""));
    // Asks for "scene" alone, yet the row also brings Name and Path. ExtraPath stays absent
    // because it was not requested.
    const Provider::ContentMap rows = red_.GetContent(dir_ / "media", {}, {"scene"}, nullptr);
    ASSERT_EQ(rows.size(), 1u);
    const Provider::Value_t& row = rows.at(clip);
    EXPECT_EQ(Text(row, "Name"), "A001_001.R3D");
    EXPECT_EQ(Text(row, "Path"), clip);
    EXPECT_EQ(Text(row, "scene"), "Opening");
    EXPECT_EQ(row.count("ExtraPath"), 0u);
}

// The files are matched by the folder's name without .RDC, here "A001". B001_001.R3D has another
// prefix, a001_004.R3D differs in case, the dot file is hidden, and the clip file itself is left
// out because the row's Path already names it.
TEST_F(ProviderREDTest, ExtraPathHoldsTheClipFolderFilesNamedAfterIt) {
    const std::string clip = dir_.WriteFile("media/A001.RDC/A001_001.R3D");
    dir_.WriteFile("media/A001.RDC/A001_002.R3D");
    dir_.WriteFile("media/A001.RDC/A001.RTN");
    dir_.WriteFile("media/A001.RDC/B001_001.R3D");
    dir_.WriteFile("media/A001.RDC/.A001_003.R3D");
    dir_.WriteFile("media/A001.RDC/a001_004.R3D");
    const Provider::ContentMap rows = red_.GetContent(dir_ / "media", {}, {"ExtraPath"}, nullptr);
    // A001.RTN comes first because "." (0x2E) sorts before "_" (0x5F).
    EXPECT_EQ(vyrtest::ExtraPathsOf(rows.at(clip)),
              (std::vector<std::string>{dir_ / "media/A001.RDC/A001.RTN",
                                        dir_ / "media/A001.RDC/A001_002.R3D"}));
}

// A requested ExtraPath is present even when there is nothing to list; at() would throw if the
// column were missing.
TEST_F(ProviderREDTest, ExtraPathOfALoneClipFileIsEmpty) {
    const std::string clip = dir_.WriteFile("media/A001.RDC/A001_001.R3D");
    const Provider::ContentMap rows = red_.GetContent(dir_ / "media", {}, {"ExtraPath"}, nullptr);
    EXPECT_TRUE(rows.at(clip).at("ExtraPath").get<array_t>().empty());
}

TEST_F(ProviderREDTest, AbortedListingIsEmpty) {
    dir_.WriteFile("media/A001.RDC/A001_001.R3D");
    dir_.WriteFile("media/A002.RDC/A002_001.R3D");
    // Aborted before the listing starts, so neither of the two valid clips may appear.
    const auto aborted = vyrtest::MakeAbortedRequest();
    EXPECT_TRUE(red_.GetContent(dir_ / "media", {}, {"Name"}, aborted.Get()).empty());
}

TEST_F(ProviderREDTest, Description) {
    EXPECT_EQ(red_.GetIdentification(), "com.vornic.Stravo.ProviderRED");
    EXPECT_EQ(red_.GetUIString(), "RED");
    EXPECT_EQ(red_.GetFieldList().size(), 79u);
    EXPECT_EQ(red_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    const auto labels = red_.GetFieldLabelList();
    // There are 18 labels against 79 fields, so callers must expect fields without a label.
    EXPECT_EQ(labels.size(), 18u);
    EXPECT_EQ(labels.at("shotLocation"),
              "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotLocation=Shot Location");
    // The resource key says FilePath although the column is named Path, so a key cannot be derived
    // from the field name.
    EXPECT_EQ(labels.at("Path"), "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path");
    EXPECT_EQ(labels.count("good"), 0u);
    EXPECT_FALSE(red_.ShouldCheckFilter());
    EXPECT_TRUE(red_.IsSelectable());
    EXPECT_EQ(red_.GetMaximumThumbnailHeight(40), 16u);
    EXPECT_EQ(red_.GetMaximumThumbnailHeight(10), 10u);
}

TEST_F(ProviderREDTest, EveryClipShowsTheTemplatePicture) {
    // Declared first so that it is destroyed last, after the thumbnails held below have gone.
    vyrtest::KpixLeakCheck leaks;
    Kel::DirectoryRegistry::RegisterDirectory("document.templates",
                                              UTF8to16(dir_.MakeDir("templates")));
    const auto draw = [&](const std::string& key, unsigned width, unsigned height) {
        return vyrtest::KpixBuffer(
            red_.GetThumbnail(dir_ / "media", key, {}, width, height, nullptr));
    };
    // The template folder exists but is still empty, which must give no thumbnail rather than a
    // blank one.
    EXPECT_EQ(draw(dir_ / "media/A001.RDC/A001_001.R3D", 40, 40), nullptr);
    vyrtest::WriteBytes(dir_ / "templates/REDVideoThumb.png",
                        vyrtest::MakePNG(8, 8, [](int, int) { return vyrtest::kRed; }));
    const auto first = draw(dir_ / "media/A001.RDC/A001_001.R3D", 40, 40);
    // This clip was never written to disk. It still gets the same pixels as the first, so the
    // picture depends on neither the key nor the file.
    const auto second = draw(dir_ / "media/B.RDC/B_001.R3D", 40, 40);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(vyrtest::WidthOf(first.get()), 40);
    EXPECT_EQ(vyrtest::HeightOf(first.get()), 16);
    EXPECT_TRUE(vyrtest::SamePixels(first.get(), second.get()));
}

// Does not redirect the template folder, so the lookup has to find the real picture. The paths are
// placeholders, as the picture does not depend on them.
TEST_F(ProviderREDTest, ShippedPictureIsFound) {
    vyrtest::KpixBuffer pix(red_.GetThumbnail("/", "/x.R3D", {}, 32, 32, nullptr));
    EXPECT_NE(pix, nullptr);
}

}  // namespace
