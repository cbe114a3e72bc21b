#include "framework/thumbnail_geometry.h"

#include <algorithm>

namespace Vyr {
namespace {

// A pixel buffer's sides are 16-bit values.
constexpr int64_t kMaxBufferSide = INT16_MAX;

}  // namespace

std::optional<ThumbnailGeometry> FitThumbnail(int32_t imageWidth, int32_t imageHeight,
                                              int32_t width, int32_t height) {
    if (imageWidth <= 0 || imageHeight <= 0 || width < 0 || height < 0 ||
        width > kMaxThumbnailSide || height > kMaxThumbnailSide)
        return std::nullopt;
    if (width == 0 || height == 0) {
        if (imageWidth > kMaxBufferSide || imageHeight > kMaxBufferSide) return std::nullopt;
        return ThumbnailGeometry{imageWidth, imageHeight, 0, 0, imageWidth, imageHeight};
    }
    // 64-bit, so that no product of a bounded request and an image side can
    // overflow; the rounding is the truncating division of the original.
    const int64_t iw = imageWidth, ih = imageHeight, w = width, h = height;
    int64_t heightFitted = (ih * w + iw / 2 - 1) / iw;
    if (heightFitted > h) heightFitted = 0;
    int64_t widthFitted = (iw * h + ih / 2 - 1) / ih;
    if (widthFitted > w) widthFitted = 0;
    ThumbnailGeometry g{width, height, 0, 0, width, height};
    if (heightFitted * w >= widthFitted * h) {
        g.height = int32_t(heightFitted);
    } else {
        g.width = int32_t(widthFitted);
    }
    g.x = std::max(0, (width - g.width) / 2);
    g.y = std::max(0, height - g.height);
    return g;
}

}  // namespace Vyr
