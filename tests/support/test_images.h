#pragma once
// Pictures made in the test: encoded PNG, JPEG and BMP files from a pixel
// function, and a reader for the pixels of a pixel buffer.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framewick/kpix.h"

namespace vyrtest {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

// The colour of the pixel at column x, row y counted from the top.
using PixelFunction = std::function<Rgba(int x, int y)>;

// Top half red, bottom half blue: shows orientation at a glance.
Rgba TopRedBottomBlue(int height, int y);

std::vector<unsigned char> MakePNG(int width, int height, const PixelFunction& pixel);
std::vector<unsigned char> MakeJPEG(int width, int height, const PixelFunction& pixel);
// Uncompressed, 24 or 32 bits per pixel, rows bottom-up as most files have them.
std::vector<unsigned char> MakeBMP(int width, int height, int bits, const PixelFunction& pixel);

// A BMP of 16, 24 or 32 bits per pixel with any info header size (40, or the 108
// and 124 of the V4 and V5 headers that image tools write by default) and,
// when masks are given, bit fields (red, green, blue, alpha) that say where
// each channel lies in a pixel: inside the header from 52 bytes on, else
// right after it. Without masks pixels are blue, green, red (, alpha) bytes,
// and 16-bit pixels RGB555.
struct BMPFormat {
    int bits = 32;
    uint32_t headerSize = 124;
    std::optional<std::array<uint32_t, 4>> masks;
};
inline constexpr std::array<uint32_t, 4> kBGRAMasks = {0x00FF0000, 0x0000FF00, 0x000000FF,
                                                       0xFF000000};
std::vector<unsigned char> MakeBMP(int width, int height, const BMPFormat& format,
                                   const PixelFunction& pixel);

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

// The premultiplied pixel of a buffer at column x, row y counted from the
// picture's top (the buffer's last row), as stored (blue, green, red, alpha
// in memory), handed back as r, g, b, a.
Rgba PixelAt(KpixHandle pix, int x, int y);
int WidthOf(KpixHandle pix);
int HeightOf(KpixHandle pix);

// Owns a pixel buffer a routine answered, and frees it.
struct KpixDisposer {
    void operator()(Kpix** pix) const { kpixDispose(pix); }
};
using KpixBuffer = std::unique_ptr<Kpix*, KpixDisposer>;

// Fails the running test when pixel buffers made while it lived are still
// live when it goes: a fixture member, so it checks after TearDown.
class KpixLeakCheck {
  public:
    KpixLeakCheck();
    ~KpixLeakCheck();
    KpixLeakCheck(const KpixLeakCheck&) = delete;
    KpixLeakCheck& operator=(const KpixLeakCheck&) = delete;

  private:
    size_t live_;
};

// Whether two buffers (neither null) have the same size and bytes.
bool SamePixels(KpixHandle a, KpixHandle b);

// Whether two colours differ by at most `tolerance` in every channel.
bool Near(const Rgba& a, const Rgba& b, int tolerance = 2);

}  // namespace vyrtest
