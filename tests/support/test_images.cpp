/*
 * Encodes pictures from a per-pixel callback and reads pixel buffers back for comparison. The
 * encoders ask the callback for rows from the top, and the BMP writer and PixelAt do the flip to
 * bottom-up storage, so coordinates mean the same on both sides. PNG and JPEG go through libpng
 * and libjpeg, while BMP files are put together byte by byte so that header size and channel masks
 * can be chosen.
 */
#include "tests/support/test_images.h"

#include <gtest/gtest.h>
#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>

namespace vyrtest {

Rgba TopRedBottomBlue(int height, int y) {
    // With an odd height the extra row is blue: of 3 rows, 1 is red and 2 are blue.
    return y < height / 2 ? kRed : kBlue;
}

std::vector<unsigned char> MakePNG(int width, int height, const PixelFunction& pixel) {
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixel(x, y);
            unsigned char* out = &rgba[(size_t(y) * width + x) * 4];
            out[0] = p.r, out[1] = p.g, out[2] = p.b, out[3] = p.a;
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A null buffer makes libpng report the size needed; the second call then writes the data. The
    // row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("png size");
    std::vector<unsigned char> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("png write");
    bytes.resize(size);
    return bytes;
}

std::vector<unsigned char> MakeJPEG(int width, int height, const PixelFunction& pixel) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The handler must be in place before jpeg_create_compress. The standard one ends the process
    // on a fatal error, so no failure comes back to the caller.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixel(x, y);
            row[x * 3] = p.r, row[x * 3 + 1] = p.g, row[x * 3 + 2] = p.b;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated this buffer and jpeg_destroy_compress does not release it, so it is
    // copied here and then freed by hand.
    std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

namespace {

void PutU32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
void PutU16(std::vector<unsigned char>& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8);
}

}  // namespace

std::vector<unsigned char> MakeBMP(int width, int height, int bits, const PixelFunction& pixel) {
    return MakeBMP(width, height, BMPFormat{bits, 40, std::nullopt}, pixel);
}

namespace {

// The 8-bit channel value scaled into the bits of its mask.
uint32_t Packed(uint8_t channel, uint32_t mask) {
    // A channel without a mask adds nothing, and the loop below would find no set bit to stop at.
    if (mask == 0) return 0;
    unsigned shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // The largest value the field holds, for a mask of adjoining bits. With 0x7C00, shift is 10
    // and most is 31, so channel 128 gives (128 * 31 + 127) / 255 = 16, stored as 0x4000.
    const uint64_t most = uint64_t(mask >> shift);
    return uint32_t((channel * most + 127) / 255) << shift;
}

}  // namespace

std::vector<unsigned char> MakeBMP(int width, int height, const BMPFormat& format,
                                   const PixelFunction& pixel) {
    const int bits = format.bits;
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and get a stride
    // of 12.
    const size_t stride = (size_t(width) * bits + 31) / 32 * 4;
    const bool alphaMask = format.masks && (*format.masks)[3] != 0;
    // Headers of 52 bytes or more hold the masks themselves. A 40-byte header with an alpha mask
    // is followed by 16 bytes of masks, which puts the pixels at 14 + 40 + 16 = 70.
    const size_t masksAfterHeader =
        format.masks && format.headerSize < 52 ? (alphaMask ? 16 : 12) : 0;
    const size_t offset = 14 + format.headerSize + masksAfterHeader;
    // Zero-filled, so header fields not written below and the row padding stay 0.
    std::vector<unsigned char> b(offset + stride * height);
    b[0] = 'B', b[1] = 'M';
    PutU32(b, 2, uint32_t(b.size()));
    PutU32(b, 10, uint32_t(offset));
    PutU32(b, 14, format.headerSize);
    PutU32(b, 18, uint32_t(width));
    PutU32(b, 22, uint32_t(height));
    PutU16(b, 26, 1);
    PutU16(b, 28, uint16_t(bits));
    if (format.masks) {
        PutU32(b, 30, masksAfterHeader == 16 ? 6 : 3);
        // Masks inside a larger header start 40 bytes into it, the same place where those after a
        // 40-byte header begin: byte 54.
        const size_t at = 14 + (format.headerSize >= 52 ? 40 : format.headerSize);
        const size_t count = format.headerSize >= 56 || masksAfterHeader == 16 ? 4 : 3;
        for (size_t i = 0; i < count; ++i) PutU32(b, at + 4 * i, (*format.masks)[i]);
    }
    // 16-bit pixels without masks are RGB555.
    const auto packing = format.masks || bits != 16
                             ? format.masks
                             : std::optional<std::array<uint32_t, 4>>(
                                   std::array<uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0});
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &b[offset + stride * (height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            const Rgba p = pixel(x, y);
            unsigned char* out = row + x * (bits / 8);
            if (packing) {
                const auto& m = *packing;
                const uint32_t v =
                    Packed(p.r, m[0]) | Packed(p.g, m[1]) | Packed(p.b, m[2]) | Packed(p.a, m[3]);
                for (int i = 0; i < bits / 8; ++i) out[i] = uint8_t(v >> (8 * i));
            } else {
                // Reached with 24 or 32 bits, since 16-bit pixels have a packing with or without
                // masks.
                out[0] = p.b, out[1] = p.g, out[2] = p.r;
                if (bits == 32) out[3] = p.a;
            }
        }
    }
    return b;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int WidthOf(KpixHandle pix) {
    const KpixRect r = kpixGetBounds(pix);
    return r.right - r.left;
}

int HeightOf(KpixHandle pix) {
    const KpixRect r = kpixGetBounds(pix);
    return r.bottom - r.top;
}

Rgba PixelAt(KpixHandle pix, int x, int y) {
    kpixLockPixels(pix);
    const auto* base = static_cast<const unsigned char*>(kpixGetPixels(pix));
    // The bottom row comes first in memory, with 4 bytes per pixel. The result is copied before
    // the unlock, after which the pointer is not used.
    const unsigned char* p = base + ptrdiff_t(HeightOf(pix) - 1 - y) * kpixGetRowbytes(pix) + x * 4;
    const Rgba result{p[2], p[1], p[0], p[3]};
    kpixUnlockPixels(pix);
    return result;
}

KpixLeakCheck::KpixLeakCheck() : live_(FW::LiveKpixCount()) {}

KpixLeakCheck::~KpixLeakCheck() {
    // The counts must be equal, so freeing a buffer that was live before this object was made
    // fails the test too.
    EXPECT_EQ(FW::LiveKpixCount(), live_) << "pixel buffers leaked";
}

bool SamePixels(KpixHandle a, KpixHandle b) {
    if (!a || !b || WidthOf(a) != WidthOf(b) || HeightOf(a) != HeightOf(b)) return false;
    kpixLockPixels(a);
    kpixLockPixels(b);
    // Compares whole rows as stored, so any bytes beyond the visible pixels count as well.
    const bool same = std::memcmp(kpixGetPixels(a), kpixGetPixels(b),
                                  size_t(kpixGetRowbytes(a)) * size_t(HeightOf(a))) == 0;
    kpixUnlockPixels(b);
    kpixUnlockPixels(a);
    return same;
}

bool Near(const Rgba& a, const Rgba& b, int tolerance) {
    // The uint8_t operands are promoted to int, so a difference can go negative before abs.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace vyrtest
