/*
 * Asks the factory for its built-in video clip image at several sizes, then with ids, formats and
 * sizes it must answer with no frame.
 */
#include "platform/lorbase/static_image_factory.h"

#include <gtest/gtest.h>

namespace {

// Fixes the arguments that the tests do not vary, with BGRA as the usual format.
QM::VideoFrameRef Load(
    int32_t id, int32_t width, int32_t height,
    oxumediatypes::PixelFormat format = oxumediatypes::kPixelFormat_BGRA_4444_8u) {
    return LB::StaticImageFactory::LoadImage(id, width, height, format,
                                             oxumediatypes::kPixelAspectRatio_Square, 4);
}

TEST(StaticImageFactory, DrawsTheVideoClipImageOpaqueAtAnySize) {
    // Gives 1x1, 16x9 and 300x151; the + 1 keeps the height from being 0 at side 1.
    for (int32_t side : {1, 16, 300}) {
        const auto frame = Load(LB::kVideoClipStillImage, side, side / 2 + 1);
        ASSERT_TRUE(frame) << side;
        EXPECT_EQ(frame->GetWidth(), side);
        EXPECT_EQ(frame->GetHeight(), side / 2 + 1);
        // Alpha is the fourth byte of a BGRA pixel.
        EXPECT_EQ(frame->GetPixels()[3], 0xFF) << "alpha of the top-left pixel";
    }
}

TEST(StaticImageFactory, UnknownIdsFormatsAndSizesGiveNoFrame) {
    EXPECT_FALSE(Load(9999, 16, 16));
    EXPECT_FALSE(Load(LB::kVideoClipStillImage, 16, 16, oxumediatypes::PixelFormat(1)));
    EXPECT_FALSE(Load(LB::kVideoClipStillImage, 0, 16));
    EXPECT_FALSE(Load(LB::kVideoClipStillImage, 16, -1));
    // One past the largest side allowed.
    EXPECT_FALSE(Load(LB::kVideoClipStillImage, LB::kMaxStillImageSide + 1, 16));
}

}  // namespace
