#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "platform/imageio/image.h"
#include "tests/support/case_names.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using vyrtest::Rgba;

Rgba Gradient(int x, int y) {
    return Rgba{uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), 255};
}

void PutBE32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
}

// A valid PNG whose header claims another size (with a correct checksum, so
// that only the size check can refuse it).
std::vector<unsigned char> PNGClaiming(uint32_t width, uint32_t height) {
    std::vector<unsigned char> b = vyrtest::MakePNG(4, 4, Gradient);
    // Signature (8), then IHDR: length (4), type (4), width, height, ...
    PutBE32(b, 16, width);
    PutBE32(b, 20, height);
    PutBE32(b, 29, uint32_t(crc32(0, &b[12], 17)));
    return b;
}

// A JPEG whose frame header claims another size.
std::vector<unsigned char> JPEGClaiming(uint16_t width, uint16_t height) {
    std::vector<unsigned char> b = vyrtest::MakeJPEG(16, 16, Gradient);
    for (size_t i = 2; i + 9 < b.size(); ++i) {
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            b[i + 5] = uint8_t(height >> 8), b[i + 6] = uint8_t(height);
            b[i + 7] = uint8_t(width >> 8), b[i + 8] = uint8_t(width);
            break;
        }
    }
    return b;
}

std::vector<unsigned char> BMPWith(size_t at, uint32_t value) {
    std::vector<unsigned char> b = vyrtest::MakeBMP(4, 4, 24, Gradient);
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(value >> (8 * i));
    return b;
}

struct HostileCase {
    const char* name;
    std::vector<unsigned char> bytes;
};

class HostileImageTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileImageTest, DecodesToNothing) {
    EXPECT_EQ(ImageIO::DecodeImage(GetParam().bytes), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileImageTest,
    testing::Values(HostileCase{"PNGWiderThanTheBound", PNGClaiming(ImageIO::kMaxImageSide + 1, 4)},
                    HostileCase{"PNGWithTooManyPixels", PNGClaiming(20000, 20000)},
                    HostileCase{"PNGLargerThanItsData", PNGClaiming(2000, 2000)},
                    HostileCase{"JPEGWithTooManyPixels", JPEGClaiming(20000, 20000)},
                    HostileCase{"JPEGLargerThanItsData", JPEGClaiming(3000, 3000)},
                    HostileCase{"BMPHugeWidth", BMPWith(18, 1000000)},
                    HostileCase{"BMPNegativeWidth", BMPWith(18, uint32_t(-4))},
                    HostileCase{"BMPMinimumHeight", BMPWith(22, 0x80000000u)},
                    HostileCase{"BMPPixelsPastTheEnd", BMPWith(10, 0xFFFFFFF0u)},
                    HostileCase{"BMPCompressed", BMPWith(30, 1)},
                    HostileCase{"BMPHeaderOnly", {'B', 'M', 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageDecodingTest, BottomUpAndTopDownBMPsDecodeTheSame) {
    std::vector<unsigned char> bottomUp = vyrtest::MakeBMP(
        3, 2, 32, [](int, int y) { return y == 0 ? vyrtest::kRed : vyrtest::kBlue; });
    ImageIO::ImageRef image = ImageIO::DecodeImage(bottomUp);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels()[2], 255) << "row 0 of the image is the top, red";
    EXPECT_EQ(image->Pixels()[image->RowBytes() + 0], 255) << "row 1 is blue";
}

TEST(ImageDecodingTest, ThirtyTwoBitBMPWithoutAlphaIsOpaque) {
    auto transparent = [](int, int) { return Rgba{10, 20, 30, 0}; };
    ImageIO::ImageRef image = ImageIO::DecodeImage(vyrtest::MakeBMP(2, 2, 32, transparent));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels()[3], 255);
    EXPECT_EQ(image->Pixels()[2], 10);
}

// Random damage to valid files must never crash, hang or read out of bounds
// (the sanitizer builds run this too).
TEST(ImageDecodingTest, DamagedFilesNeverCrash) {
    std::mt19937 random(7);
    const std::vector<std::vector<unsigned char>> valid = {vyrtest::MakePNG(24, 24, Gradient),
                                                           vyrtest::MakeJPEG(24, 24, Gradient),
                                                           vyrtest::MakeBMP(24, 24, 24, Gradient)};
    for (const auto& original : valid) {
        for (int round = 0; round < 300; ++round) {
            std::vector<unsigned char> damaged = original;
            const int flips = 1 + int(random() % 8);
            for (int i = 0; i < flips; ++i) damaged[random() % damaged.size()] = uint8_t(random());
            if (round % 3 == 0) damaged.resize(random() % damaged.size());
            ImageIO::ImageRef image = ImageIO::DecodeImage(damaged);
            if (image) {
                EXPECT_TRUE(ImageIO::ImageSizeAllowed(image->Width(), image->Height()));
            }
        }
    }
}

}  // namespace
