/*
 * Both overloads meet in the one taking bytes, which turns away anything that does not look like
 * PNG before decoding and copies the decoded image into a new frame.
 */
#include "platform/framewick/png_decompression.h"

#include <cstring>

#include "platform/imageio/decoders.h"

namespace FW {
namespace {

QM::VideoFrameRef FrameOf(const ImageIO::ImageRef& image) {
    // A null image passes through as null, so callers need no check between decoding and copying.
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

}  // namespace FW
