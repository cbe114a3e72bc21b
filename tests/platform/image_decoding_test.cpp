/*
 * Builds image files in memory, sound and deliberately false, and checks what the decoder makes of
 * them. Small helpers patch header fields or assemble PNG chunks by hand, and parameterised suites
 * feed the resulting bytes to DecodeImage. Sound files must give the expected premultiplied
 * pixels, false ones a null image. The last test damages sound files at random and accepts either
 * outcome, as long as a decoded image keeps to the allowed size.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <random>

#include "platform/imageio/image.h"
#include "tests/support/case_names.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using vyrtest::Rgba;

// Alpha is 255 throughout, so premultiplying leaves the colours unchanged. The sides used here are
// at most 24, so no channel wraps: 23 * 7 is 161.
Rgba Gradient(int x, int y) {
    return Rgba{uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), 255};
}

// Overwrites four bytes in place, high byte first as PNG stores its integers; b must already reach
// at + 4. For example, 20000 (0x4E20) becomes 00 00 4E 20.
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
    // Must come after both sizes are written, since the checksum covers them. It spans the type
    // and the 13 data bytes, 4 + 13 = 17 from offset 12, and is stored straight after them at 12 +
    // 17 = 29.
    PutBE32(b, 29, uint32_t(crc32(0, &b[12], 17)));
    return b;
}

// A JPEG whose frame header claims another size.
std::vector<unsigned char> JPEGClaiming(uint16_t width, uint16_t height) {
    std::vector<unsigned char> b = vyrtest::MakeJPEG(16, 16, Gradient);
    // Starts behind the two-byte start marker and looks for a baseline (C0) or progressive (C2)
    // frame header. Marker (2), length (2) and sample precision (1) put the height at i + 5 and
    // the width at i + 7, both high byte first. The loop bound keeps these writes inside the
    // buffer.
    for (size_t i = 2; i + 9 < b.size(); ++i) {
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            b[i + 5] = uint8_t(height >> 8), b[i + 6] = uint8_t(height);
            b[i + 7] = uint8_t(width >> 8), b[i + 8] = uint8_t(width);
            break;
        }
    }
    return b;
}

// Works on its own copy and writes low byte first, as BMP stores its fields. The buffer must
// already reach at + 4.
std::vector<unsigned char> WithU32(std::vector<unsigned char> b, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(value >> (8 * i));
    return b;
}

// The offsets passed here count from the start of the file: 10 is where the pixels begin, 14 the
// header size, 18 the width, 22 the height, 28 the bits per pixel and 30 the compression.
std::vector<unsigned char> BMPWith(size_t at, uint32_t value) {
    return WithU32(vyrtest::MakeBMP(4, 4, 24, Gradient), at, value);
}

// A header size of 124 means a V5 header, which has room for the masks inside it. They are given
// as red, green, blue, alpha, and a zero alpha mask means there is no alpha channel.
std::vector<unsigned char> MaskedBMP(int bits, std::array<uint32_t, 4> masks) {
    return vyrtest::MakeBMP(4, 4, vyrtest::BMPFormat{bits, 124, masks}, Gradient);
}

// Only type and content are kept here, because AppendChunk works out the length and checksum. The
// type has to be four characters long for the chunk to be well formed.
struct PNGChunk {
    std::string type;
    std::vector<unsigned char> data;
};

void AppendChunk(std::vector<unsigned char>& png, const PNGChunk& chunk) {
    std::vector<unsigned char> body(chunk.type.begin(), chunk.type.end());
    body.insert(body.end(), chunk.data.begin(), chunk.data.end());
    auto appendBE32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) png.push_back(uint8_t(v >> (24 - 8 * i)));
    };
    // The length counts the data alone, while the checksum below covers type and data together. An
    // empty IEND therefore has length 0 but still a checksum over its four type bytes.
    appendBE32(uint32_t(chunk.data.size()));
    png.insert(png.end(), body.begin(), body.end());
    appendBE32(uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// A 2 x 2 PNG of 16-bit samples (every pixel the same) written by hand, so
// that it carries only the chunks given: libpng's own writer always adds
// gamma information.
std::vector<unsigned char> PNG16(uint8_t colourType, const std::vector<uint16_t>& samples,
                                 const std::vector<PNGChunk>& extra = {}) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Width 2, height 2, 16 bits per sample and the colour type, then zeros for compression
    // method, filter method and no interlacing.
    AppendChunk(png, {"IHDR", {0, 0, 0, 2, 0, 0, 0, 2, 16, colourType, 0, 0, 0}});
    // PNG requires colour chunks such as gAMA and sRGB to stand before the image data, hence their
    // place between IHDR and IDAT.
    for (const PNGChunk& chunk : extra) AppendChunk(png, chunk);
    // Each row is a filter byte followed by the samples of two pixels, high byte first. The caller
    // must give one sample per channel of the colour type; RGB makes 1 + 2 * 3 * 2 = 13 bytes a
    // row.
    std::vector<unsigned char> rows;
    for (int y = 0; y < 2; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < 2; ++x)
            for (uint16_t sample : samples)
                rows.insert(rows.end(), {uint8_t(sample >> 8), uint8_t(sample)});
    }
    // compressBound gives the largest size the result can need. compress then stores the real
    // length in size, and the buffer is cut to it so that IDAT carries no stray bytes.
    uLongf size = compressBound(uLong(rows.size()));
    std::vector<unsigned char> idat(size);
    compress(idat.data(), &size, rows.data(), uLong(rows.size()));
    idat.resize(size);
    AppendChunk(png, {"IDAT", idat});
    AppendChunk(png, {"IEND", {}});
    return png;
}

struct PNG16Case {
    const char* name;
    std::vector<unsigned char> bytes;
    Rgba decoded;  // premultiplied
};

class PNG16Test : public testing::TestWithParam<PNG16Case> {};

TEST_P(PNG16Test, SamplesKeepTheirCoding) {
    ImageIO::ImageRef image = ImageIO::DecodeImage(GetParam().bytes);
    ASSERT_TRUE(image);
    const uint8_t* p = image->Pixels();
    // Decoded pixels lie in memory as blue, green, red, alpha, so indices 2, 1, 0 restore the
    // order of Rgba.
    EXPECT_TRUE(vyrtest::Near(Rgba{p[2], p[1], p[0], p[3]}, GetParam().decoded, 2))
        << int(p[2]) << " " << int(p[1]) << " " << int(p[0]) << " " << int(p[3]);
}

// The colour type codes of the PNG header; they decide how many samples a pixel has: one, three
// and four.
constexpr uint8_t kGrey = 0, kRGB = 2, kRGBA = 6;
const PNGChunk kSRGBChunk{"sRGB", {0}};
const PNGChunk kLinearGammaChunk{"gAMA", {0, 0x01, 0x86, 0xA0}};  // 100000: gamma 1.0

// 0x8080 is 128 * 257, so it scales to 128 in eight bits. Full red under alpha 0x8080
// premultiplies to 128 as well. When the same grey is marked linear, its 0.502 has to be encoded
// for display: 0.502 to the power 1/2.2 is about 0.731, and 255 times that is 186.
INSTANTIATE_TEST_SUITE_P(
    Cases, PNG16Test,
    testing::Values(
        PNG16Case{"GreyWithoutColourChunksIsNotBrightened", PNG16(kGrey, {0x8080}),
                  Rgba{128, 128, 128, 255}},
        PNG16Case{"RGBWithoutColourChunks", PNG16(kRGB, {0x8080, 0x4040, 0xC0C0}),
                  Rgba{128, 64, 192, 255}},
        PNG16Case{"TranslucentRGBAWithoutColourChunks", PNG16(kRGBA, {0xFFFF, 0, 0, 0x8080}),
                  Rgba{128, 0, 0, 128}},
        PNG16Case{"GreyMarkedSRGB", PNG16(kGrey, {0x8080}, {kSRGBChunk}), Rgba{128, 128, 128, 255}},
        PNG16Case{"GreyMarkedLinearIsConverted", PNG16(kGrey, {0x8080}, {kLinearGammaChunk}),
                  Rgba{186, 186, 186, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HostileCase {
    const char* name;
    std::vector<unsigned char> bytes;
};

class HostileImageTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileImageTest, DecodesToNothing) {
    // Refusal is reported as a null image, not by an exception.
    EXPECT_EQ(ImageIO::DecodeImage(GetParam().bytes), nullptr);
}

// Each case breaks one thing. 20000 x 20000 claims 400 million pixels. 0x80000000 is the lowest
// 32-bit integer, whose negation does not fit in 32 bits, which matters because a negative BMP
// height means top-down rows. Writing 8 | 3 << 16 at offset 28 sets one plain field and half the
// next: 8 bits per pixel, and compression 3, bit fields, at offset 30. Mask 0x00FF00F0 has a gap
// between its bits, and 0x1F0000 lies wholly above bit 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileImageTest,
    testing::Values(
        HostileCase{"PNGWiderThanTheBound", PNGClaiming(ImageIO::kMaxImageSide + 1, 4)},
        HostileCase{"PNGWithTooManyPixels", PNGClaiming(20000, 20000)},
        HostileCase{"PNGLargerThanItsData", PNGClaiming(2000, 2000)},
        HostileCase{"JPEGWithTooManyPixels", JPEGClaiming(20000, 20000)},
        HostileCase{"JPEGLargerThanItsData", JPEGClaiming(3000, 3000)},
        HostileCase{"BMPHugeWidth", BMPWith(18, 1000000)},
        HostileCase{"BMPNegativeWidth", BMPWith(18, uint32_t(-4))},
        HostileCase{"BMPMinimumHeight", BMPWith(22, 0x80000000u)},
        HostileCase{"BMPPixelsPastTheEnd", BMPWith(10, 0xFFFFFFF0u)},
        HostileCase{"BMPCompressed", BMPWith(30, 1)},
        HostileCase{"BMPBitFieldsOnAPalette", BMPWith(28, 8 | 3u << 16)},
        HostileCase{"BMPMaskNotContiguous", MaskedBMP(32, {0x00FF00F0, 0x0000FF00, 0x000000FF, 0})},
        HostileCase{"BMPMaskBeyondThePixel",
                    MaskedBMP(24, {0xFF000000, 0x0000FF00, 0x000000FF, 0})},
        HostileCase{"BMPNoColourMasks", MaskedBMP(32, {0, 0, 0, 0xFF000000})},
        HostileCase{"BMP16BitMaskBeyondThePixel", MaskedBMP(16, {0x1F0000, 0x07E0, 0x001F, 0})},
        HostileCase{"BMPMasksPastTheEnd", WithU32(vyrtest::MakeBMP(1, 1, 32, Gradient), 30, 3)},
        HostileCase{"BMPV5HeaderHugeWidth",
                    WithU32(MaskedBMP(32, vyrtest::kBGRAMasks), 18, 1000000)},
        HostileCase{"BMPHeaderLargerThanTheFile",
                    WithU32(MaskedBMP(32, vyrtest::kBGRAMasks), 14, 0x7FFFFFFF)},
        HostileCase{"BMPHeaderOnly", {'B', 'M', 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageDecodingTest, BottomUpAndTopDownBMPsDecodeTheSame) {
    std::vector<unsigned char> bottomUp = vyrtest::MakeBMP(
        3, 2, 32, [](int, int y) { return y == 0 ? vyrtest::kRed : vyrtest::kBlue; });
    ImageIO::ImageRef image = ImageIO::DecodeImage(bottomUp);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels()[2], 255) << "row 0 of the image is the top, red";
    // RowBytes is the step from one row to the next, and blue is byte 0 of a pixel.
    EXPECT_EQ(image->Pixels()[image->RowBytes() + 0], 255) << "row 1 is blue";
}

TEST(ImageDecodingTest, ThirtyTwoBitBMPWithoutAlphaIsOpaque) {
    auto transparent = [](int, int) { return Rgba{10, 20, 30, 0}; };
    ImageIO::ImageRef image = ImageIO::DecodeImage(vyrtest::MakeBMP(2, 2, 32, transparent));
    ASSERT_TRUE(image);
    // The fourth byte is zero in every pixel and must be taken as unused, not as full
    // transparency. Red staying 10 shows that the colours were not multiplied by that zero either.
    EXPECT_EQ(image->Pixels()[3], 255);
    EXPECT_EQ(image->Pixels()[2], 10);
}

// What image tools write by default for 32-bit pictures (a V4 or V5 header
// with bit-field masks) and its neighbours must all decode, each channel
// read from where its mask says.
struct BMPCase {
    const char* name;
    vyrtest::BMPFormat format;
    // The colour before premultiplying; every pixel of the test image gets it.
    Rgba pixel;
    Rgba decoded;  // premultiplied
};

class BMPFormatTest : public testing::TestWithParam<BMPCase> {};

TEST_P(BMPFormatTest, DecodesEveryChannel) {
    const BMPCase& c = GetParam();
    ImageIO::ImageRef image =
        ImageIO::DecodeImage(vyrtest::MakeBMP(3, 2, c.format, [&](int, int) { return c.pixel; }));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 3);
    ASSERT_EQ(image->Height(), 2);
    // Picks the last pixel, x = 2 in the second row, at 2 * 4 = 8 bytes into it. A wrong row
    // length or pixel step in the decoder would therefore show up too, not just a wrong channel.
    const uint8_t* p = image->Pixels() + image->RowBytes() + 8;
    EXPECT_TRUE(vyrtest::Near(Rgba{p[2], p[1], p[0], p[3]}, c.decoded, 3))
        << int(p[2]) << " " << int(p[1]) << " " << int(p[0]) << " " << int(p[3]);
}

constexpr Rgba kOpaque{200, 100, 50, 255};
constexpr Rgba kTranslucent{200, 100, 50, 128};
// Each colour of kTranslucent times 128 / 255: 200 gives 100, 100 gives 50 and 50 gives 25.
constexpr Rgba kTranslucentPremultiplied{100, 50, 25, 128};
constexpr std::array<uint32_t, 4> kNoAlphaMask = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
constexpr std::array<uint32_t, 4> kRGB565Masks = {0xF800, 0x07E0, 0x001F, 0};

// A translucent pixel stored without an alpha mask must come back opaque with its colours
// untouched. ARGB4444 keeps only 16 levels, 17 apart: alpha 128 becomes 8 * 17 = 136 and red 200
// becomes 12 * 17 = 204, so premultiplied red is 204 * 136 / 255, about 109. Green goes to 102 and
// then 54, blue to 51 and then 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, BMPFormatTest,
    testing::Values(
        BMPCase{"V5HeaderWithMasksAndAlpha",
                {32, 124, vyrtest::kBGRAMasks},
                kTranslucent,
                kTranslucentPremultiplied},
        BMPCase{"V4HeaderWithMasksInRGBAOrder",
                {32, 108, std::array<uint32_t, 4>{0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}},
                kTranslucent,
                kTranslucentPremultiplied},
        BMPCase{"V5HeaderWithoutMasks", {32, 124, std::nullopt}, kOpaque, kOpaque},
        BMPCase{"V5HeaderWithoutAlphaMaskIsOpaque", {32, 124, kNoAlphaMask}, kTranslucent, kOpaque},
        BMPCase{"InfoHeaderWithMasksAfterIt", {32, 40, kNoAlphaMask}, kOpaque, kOpaque},
        BMPCase{"InfoHeaderWithAlphaMasksAfterIt",
                {32, 40, vyrtest::kBGRAMasks},
                kTranslucent,
                kTranslucentPremultiplied},
        BMPCase{"V5Header24Bit", {24, 124, std::nullopt}, kOpaque, kOpaque},
        BMPCase{"V5Header24BitWithMasks",
                {24, 124, std::array<uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0}},
                kOpaque,
                kOpaque},
        BMPCase{"TenBitChannels",
                {32, 124, std::array<uint32_t, 4>{0x3FF00000, 0x000FFC00, 0x000003FF, 0}},
                kOpaque,
                kOpaque},
        BMPCase{"FiveBitChannels",
                {32, 124, std::array<uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}},
                kOpaque,
                kOpaque},
        // 16-bit pixels: RGB555 without masks, whatever the header, and
        // wherever masks say with them (RGB565 most often).
        BMPCase{"SixteenBitWithoutMasksIsRGB555", {16, 40, std::nullopt}, kOpaque, kOpaque},
        BMPCase{"SixteenBitV5HeaderWithoutMasks", {16, 124, std::nullopt}, kOpaque, kOpaque},
        BMPCase{"SixteenBitRGB565MasksAfterTheHeader", {16, 40, kRGB565Masks}, kOpaque, kOpaque},
        BMPCase{"SixteenBitRGB555Masks",
                {16, 40, std::array<uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}},
                kOpaque,
                kOpaque},
        BMPCase{"SixteenBitV4HeaderRGB565", {16, 108, kRGB565Masks}, kOpaque, kOpaque},
        BMPCase{"SixteenBitV5HeaderRGB565", {16, 124, kRGB565Masks}, kOpaque, kOpaque},
        BMPCase{"SixteenBitV5HeaderARGB4444",
                {16, 124, std::array<uint32_t, 4>{0x0F00, 0x00F0, 0x000F, 0xF000}},
                kTranslucent,
                Rgba{109, 54, 27, 136}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random damage to valid files must never crash, hang or read out of bounds
// (the sanitizer builds run this too).
TEST(ImageDecodingTest, DamagedFilesNeverCrash) {
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::vector<unsigned char>> valid = {
        vyrtest::MakePNG(24, 24, Gradient), vyrtest::MakeJPEG(24, 24, Gradient),
        vyrtest::MakeBMP(24, 24, 24, Gradient), MaskedBMP(32, vyrtest::kBGRAMasks),
        vyrtest::MakeBMP(24, 24, 16, Gradient)};
    for (const auto& original : valid) {
        for (int round = 0; round < 300; ++round) {
            std::vector<unsigned char> damaged = original;
            const int flips = 1 + int(random() % 8);
            // One to eight bytes are overwritten. A position may be drawn twice, or a byte get the
            // value it had, so the damage can be smaller than flips.
            for (int i = 0; i < flips; ++i) damaged[random() % damaged.size()] = uint8_t(random());
            // Every third round also cuts the file to a strictly shorter length, which may be
            // zero.
            if (round % 3 == 0) damaged.resize(random() % damaged.size());
            ImageIO::ImageRef image = ImageIO::DecodeImage(damaged);
            // Some damage leaves a file that still decodes, so a null image is not demanded, only
            // a size within the bounds.
            if (image) {
                EXPECT_TRUE(ImageIO::ImageSizeAllowed(image->Width(), image->Height()));
            }
        }
    }
}

}  // namespace
