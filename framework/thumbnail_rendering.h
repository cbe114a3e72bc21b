#pragma once
// Thumbnails drawn from picture files: the picture is decoded (PNG, JPEG,
// BMP), fitted with its aspect kept into a new pixel buffer of the requested
// size (framework/thumbnail_geometry.h), centred horizontally and hanging from
// the top edge, the rest left transparent. A width or height of 0 gives the
// picture at its own size.
//
// Any thread, any number at once; no lock. Blocks while the file is read and
// decoded; not abortable. The caller owns the buffer (kpixDispose). Every
// failure (no such file, not a picture, a truncated or oversized one, a size
// outside the bounds) answers null; nothing is thrown or reported.

#include <vector>

#include "framework/export.h"
#include "platform/framewick/kpix.h"
#include "platform/imageio/image.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

VYR_EXPORT KpixHandle RenderThumbnail(const std::vector<unsigned char>& bytes, int width,
                                      int height);
VYR_EXPORT KpixHandle RenderThumbnail(const UTF16String& path, int width, int height);

// The drawing step of both: a decoded image into a new buffer.
KpixHandle RenderImageThumbnail(const ImageIO::ImageRef& image, int width, int height);

}  // namespace Vyr
