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
    // overflow. Each fit rounds to the nearest pixel (halves down) and keeps
    // at least one, so that a thin picture still shows and a picture bound by
    // a side covers all of it.
    const int64_t iw = imageWidth, ih = imageHeight, w = width, h = height;
    auto fitted = [](int64_t side, int64_t to, int64_t from) {
        return std::max<int64_t>(1, (side * to + (from - 1) / 2) / from);
    };
    int64_t heightFitted = fitted(ih, w, iw);
    if (heightFitted > h) heightFitted = 0;
    int64_t widthFitted = fitted(iw, h, ih);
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
