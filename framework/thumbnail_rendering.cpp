#include "framework/thumbnail_rendering.h"

#include "framework/thumbnail_geometry.h"
#include "platform/coregraphics/bitmap_context.h"

namespace Vyr {
namespace {

// A picture drawn into at most width x height pixels needs no more than that
// decoded; a side of 0 (the picture's own size) needs it whole.
ImageIO::DecodeSize DecodeSizeFor(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return {width, height};
}

}  // namespace

KpixHandle RenderThumbnail(const std::vector<unsigned char>& bytes, int width, int height) {
    if (bytes.empty()) return nullptr;
    return RenderImageThumbnail(ImageIO::DecodeImage(bytes, DecodeSizeFor(width, height)), width,
                                height);
}

KpixHandle RenderThumbnail(const UTF16String& path, int width, int height) {
    if (path.empty()) return nullptr;
    return RenderImageThumbnail(
        ImageIO::DecodeImageFile(oxucore::string::UTF16to8(path), DecodeSizeFor(width, height)),
        width, height);
}

KpixHandle RenderImageThumbnail(const ImageIO::ImageRef& image, int width, int height) {
    if (!image) return nullptr;
    const std::optional<ThumbnailGeometry> g =
        FitThumbnail(image->SourceWidth(), image->SourceHeight(), width, height);
    if (!g) return nullptr;
    KpixHandle pix = kpixNew(KpixRect{0, 0, int16_t(g->bufferHeight), int16_t(g->bufferWidth)});
    if (!pix) return nullptr;
    kpixLockPixels(pix);
    std::unique_ptr<CG::BitmapContext> context = CG::BitmapContext::Create(
        kpixGetPixels(pix), g->bufferWidth, g->bufferHeight, kpixGetRowbytes(pix));
    if (!context) {
        kpixUnlockPixels(pix);
        kpixDispose(pix);
        return nullptr;
    }
    // After the flip, user y runs down the picture from its top edge (the
    // buffer's last row), so the drawn picture's top is at H - (y + height).
    context->TranslateCTM(0, g->bufferHeight);
    context->ScaleCTM(1, -1);
    context->DrawImage(*image, g->x, g->bufferHeight - (g->y + g->height), g->width, g->height);
    context.reset();
    kpixUnlockPixels(pix);
    return pix;
}

}  // namespace Vyr
