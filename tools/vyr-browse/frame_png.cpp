/*
 * Turns a frame into a tightly packed RGBA buffer and hands that to libpng's simplified write API.
 * WriteFramePNG checks the size and the pixel pointer before it calls StraightRGBA, which checks
 * neither.
 */
#include "tools/vyr-browse/frame_png.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace vyrbrowse {
namespace {

// Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. A channel above its alpha would pass 255 and is capped. Alpha must not be 0.
uint8_t Unpremultiplied(uint8_t channel, uint8_t alpha) {
    return uint8_t(std::min(255u, (unsigned(channel) * 255u + alpha / 2u) / alpha));
}

}  // namespace

std::vector<uint8_t> StraightRGBA(const QM::IVideoFrame& frame) {
    const int32_t width = frame.GetWidth();
    const int32_t height = frame.GetHeight();
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* bgra = frame.GetPixels() + size_t(y) * size_t(frame.GetRowBytes());
        uint8_t* out = rgba.data() + size_t(y) * size_t(width) * 4;
        for (int32_t x = 0; x < width; ++x, bgra += 4, out += 4) {
            const uint8_t alpha = bgra[3];
            // Skipping leaves the zeros the vector was made with, and keeps a zero alpha out of
            // the division.
            if (alpha == 0) continue;
            out[0] = Unpremultiplied(bgra[2], alpha);
            out[1] = Unpremultiplied(bgra[1], alpha);
            out[2] = Unpremultiplied(bgra[0], alpha);
            out[3] = alpha;
        }
    }
    return rgba;
}

bool WriteFramePNG(const QM::IVideoFrame& frame, const std::string& path, std::string& error) {
    if (frame.GetWidth() <= 0 || frame.GetHeight() <= 0 || !frame.GetPixels()) {
        error = "the frame holds no pixels";
        return false;
    }
    std::vector<uint8_t> rgba = StraightRGBA(frame);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(frame.GetWidth());
    png.height = png_uint_32(frame.GetHeight());
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows follow each other without padding.
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace vyrbrowse
