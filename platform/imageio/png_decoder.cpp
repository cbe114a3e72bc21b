#include <png.h>

#include <cstring>

#include "platform/imageio/decoders.h"

namespace ImageIO {

bool LooksLikePNG(std::span<const uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool ReadPNGSize(std::span<const uint8_t> bytes, int64_t& width, int64_t& height) {
    if (!LooksLikePNG(bytes)) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    width = png.width;
    height = png.height;
    png_image_free(&png);
    return true;
}

// libpng's simplified reader keeps its error handling to itself and allocates
// nothing but the image we hand it, which is sized after the bounds check.
ImageRef DecodePNG(std::span<const uint8_t> bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return nullptr;
    std::shared_ptr<Image> image = Image::Create(png.width, png.height);
    if (!image) {
        png_image_free(&png);
        return nullptr;
    }
    png.format = PNG_FORMAT_BGRA;
    // A 16-bit file that says nothing of its coding holds sRGB-coded samples,
    // as every other reader takes them; libpng would take them as linear and
    // brighten them. Files with a gAMA or sRGB chunk keep what they say.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&png, nullptr, image->Pixels(), image->RowBytes(), nullptr)) {
        png_image_free(&png);
        return nullptr;
    }
    for (int32_t y = 0; y < image->Height(); ++y) PremultiplyRow(image->Row(y), image->Width());
    return image;
}

}  // namespace ImageIO
