/*
 * Provides the pixel storage, size limits and file reading that the format decoders share, and
 * picks the decoder. DecodeImageFile reads a whole file into memory, and DecodeImage hands the
 * bytes to the first format whose signature matches. Failures travel as an empty vector or a null
 * image.
 */
#include "platform/imageio/image.h"

#include <filesystem>
#include <fstream>
#include <new>

#include "platform/imageio/decoders.h"

namespace ImageIO {

bool ImageSizeAllowed(int64_t width, int64_t height) {
    // The sides are checked first, which keeps the product far from overflow. 10000 x 10000 passes
    // the side test but fails on its 100,000,000 pixels.
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

Image::Image(int32_t width, int32_t height)
    : width_(width),
      height_(height),
      sourceWidth_(width),
      sourceHeight_(height),
      pixels_(size_t(width) * 4 * size_t(height)) {}

std::shared_ptr<Image> Image::Create(int64_t width, int64_t height) {
    // Once this passes, both sides fit the int32_t casts below.
    if (!ImageSizeAllowed(width, height)) return nullptr;
    try {
        return std::shared_ptr<Image>(new Image(int32_t(width), int32_t(height)));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void PremultiplyRow(uint8_t* bgra, int32_t width) {
    for (int32_t x = 0; x < width; ++x, bgra += 4) {
        const unsigned alpha = bgra[3];
        if (alpha == 0xFF) continue;
        for (int c = 0; c < 3; ++c) {
            // Divides by 255 with rounding, using shifts only: colour 200 at alpha 128 gives t =
            // 25728 and a result of 100.
            const unsigned t = bgra[c] * alpha + 0x80;
            bgra[c] = uint8_t((t + (t >> 8)) >> 8);
        }
    }
}

ImageRef DecodeImage(std::span<const uint8_t> bytes, DecodeSize size) {
    if (LooksLikePNG(bytes)) return DecodePNG(bytes);
    if (LooksLikeJPEG(bytes)) return DecodeJPEG(bytes, size);
    if (LooksLikeBMP(bytes)) return DecodeBMP(bytes);
    return nullptr;
}

std::vector<uint8_t> ReadImageFile(const std::string& path) {
    // Opening a FIFO or a device would block or never end: regular files only.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    // The file was opened at its end, so this position is its size; a failure gives -1, which the
    // next test rejects.
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxImageFileBytes) return {};
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        return {};
    }
    file.seekg(0);
    // A file that shrank since it was measured gives no bytes, not a partly filled buffer.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

ImageRef DecodeImageFile(const std::string& path, DecodeSize size) {
    return DecodeImage(ReadImageFile(path), size);
}

}  // namespace ImageIO
