#pragma once
// The host's theme images: named pictures of a resource bundle, drawn at
// their own size.
//
// oxuui::utility::ImageProvider finds a theme image by name in its resource
// manager's bundle (theme/<name>.svg, else theme/<name>.png) and keeps what it
// loaded in its PentraceImageResourceCache. A name that holds '/' or is empty
// names no image.
//
// ImageProvider and the cache: any thread (the cache has its own lock). A
// ThemeImage is immutable, but drawing one is for one thread at a time.
// Neither owns the resource manager or the cache it is given: they must
// outlive it.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/coregraphics/bitmap_context.h"
#include "platform/imageio/image.h"
#include "platform/imageio/svg_document.h"
#include "platform/oxuui/os_resource_manager.h"

namespace oxuui::pentrace {
class DrawSupplier;
}

namespace oxuui::utility {

class ThemeImage {
  public:
    explicit ThemeImage(std::shared_ptr<const ImageIO::SVGDocument> vector);
    explicit ThemeImage(ImageIO::ImageRef raster);

    int Width() const;
    int Height() const;
    // Draws the image at its own size with its top-left corner at (x, y).
    void Draw(CG::BitmapContext& context, double x, double y, double opacity) const;

  private:
    std::shared_ptr<const ImageIO::SVGDocument> vector_;
    ImageIO::ImageRef raster_;
};

using ThemeImageRef = std::shared_ptr<const ThemeImage>;

class PentraceImageResourceCache {
  public:
    ThemeImageRef Find(const std::string& key) const;
    void Insert(const std::string& key, ThemeImageRef image);
    size_t Size() const;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, ThemeImageRef> images_;
};

class ImageProvider {
  public:
    // `supplier` may be null (no default drawing supplier of its own);
    // `cache` may be null (nothing is kept).
    ImageProvider(const OS_ResourceManager* resources, pentrace::DrawSupplier* supplier,
                  PentraceImageResourceCache* cache);

    // The theme image called `name`; null when the bundle has none that loads.
    // `supplier` and `flags` are the host's drawing context and options; the
    // images here draw the same with any.
    ThemeImageRef GetThemeImage(const std::string& name, pentrace::DrawSupplier* supplier,
                                uint32_t flags) const;

  private:
    ThemeImageRef Load(const std::string& name) const;

    const OS_ResourceManager* resources_;
    PentraceImageResourceCache* cache_;
};

}  // namespace oxuui::utility
