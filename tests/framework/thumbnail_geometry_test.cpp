/*
 * Checks the arithmetic that places a picture inside a thumbnail, without decoding or drawing
 * anything. Each row gives a picture size and a requested size to FitThumbnail and compares the
 * whole resulting geometry, or the lack of one. The picture keeps its proportions, is centred
 * sideways and sits at the top, so spare rows end up in y.
 */
#include "framework/thumbnail_geometry.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using vyrtest::PrintTo;

using Vyr::FitThumbnail;
using Vyr::ThumbnailGeometry;

// An expected value of nullopt means the sizes are refused. A zero width or height in the request
// is valid and asks for the picture's own size.
struct FitCase {
    const char* name;
    int32_t imageWidth, imageHeight, width, height;
    std::optional<ThumbnailGeometry> expected;
};

class ThumbnailGeometryTest : public testing::TestWithParam<FitCase> {};

// For 3 x 2 into 64 x 64 the height is 2 * 64 / 3 = 42.67, rounded to 43, which leaves y = 21. For
// 6 x 800 the width is 6 * 64 / 800 = 0.48, which would round to nothing and is raised to 1, with
// x = 63 / 2 = 31.
TEST_P(ThumbnailGeometryTest, FitsAsSpecified) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitThumbnail(c.imageWidth, c.imageHeight, c.width, c.height), c.expected);
}

// {buffer width, buffer height, x, y, drawn width, drawn height}; y is the
// empty band at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbnailGeometryTest,
    testing::Values(
        FitCase{"WideIntoSquareHangsFromTop", 200, 100, 64, 64,
                ThumbnailGeometry{64, 64, 0, 32, 64, 32}},
        FitCase{"TallIntoSquareIsCentred", 100, 200, 64, 64,
                ThumbnailGeometry{64, 64, 16, 0, 32, 64}},
        FitCase{"SquareIntoSquareFills", 2, 2, 48, 48, ThumbnailGeometry{48, 48, 0, 0, 48, 48}},
        FitCase{"SquareIntoWideIsCentred", 10, 10, 100, 50,
                ThumbnailGeometry{100, 50, 25, 0, 50, 50}},
        FitCase{"FourByThreeIntoSixteenByNine", 640, 480, 160, 90,
                ThumbnailGeometry{160, 90, 20, 0, 120, 90}},
        FitCase{"ZeroWidthGivesOwnSize", 30, 20, 0, 64, ThumbnailGeometry{30, 20, 0, 0, 30, 20}},
        FitCase{"ZeroHeightGivesOwnSize", 30, 20, 64, 0, ThumbnailGeometry{30, 20, 0, 0, 30, 20}},
        FitCase{"NegativeWidthRejected", 30, 20, -64, 64, std::nullopt},
        FitCase{"NegativeHeightRejected", 30, 20, 64, -1, std::nullopt},
        FitCase{"RequestAboveBoundRejected", 30, 20, Vyr::kMaxThumbnailSide + 1, 64, std::nullopt},
        FitCase{"RequestAtBoundAccepted", 1, 1, Vyr::kMaxThumbnailSide, Vyr::kMaxThumbnailSide,
                ThumbnailGeometry{4096, 4096, 0, 0, 4096, 4096}},
        FitCase{"OnePixelPictureIsNotDrawnOneRowShort", 1, 1, 64, 64,
                ThumbnailGeometry{64, 64, 0, 0, 64, 64}},
        FitCase{"ThinPictureIsNotBlank", 6, 800, 64, 64, ThumbnailGeometry{64, 64, 31, 0, 1, 64}},
        FitCase{"FlatPictureIsNotBlank", 800, 6, 64, 64, ThumbnailGeometry{64, 64, 0, 63, 64, 1}},
        FitCase{"OddSideRoundsToTheNearestPixel", 3, 2, 64, 64,
                ThumbnailGeometry{64, 64, 0, 21, 64, 43}},
        FitCase{"OnePixelIntoWideRequestIsCentred", 1, 1, 90, 30,
                ThumbnailGeometry{90, 30, 30, 0, 30, 30}},
        FitCase{"EmptyImageRejected", 0, 20, 64, 64, std::nullopt},
        FitCase{"OwnSizeBeyondBufferRejected", 40000, 10, 0, 0, std::nullopt},
        FitCase{"HugeImageDoesNotOverflowTheFit", 30000, 30000, 4096, 4096,
                ThumbnailGeometry{4096, 4096, 0, 0, 4096, 4096}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
