/*
 * Decodes one generated PNG from memory and from a file, expects identical pixels, and checks one
 * pixel by hand for row order, channel order and premultiplying.
 */
#include "platform/framewick/png_decompression.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

TEST(PNGDecompressionTest, FileAndBytesGiveTheSamePremultipliedTopDownFrame) {
    vyrtest::TempDir dir;
    const std::vector<unsigned char> png = vyrtest::MakePNG(5, 3, [](int x, int y) {
        return vyrtest::Rgba{200, uint8_t(60 * y), 0, uint8_t(x == 0 ? 255 : 128)};
    });
    vyrtest::WriteBytes(dir / "in.png", png);
    QM::VideoFrameRef fromBytes = FW::DecompressPNG(png);
    QM::VideoFrameRef fromFile = FW::DecompressPNG(oxucore::string::UTF8to16(dir / "in.png"));
    ASSERT_TRUE(fromBytes);
    ASSERT_TRUE(fromFile);
    ASSERT_EQ(fromFile->GetWidth(), 5);
    ASSERT_EQ(fromFile->GetHeight(), 3);
    // Comparing 60 bytes in one go takes the rows to lie back to back, without padding.
    EXPECT_EQ(std::memcmp(fromBytes->GetPixels(), fromFile->GetPixels(), 5 * 3 * 4), 0);
    // Row 2, column 1 was written as red 200, green 120, alpha 128: 200 * 128 / 255 gives 100 and
    // 120 * 128 / 255 gives 60. Green at offset 1 and red at 2 show blue-first order.
    const uint8_t* lastRowSecondPixel = fromFile->GetPixels() + 2 * fromFile->GetRowBytes() + 4;
    EXPECT_EQ(lastRowSecondPixel[1], 60) << "green of the bottom row, premultiplied by half";
    EXPECT_EQ(lastRowSecondPixel[2], 100) << "red premultiplied by half";
    EXPECT_EQ(lastRowSecondPixel[3], 128);
}

TEST(PNGDecompressionTest, OnlyPNGsAreDecoded) {
    EXPECT_FALSE(
        FW::DecompressPNG(vyrtest::MakeJPEG(4, 4, [](int, int) { return vyrtest::kRed; })));
    EXPECT_FALSE(FW::DecompressPNG(UTF16String()));
}

}  // namespace
