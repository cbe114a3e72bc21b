#include "tools/vyr-browse/frame_png.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

namespace {

struct Pixel {
    uint8_t b, g, r, a;
};

QM::VideoFrameRef Frame(int32_t width, int32_t height, const std::vector<Pixel>& pixels) {
    QM::VideoFrameRef frame = QM::CreateVideoFrame(width, height);
    std::memcpy(frame->GetMutablePixels(), pixels.data(), pixels.size() * 4);
    return frame;
}

TEST(FramePNG, PremultipliedPixelsComeOutStraightAndTheTopRowFirst) {
    // Top row: opaque red, half-transparent green (premultiplied 128 of 255);
    // bottom row: fully transparent with stray colour, opaque blue.
    QM::VideoFrameRef frame =
        Frame(2, 2, {{0, 0, 255, 255}, {0, 64, 0, 128}, {9, 9, 9, 0}, {255, 0, 0, 255}});
    EXPECT_EQ(vyrbrowse::StraightRGBA(*frame),
              (std::vector<uint8_t>{255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 0, 0, 255, 255}));

    vyrtest::TempDir dir;
    std::string error;
    ASSERT_TRUE(vyrbrowse::WriteFramePNG(*frame, dir / "f.png", error)) << error;
    vyrtest::DecodedPNG decoded = vyrtest::ReadPNGFile(dir / "f.png");
    EXPECT_EQ(decoded.width, 2u);
    EXPECT_EQ(decoded.height, 2u);
    EXPECT_EQ(decoded.rgba, vyrbrowse::StraightRGBA(*frame));
}

TEST(FramePNG, UnpremultiplyingNeverOverflowsAChannel) {
    // A channel above its alpha is not valid premultiplied data; it must
    // still give a channel value, not wrap around.
    QM::VideoFrameRef frame = Frame(1, 1, {{200, 10, 3, 10}});
    EXPECT_EQ(vyrbrowse::StraightRGBA(*frame), (std::vector<uint8_t>{77, 255, 255, 10}));
}

TEST(FramePNG, AnUnwritablePathIsAnErrorWithAReason) {
    QM::VideoFrameRef frame = Frame(1, 1, {{0, 0, 0, 255}});
    vyrtest::TempDir dir;
    std::string error;
    EXPECT_FALSE(vyrbrowse::WriteFramePNG(*frame, dir / "missing/f.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
