/*
 * Checks the icon thumbnails drawn for files, folders and volume roots: which side length comes
 * back, which icon size is taken when none is asked for, and which names or sizes give nothing.
 * The fixture puts real files in a temporary folder, and the tests ask for a thumbnail by folder
 * and name, then look at the pixel buffer. Two parameterized suites hold the size rules as tables,
 * where an expected side of 0 means that no buffer may come back. The last test draws from several
 * threads at once on the same folder.
 */
#include "framework/file_icons.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "framework/thumbnail_geometry.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using Buffer = vyrtest::KpixBuffer;

// Stops at the first pixel whose alpha is not 0. A buffer of the right size that nothing was drawn
// into is wholly transparent and gives false, which the size checks alone would miss.
bool HasVisiblePixels(KpixHandle pix) {
    for (int y = 0; y < vyrtest::HeightOf(pix); ++y)
        for (int x = 0; x < vyrtest::WidthOf(pix); ++x)
            if (vyrtest::PixelAt(pix, x, y).a != 0) return true;
    return false;
}

class FileIconTest : public testing::Test {
  protected:
    void SetUp() override { dir_.WriteFile("notes.txt", "hello"); }

    vyrtest::TempDir dir_;

  private:
    // Buffer objects local to a test body are destroyed before the fixture's members, so they have
    // let go of their handles by the time this destructor runs.
    vyrtest::KpixLeakCheck leaks_;
};

struct SizeCase {
    const char* name;
    int32_t width, height;
    int expectedSide;  // 0: no buffer
};

class FileIconSizeTest : public FileIconTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(FileIconSizeTest, IsSquareAtTheSmallerSide) {
    Buffer pix(
        Vyr::GetFileIconThumbnail(dir_.path(), "notes.txt", GetParam().width, GetParam().height));
    // The refused sizes must return here, since everything below reads the buffer.
    if (GetParam().expectedSide == 0) {
        EXPECT_FALSE(pix);
        return;
    }
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), GetParam().expectedSide);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), GetParam().expectedSide);
    // Four bytes a pixel with no padding at the end of a row: a side of 48 gives 192.
    EXPECT_EQ(kpixGetRowbytes(pix.get()), 4 * GetParam().expectedSide);
    EXPECT_TRUE(HasVisiblePixels(pix.get()));
}

// The smaller side decides, compared as unsigned: -1 becomes 4294967295, so -1 by 24 gives 24. A 0
// on either side counts as no size asked for, so 0 by 64 gives 128 and not 64. The last case puts
// both sides one over the bound, because one large side alone would lose to the smaller one.
INSTANTIATE_TEST_SUITE_P(Cases, FileIconSizeTest,
                         testing::Values(SizeCase{"WidthSmaller", 32, 64, 32},
                                         SizeCase{"HeightSmaller", 64, 16, 16},
                                         SizeCase{"Square", 48, 48, 48},
                                         SizeCase{"ZeroWidthGivesLargestFamily", 0, 64, 128},
                                         SizeCase{"ZeroHeightGivesLargestFamily", 64, 0, 128},
                                         SizeCase{"NegativeComparedUnsigned", -1, 24, 24},
                                         SizeCase{"AboveTheBound", Vyr::kMaxThumbnailSide + 1,
                                                  Vyr::kMaxThumbnailSide + 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An icon with raster pictures only: asked for no size, it is drawn at the
// largest family its largest picture still covers.
struct FamilyCase {
    const char* name;
    std::vector<int> rasterSides;
    int expectedSide;  // 0: no buffer
};

class IconFamilyTest : public FileIconTest, public testing::WithParamInterface<FamilyCase> {};

TEST_P(IconFamilyTest, ZeroSizeTakesTheLargestFamilyWithData) {
    std::map<int, std::string> rasters;
    for (int side : GetParam().rasterSides) {
        const std::vector<unsigned char> png =
            vyrtest::MakePNG(side, side, [](int, int) { return vyrtest::kRed; });
        // The icon gets file paths keyed by side, not picture bytes. The string is built from
        // iterators, so zero bytes inside the PNG are kept.
        rasters[side] = dir_.WriteFile("icon" + std::to_string(side) + ".png",
                                       std::string(png.begin(), png.end()));
    }
    const IconServices::Icon icon(rasters, "");
    Buffer pix(Vyr::RenderIconRefToKpix(icon, 0, 0));
    if (GetParam().expectedSide == 0) {
        EXPECT_FALSE(pix);
        return;
    }
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), GetParam().expectedSide);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), GetParam().expectedSide);
    EXPECT_TRUE(HasVisiblePixels(pix.get()));
}

// A family is taken only if the largest picture is at least as big: 48 covers 32 but not 64, and
// 20 covers 16 but not 32. A picture of 4 is below the smallest family, 8, so nothing is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconFamilyTest,
    testing::Values(FamilyCase{"Family128", {16, 128}, 128}, FamilyCase{"Family64", {16, 64}, 64},
                    FamilyCase{"Family32", {48}, 32}, FamilyCase{"Family16", {20}, 16},
                    FamilyCase{"Family8", {8}, 8}, FamilyCase{"NoFamilyHasData", {4}, 0},
                    FamilyCase{"NoPictures", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileIconTest, EmptyNameGivesTheFolderItself) {
    Buffer own(Vyr::GetFileIconThumbnail(dir_.path(), "", 48, 48));
    Buffer folder(Vyr::GetFolderIconThumbnail(48, 48));
    ASSERT_TRUE(own);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(vyrtest::SamePixels(own.get(), folder.get()));
}

TEST_F(FileIconTest, VolumeRootGetsAnotherIconThanAFolder) {
    Buffer volume(Vyr::GetFileIconThumbnail("/", "", 48, 48));
    Buffer folder(Vyr::GetFolderIconThumbnail(48, 48));
    ASSERT_TRUE(volume);
    EXPECT_FALSE(vyrtest::SamePixels(volume.get(), folder.get()));
}

TEST_F(FileIconTest, NameWithSlashOrMissingItemGivesNull) {
    // This file exists, so the null for "sub/clip.mov" comes from the slash in the name and not
    // from a missing item.
    dir_.WriteFile("sub/clip.mov", "x");
    EXPECT_EQ(Vyr::GetFileIconThumbnail(dir_.path(), "sub/clip.mov", 32, 32), nullptr);
    EXPECT_EQ(Vyr::GetFileIconThumbnail(dir_.path(), "missing.mov", 32, 32), nullptr);
}

// The package's own picture comes back at its own 20 by 10, neither enlarged to 64 nor made
// square. An empty picture leaves the package without one, and the icon is drawn at the size asked
// for.
TEST_F(FileIconTest, TemplatePackageShowsItsOwnThumbnailElseItsIcon) {
    ASSERT_TRUE(oxucapsule::WriteCapsuleZip(
        dir_ / "With.zandr", "{}",
        vyrtest::MakePNG(20, 10, [](int, int) { return vyrtest::kRed; })));
    ASSERT_TRUE(oxucapsule::WriteCapsuleZip(dir_ / "Without.zandr", "{}", {}));
    Buffer with(Vyr::GetFileIconThumbnail(dir_.path(), "With.zandr", 64, 64));
    ASSERT_TRUE(with);
    EXPECT_EQ(vyrtest::WidthOf(with.get()), 20);
    EXPECT_EQ(vyrtest::HeightOf(with.get()), 10);
    Buffer without(Vyr::GetFileIconThumbnail(dir_.path(), "Without.zandr", 64, 64));
    ASSERT_TRUE(without);
    EXPECT_EQ(vyrtest::WidthOf(without.get()), 64);
}

TEST_F(FileIconTest, FolderThumbnailIsAFrameOfThatSize) {
    QM::VideoFrameRef frame = Vyr::GetFolderThumbnail(48, 48);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetWidth(), 48);
    EXPECT_EQ(frame->GetHeight(), 48);
    EXPECT_FALSE(Vyr::GetFolderThumbnail(Vyr::kMaxThumbnailSide + 1, Vyr::kMaxThumbnailSide + 1));
}

TEST(IconNamesTest, FileNamesMapToTheirMimeIcons) {
    // The expected names depend on the system's MIME database, so a machine without it skips the
    // test instead of failing it.
    if (!std::filesystem::exists("/usr/share/mime/globs2")) GTEST_SKIP() << "no MIME database";
    // The upper-case extension must still match. The pair holds the specific icon name first and
    // the generic one second.
    EXPECT_EQ(IconServices::IconNamesForFileName("clip.MP4"),
              (std::pair<std::string, std::string>{"video-mp4", "video-x-generic"}));
    EXPECT_EQ(IconServices::IconNamesForFileName("noextension"),
              (std::pair<std::string, std::string>{}));
}

TEST_F(FileIconTest, ConcurrencyManyThreadsDrawIconsAtOnce) {
    dir_.WriteFile("clip.mov", "x");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop goes on changing it while the thread runs. Widths run from
        // 16 to 19 against a height of 16, so each thread draws at side 16, taking the two files
        // in turn.
        threads.emplace_back([this, t] {
            for (int i = 0; i < 10; ++i) {
                Buffer pix(Vyr::GetFileIconThumbnail(dir_.path(), i % 2 ? "clip.mov" : "notes.txt",
                                                     16 + t, 16));
                EXPECT_TRUE(pix);
            }
        });
    }
    // The threads use dir_ through this, and destroying a std::thread that is still joinable ends
    // the program, so all are joined before the body returns.
    for (auto& thread : threads) thread.join();
}

}  // namespace
