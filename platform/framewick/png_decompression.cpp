#include "platform/framewick/png_decompression.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/imageio/decoders.h"

namespace FW {
namespace {

QM::VideoFrameRef FrameOf(const ImageIO::ImageRef& image) {
    if (!image) return nullptr;
    QM::VideoFrameRef frame = QM::CreateVideoFrame(image->Width(), image->Height());
    if (!frame) return nullptr;
    // Both are top-down with the same tight stride.
    std::memcpy(frame->GetMutablePixels(), image->Pixels(),
                size_t(image->RowBytes()) * size_t(image->Height()));
    return frame;
}

}  // namespace

QM::VideoFrameRef DecompressPNG(std::span<const uint8_t> bytes) {
    if (!ImageIO::LooksLikePNG(bytes)) return nullptr;
    return FrameOf(ImageIO::DecodePNG(bytes));
}

QM::VideoFrameRef DecompressPNG(const UTF16String& path) {
    if (path.empty()) return nullptr;
    return DecompressPNG(ImageIO::ReadImageFile(oxucore::string::UTF16to8(path)));
}

bool CompressPNG(const QM::VideoFrameRef& frame, const std::string& path) {
    if (!frame) return false;
    const int32_t width = frame->GetWidth(), height = frame->GetHeight();
    std::vector<uint8_t> straight(frame->GetPixels(),
                                  frame->GetPixels() + size_t(frame->GetRowBytes()) * height);
    for (size_t i = 0; i < straight.size(); i += 4) {
        const unsigned alpha = straight[i + 3];
        for (int c = 0; c < 3 && alpha != 0xFF; ++c)
            straight[i + c] = alpha ? uint8_t((straight[i + c] * 255u + alpha / 2) / alpha) : 0;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = uint32_t(width);
    png.height = uint32_t(height);
    png.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&png, path.c_str(), 0, straight.data(), frame->GetRowBytes(),
                                   nullptr) != 0;
}

}  // namespace FW
