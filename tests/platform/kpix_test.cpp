/*
 * Exercises a handle-based pixel buffer through its C-style calls, and its conversion to and from
 * a video frame. Pixel access follows one order of calls: create the buffer, lock it, take the
 * pixel address, unlock and dispose. Frame tests first stamp the rows with their numbers, so that
 * a flipped or lost row shows up in the bytes. The buffer counts its rows from the bottom of the
 * picture and the frame from the top, so a conversion turns the row order round.
 */
#include "platform/framewick/kpix.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/framewick/kpix_video_frame.h"

#include "tests/support/case_names.h"

namespace {

using vyrtest::PrintTo;

struct BoundsCase {
    const char* name;
    // The third number is the bottom and the fourth the right edge, so {0, 0, 3, 640} is 3 rows
    // high and 640 pixels wide.
    KpixRect bounds;
    bool made;
};

class KpixBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(KpixBoundsTest, MakesOnlyNonEmptyBuffers) {
    const BoundsCase& c = GetParam();
    KpixHandle pix = kpixNew(c.bounds);
    EXPECT_EQ(pix != nullptr, c.made);
    // Runs for the refused cases too, where pix is null.
    kpixDispose(pix);
}

INSTANTIATE_TEST_SUITE_P(Cases, KpixBoundsTest,
                         testing::Values(BoundsCase{"OneByOne", {0, 0, 1, 1}, true},
                                         BoundsCase{"Wide", {0, 0, 3, 640}, true},
                                         BoundsCase{"OffsetOrigin", {-5, -7, 5, 7}, true},
                                         BoundsCase{"ZeroWidth", {0, 0, 10, 0}, false},
                                         BoundsCase{"ZeroHeight", {0, 0, 0, 10}, false},
                                         BoundsCase{"Inverted", {10, 10, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KpixTest, NewBufferIsClearedWithTightStrideAndSquarePixels) {
    KpixHandle pix = kpixNew({0, 0, 3, 5});
    ASSERT_TRUE(pix);
    // Five pixels of 4 bytes make 20 bytes, with no padding at the end of a row.
    EXPECT_EQ(kpixGetRowbytes(pix), 20);
    EXPECT_EQ(kpixGetPixelAspectRatio(pix), 0x00010001u);
    const KpixRect bounds = kpixGetBounds(pix);
    EXPECT_EQ(bounds.bottom, 3);
    EXPECT_EQ(bounds.right, 5);
    ASSERT_TRUE(kpixLockPixels(pix));
    const auto* bytes = static_cast<const unsigned char*>(kpixGetPixels(pix));
    ASSERT_TRUE(bytes);
    for (int i = 0; i < 3 * 20; ++i) ASSERT_EQ(bytes[i], 0) << i;
    kpixUnlockPixels(pix);
    kpixDispose(pix);
}

TEST(KpixTest, PixelsAreOnlyReachableWhileLockedAndLocksNest) {
    KpixHandle pix = kpixNew({0, 0, 2, 2});
    ASSERT_TRUE(pix);
    EXPECT_EQ(kpixGetPixels(pix), nullptr);
    kpixLockPixels(pix);
    // Two locks need two unlocks: after the first unlock one lock is left and the address stays
    // available.
    kpixLockPixels(pix);
    kpixUnlockPixels(pix);
    EXPECT_NE(kpixGetPixels(pix), nullptr);
    kpixUnlockPixels(pix);
    EXPECT_EQ(kpixGetPixels(pix), nullptr);
    kpixUnlockPixels(pix);  // an extra unlock must not let a later lock count wrong
    kpixLockPixels(pix);
    EXPECT_NE(kpixGetPixels(pix), nullptr);
    kpixUnlockPixels(pix);
    kpixDispose(pix);
}

TEST(KpixTest, NullHandleIsHarmlessEverywhere) {
    kpixDispose(nullptr);
    EXPECT_FALSE(kpixLockPixels(nullptr));
    kpixUnlockPixels(nullptr);
    EXPECT_EQ(kpixGetPixels(nullptr), nullptr);
    EXPECT_EQ(kpixGetRowbytes(nullptr), 0);
    EXPECT_EQ(kpixGetPixelAspectRatio(nullptr), 0u);
}

TEST(KpixTest, LiveCountFollowsNewAndDispose) {
    // Compared as a difference, since buffers made elsewhere in the process may still be alive.
    const size_t before = FW::LiveKpixCount();
    KpixHandle a = kpixNew({0, 0, 4, 4});
    KpixHandle b = kpixNew({0, 0, 4, 4});
    EXPECT_EQ(FW::LiveKpixCount(), before + 2);
    kpixDispose(a);
    kpixDispose(b);
    EXPECT_EQ(FW::LiveKpixCount(), before);
}

// Writes one BGRA pixel per row: row k (from the pixel address) gets blue = k.
void MarkRows(KpixHandle pix, int height) {
    kpixLockPixels(pix);
    auto* bytes = static_cast<unsigned char*>(kpixGetPixels(pix));
    for (int row = 0; row < height; ++row) {
        // Steps by the buffer's own row size, so the marks land at the row starts whatever the
        // width.
        unsigned char* p = bytes + row * kpixGetRowbytes(pix);
        p[0] = static_cast<unsigned char>(row);
        p[3] = 0xFF;
    }
    kpixUnlockPixels(pix);
}

TEST(KpixVideoFrameTest, FrameIsTopDownAndOutlivesTheBuffer) {
    KpixHandle pix = kpixNew({0, 0, 3, 2});
    ASSERT_TRUE(pix);
    MarkRows(pix, 3);
    QM::VideoFrameRef frame = FW::GetVideoFrameFromKpix(pix);
    // Disposed before the frame is read: the frame's pixels may not depend on the handle still
    // existing.
    kpixDispose(pix);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetWidth(), 2);
    EXPECT_EQ(frame->GetHeight(), 3);
    EXPECT_EQ(frame->GetRowBytes(), 8);
    // The buffer's first row is the picture's bottom row: the frame's last.
    EXPECT_EQ(frame->GetPixels()[0 * 8], 2);
    EXPECT_EQ(frame->GetPixels()[1 * 8], 1);
    EXPECT_EQ(frame->GetPixels()[2 * 8], 0);
    EXPECT_EQ(frame->GetPixels()[2 * 8 + 3], 0xFF);
}

TEST(KpixVideoFrameTest, RoundTripKeepsEveryByte) {
    KpixHandle pix = kpixNew({0, 0, 4, 3});
    ASSERT_TRUE(pix);
    MarkRows(pix, 4);
    QM::VideoFrameRef frame = FW::GetVideoFrameFromKpix(pix);
    KpixHandle back = FW::NewKpixFromVideoFrame(frame);
    ASSERT_TRUE(back);
    kpixLockPixels(pix);
    kpixLockPixels(back);
    // 4 rows of 12 bytes, that is 3 pixels of 4 bytes. Both conversions reverse the rows, and two
    // reversals give back the first order.
    EXPECT_EQ(std::memcmp(kpixGetPixels(pix), kpixGetPixels(back), 4 * 12), 0);
    kpixUnlockPixels(back);
    kpixUnlockPixels(pix);
    kpixDispose(back);
    kpixDispose(pix);
}

TEST(KpixVideoFrameTest, NullInNullOut) {
    EXPECT_FALSE(FW::GetVideoFrameFromKpix(nullptr));
    EXPECT_EQ(FW::NewKpixFromVideoFrame(nullptr), nullptr);
}

TEST(VideoFrameTest, RejectsEmptyAndOversizedFrames) {
    EXPECT_FALSE(QM::CreateVideoFrame(0, 5));
    EXPECT_FALSE(QM::CreateVideoFrame(5, -1));
    // One past the limit in width is enough to be refused, even with a height of 1.
    EXPECT_FALSE(QM::CreateVideoFrame(QM::kMaxVideoFrameSide + 1, 1));
    EXPECT_TRUE(QM::CreateVideoFrame(1, 1));
}

}  // namespace
