/*
 * Decodes in libpng's two steps, header then pixels, and answers an empty result if either fails.
 */
#include "tests/support/png_reader.h"

#include <png.h>

#include <cstring>

namespace vyrtest {

DecodedPNG ReadPNGFile(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    DecodedPNG decoded;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return decoded;
    png.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format set above: RGBA takes 4 bytes a pixel, so 2 x 3 needs
    // 24.
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr))
        decoded = {png.width, png.height, std::move(rgba)};
    png_image_free(&png);
    return decoded;
}

}  // namespace vyrtest
