/*
 * Takes a small generated PNG through decoding, writing and decoding again, and compares sizes and
 * pixels. It also hands the writer and the reader input they must refuse with a result that tests
 * false.
 */
#include <gtest/gtest.h>

#include "platform/framewick/png_decompression.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

TEST(PNGCompressionTest, WrittenFrameReadsBackTheSame) {
    vyrtest::TempDir dir;
    const std::vector<unsigned char> png = vyrtest::MakePNG(5, 3, [](int x, int y) {
        // Column 0 has alpha 0 and columns 1 to 4 have 60 to 240, so the trip also meets pixels
        // whose colour cannot be divided by their alpha.
        return vyrtest::Rgba{uint8_t(40 * x), uint8_t(60 * y), 200, uint8_t(x == 0 ? 0 : 60 * x)};
    });
    QM::VideoFrameRef frame = FW::DecompressPNG(png);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(FW::CompressPNG(frame, dir / "out.png"));
    QM::VideoFrameRef again = FW::DecompressPNG(oxucore::string::UTF8to16(dir / "out.png"));
    ASSERT_TRUE(again);
    // The loop below indexes 60 bytes of both frames as one block, so a wrong size has to stop the
    // test here.
    ASSERT_EQ(again->GetWidth(), 5);
    ASSERT_EQ(again->GetHeight(), 3);
    // Premultiplied pixels survive the trip to straight alpha and back
    // within rounding.
    for (int i = 0; i < 5 * 3 * 4; ++i)
        EXPECT_NEAR(again->GetPixels()[i], frame->GetPixels()[i], 1) << i;
}

TEST(PNGCompressionTest, NullFrameOrUnwritablePathFails) {
    vyrtest::TempDir dir;
    EXPECT_FALSE(FW::CompressPNG(nullptr, dir / "x.png"));
    EXPECT_FALSE(FW::CompressPNG(QM::CreateVideoFrame(2, 2), dir / "missing/x.png"));
}

TEST(PNGDecompressionTest, OnlyPNGsAreDecoded) {
    EXPECT_FALSE(
        FW::DecompressPNG(vyrtest::MakeJPEG(4, 4, [](int, int) { return vyrtest::kRed; })));
    EXPECT_FALSE(FW::DecompressPNG(UTF16String()));
}

}  // namespace
