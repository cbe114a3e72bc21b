/*
 * Checks the drawn pixels of thumbnails made from encoded pictures, given either as bytes or as a
 * UTF-16 file path. Test pictures are built in memory, mostly red above blue so that a flip shows,
 * then passed to RenderThumbnail and sampled at chosen points. The format tests repeat the same
 * checks for several encoders, and the rest cover scaling, premultiplied alpha and input that must
 * give null. Samples of drawn areas allow a tolerance, while empty areas must be exactly clear.
 */
#include "framework/thumbnail_rendering.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "framework/thumbnail_geometry.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using vyrtest::kBlue;
using vyrtest::kClear;
using vyrtest::kRed;
using vyrtest::Near;
using vyrtest::PixelAt;
using vyrtest::Rgba;

using Buffer = vyrtest::KpixBuffer;

// Every test must give back every buffer it was handed.
class ThumbnailRenderingTest : public testing::Test {
  private:
    // Destroyed after the locals of the test body, when the Buffer objects there have already let
    // go of their handles.
    vyrtest::KpixLeakCheck leaks_;
};

using Encoder = std::vector<unsigned char> (*)(int, int, const vyrtest::PixelFunction&);

// Encoder is a plain function pointer, so an encoder that needs further settings gets a wrapper
// that fixes them, as the two BMP functions below do.
struct FormatCase {
    const char* name;
    Encoder encode;
};

// Fixes the depth at 24 bits, because MakeBMP takes one argument more than Encoder allows.
std::vector<unsigned char> MakeBMP24(int w, int h, const vyrtest::PixelFunction& p) {
    return vyrtest::MakeBMP(w, h, 24, p);
}

// What image tools write for a 32-bit picture by default.
std::vector<unsigned char> MakeBMP32V5WithMasks(int w, int h, const vyrtest::PixelFunction& p) {
    // Uses 32 bits per pixel, the 124-byte V5 header and explicit channel masks, so the decoder
    // has to take the channel order from the file.
    return vyrtest::MakeBMP(w, h, vyrtest::BMPFormat{32, 124, vyrtest::kBGRAMasks}, p);
}

class ThumbnailFormatTest : public ThumbnailRenderingTest,
                            public testing::WithParamInterface<FormatCase> {
  protected:
    // Passes on the picture's own height, so the colour change lies at its middle whatever size a
    // test asks for.
    std::vector<unsigned char> TopRedBottomBlue(int w, int h) {
        return GetParam().encode(w, h, [h](int, int y) { return vyrtest::TopRedBottomBlue(h, y); });
    }
};

// 200 x 100 into 64 x 64 is scaled by 0.32 to 64 x 32, so the colours change near row 16 and rows
// 32 to 63 stay empty. Rows 4 and 27 lie clear of that change, where scaling and JPEG loss blur
// the colours.
TEST_P(ThumbnailFormatTest, WidePictureFillsTheTopHalfUpright) {
    Buffer pix(Vyr::RenderThumbnail(TopRedBottomBlue(200, 100), 64, 64));
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 64);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 64);
    EXPECT_TRUE(Near(PixelAt(pix.get(), 32, 4), kRed, 8));
    EXPECT_TRUE(Near(PixelAt(pix.get(), 32, 27), kBlue, 8));
    EXPECT_TRUE(Near(PixelAt(pix.get(), 0, 10), kRed, 8)) << "the picture spans the width";
    EXPECT_EQ(PixelAt(pix.get(), 32, 40), kClear) << "the empty band lies along the bottom";
    EXPECT_EQ(PixelAt(pix.get(), 63, 63), kClear);
}

// 100 x 200 becomes 32 x 64 and covers columns 16 to 47. Columns 17 and 46 are just inside the
// picture, and 8 and 55 lie in the empty bands on either side.
TEST_P(ThumbnailFormatTest, TallPictureIsCentredHorizontally) {
    Buffer pix(Vyr::RenderThumbnail(TopRedBottomBlue(100, 200), 64, 64));
    ASSERT_TRUE(pix);
    EXPECT_EQ(PixelAt(pix.get(), 8, 32), kClear);
    EXPECT_EQ(PixelAt(pix.get(), 55, 32), kClear);
    EXPECT_TRUE(Near(PixelAt(pix.get(), 17, 4), kRed, 8));
    EXPECT_TRUE(Near(PixelAt(pix.get(), 46, 60), kBlue, 8));
}

TEST_P(ThumbnailFormatTest, ZeroSizeKeepsThePictureUnscaled) {
    Buffer pix(Vyr::RenderThumbnail(TopRedBottomBlue(6, 4), 0, 0));
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 6);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 4);
    // Checks whole rows, because a wrong row length would shift the pixels sideways. In the 24-bit
    // BMP, for instance, 6 pixels take 18 bytes but each row is padded to 20.
    for (int x = 0; x < 6; ++x) {
        EXPECT_TRUE(Near(PixelAt(pix.get(), x, 0), kRed, 8)) << x;
        EXPECT_TRUE(Near(PixelAt(pix.get(), x, 3), kBlue, 8)) << x;
    }
}

// Half the bytes still include an intact start of the file, so the failure comes after the format
// has been recognised. A partly decoded picture must not be returned.
TEST_P(ThumbnailFormatTest, TruncatedFileGivesNull) {
    std::vector<unsigned char> bytes = TopRedBottomBlue(64, 64);
    bytes.resize(bytes.size() / 2);
    EXPECT_EQ(Vyr::RenderThumbnail(bytes, 32, 32), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, ThumbnailFormatTest,
                         testing::Values(FormatCase{"PNG", vyrtest::MakePNG},
                                         FormatCase{"JPEG", vyrtest::MakeJPEG},
                                         FormatCase{"BMP", MakeBMP24},
                                         FormatCase{"BMP32V5WithMasks", MakeBMP32V5WithMasks}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbnailRenderingTest, LargeJPEGDecodedReducedKeepsTheExactGeometry) {
    // 1024 x 512 into 64 x 64 is decoded at 1/8; the fit must still follow
    // the file's own size: 64 x 32 hanging from the top.
    Buffer pix(Vyr::RenderThumbnail(
        vyrtest::MakeJPEG(1024, 512, [](int, int y) { return vyrtest::TopRedBottomBlue(512, y); }),
        64, 64));
    ASSERT_TRUE(pix);
    EXPECT_TRUE(Near(PixelAt(pix.get(), 32, 0), kRed, 8));
    // Row 31 is the last one drawn and row 32 the first empty one, so a fit that is wrong by a
    // single row fails here.
    EXPECT_TRUE(Near(PixelAt(pix.get(), 32, 31), kBlue, 8));
    EXPECT_EQ(PixelAt(pix.get(), 32, 32), kClear);
    EXPECT_TRUE(Near(PixelAt(pix.get(), 63, 10), kRed, 8));
}

TEST_F(ThumbnailRenderingTest, EveryFittedSideIsDrawnInFull) {
    using Point = std::pair<int, int>;
    // Points in red must be covered by the picture, and points in clear must be left empty. The
    // name goes into the failure messages, as all cases run inside one test.
    struct Case {
        const char* name;
        int width, height;
        std::vector<Point> red, clear;
    };
    // 6 x 800 would come out 0.48 pixels wide and is drawn one column wide at x = 31, so its
    // neighbours 30 and 32 must be empty. 800 x 6 likewise keeps one row, at the top.
    const Case cases[] = {
        {"ThinPictureIsNotBlank", 6, 800, {{31, 0}, {31, 32}, {31, 63}}, {{30, 32}, {32, 32}}},
        {"FlatPictureIsNotBlank", 800, 6, {{0, 0}, {32, 0}, {63, 0}}, {{32, 1}}},
        {"OnePixelPictureCoversEveryRow", 1, 1, {{0, 0}, {63, 0}, {0, 63}, {63, 63}}, {}},
    };
    for (const Case& c : cases) {
        Buffer pix(Vyr::RenderThumbnail(
            vyrtest::MakePNG(c.width, c.height, [](int, int) { return kRed; }), 64, 64));
        ASSERT_TRUE(pix) << c.name;
        for (auto [x, y] : c.red) EXPECT_TRUE(Near(PixelAt(pix.get(), x, y), kRed, 8)) << c.name;
        for (auto [x, y] : c.clear) EXPECT_EQ(PixelAt(pix.get(), x, y), kClear) << c.name;
    }
}

// Red 255 at alpha 128 is stored as 255 * 128 / 255 = 128. The picture is drawn unscaled, so no
// blending with neighbours changes the value.
TEST_F(ThumbnailRenderingTest, TranslucentPixelsArePremultiplied) {
    const Rgba halfRed{255, 0, 0, 128};
    Buffer pix(
        Vyr::RenderThumbnail(vyrtest::MakePNG(4, 4, [&](int, int) { return halfRed; }), 0, 0));
    ASSERT_TRUE(pix);
    EXPECT_TRUE(Near(PixelAt(pix.get(), 1, 1), Rgba{128, 0, 0, 128}, 1));
}

TEST_F(ThumbnailRenderingTest, ScalingAveragesRatherThanPicksPixels) {
    // Alternating black and white columns halved must give grey, not stripes.
    auto stripes = [](int x, int) { return x % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255}; };
    // Going from 64 to 16 makes each result pixel cover four columns, two black and two white,
    // with an average of 127.5. Picking single pixels would give pure black or pure white.
    Buffer pix(Vyr::RenderThumbnail(vyrtest::MakePNG(64, 64, stripes), 16, 16));
    ASSERT_TRUE(pix);
    // Leaves out two columns at each side, where a filter has fewer neighbours to average.
    for (int x = 2; x < 14; ++x)
        EXPECT_TRUE(Near(PixelAt(pix.get(), x, 8), {128, 128, 128, 255}, 24)) << x;
}

TEST_F(ThumbnailRenderingTest, ReadsAFileByItsUTF16Path) {
    vyrtest::TempDir dir;
    // The two escapes are the UTF-8 form of U+00E9. Together with the space they show that the
    // name survives the conversion to UTF-16 and the opening of the file.
    const std::string path = dir / "bild \xC3\xA9.png";
    vyrtest::WriteBytes(
        path, vyrtest::MakePNG(8, 8, [](int, int y) { return vyrtest::TopRedBottomBlue(8, y); }));
    Buffer pix(Vyr::RenderThumbnail(oxucore::string::UTF8to16(path), 8, 8));
    ASSERT_TRUE(pix);
    EXPECT_TRUE(Near(PixelAt(pix.get(), 4, 0), kRed, 4));
}

// Holds either unusable bytes with a good size or a good picture with an unusable size, so each
// row has one reason to fail.
struct NullCase {
    const char* name;
    std::vector<unsigned char> bytes;
    int width, height;
};

class ThumbnailNullTest : public ThumbnailRenderingTest,
                          public testing::WithParamInterface<NullCase> {};

TEST_P(ThumbnailNullTest, GivesNull) {
    EXPECT_EQ(Vyr::RenderThumbnail(GetParam().bytes, GetParam().width, GetParam().height), nullptr);
}

// A picture that decodes without trouble, so in the rows that use it the requested size alone must
// cause the null.
std::vector<unsigned char> SmallPNG() {
    return vyrtest::MakePNG(4, 4, [](int, int) { return kRed; });
}

// SignatureOnly holds the eight bytes that open a PNG file and nothing more, so the format is
// recognised but there is no header to read a size from.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbnailNullTest,
    testing::Values(NullCase{"EmptyBytes", {}, 32, 32},
                    NullCase{"NotAPicture", {'h', 'e', 'l', 'l', 'o'}, 32, 32},
                    NullCase{
                        "SignatureOnly", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, 32, 32},
                    NullCase{"NegativeWidth", SmallPNG(), -32, 32},
                    NullCase{"NegativeHeight", SmallPNG(), 32, -1},
                    NullCase{"SizeAboveBound", SmallPNG(), 32, Vyr::kMaxThumbnailSide + 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbnailRenderingTest, MissingOrEmptyPathGivesNull) {
    vyrtest::TempDir dir;
    // The type is spelled out to select the overload that takes a path, since empty braces would
    // fit the byte vector as well.
    EXPECT_EQ(Vyr::RenderThumbnail(UTF16String(), 32, 32), nullptr);
    EXPECT_EQ(Vyr::RenderThumbnail(oxucore::string::UTF8to16(dir / "none.png"), 32, 32), nullptr);
    EXPECT_EQ(Vyr::RenderThumbnail(oxucore::string::UTF8to16(dir.path()), 32, 32), nullptr)
        << "a folder is not a picture";
    EXPECT_EQ(Vyr::RenderThumbnail(oxucore::string::UTF8to16(dir.WriteFile("notes.png", "hello")),
                                   32, 32),
              nullptr)
        << "a text file is not a picture, whatever its name";
}

}  // namespace
