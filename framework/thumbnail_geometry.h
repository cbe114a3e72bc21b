#pragma once
// Where a picture goes in a thumbnail buffer: fitted to the requested size
// with its aspect kept, centred horizontally and hanging from the top edge.
// The picture covers the whole side it is bound by, and neither drawn side is
// ever below one pixel.
//
// Pure arithmetic; any thread.

#include <cstdint>
#include <optional>

namespace Vyr {

// Requested thumbnail sides above this give no thumbnail.
inline constexpr int32_t kMaxThumbnailSide = 4096;

struct ThumbnailGeometry {
    int32_t bufferWidth = 0;
    int32_t bufferHeight = 0;
    // The drawn picture, in buffer rows counted from the buffer's first row,
    // which is the picture's bottom row (so y is the empty band below it).
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const ThumbnailGeometry&, const ThumbnailGeometry&) = default;
};

// For an image of imageWidth x imageHeight (both above 0) in a request of
// width x height: a side of 0 asks for the image's own size, unscaled.
// Nothing for a negative side, a side above kMaxThumbnailSide, or an image
// size that is not positive or does not fit a pixel buffer.
std::optional<ThumbnailGeometry> FitThumbnail(int32_t imageWidth, int32_t imageHeight,
                                              int32_t width, int32_t height);

}  // namespace Vyr
