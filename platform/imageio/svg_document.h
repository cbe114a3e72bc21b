#pragma once
// ImageIO::SVGDocument: a parsed SVG picture (librsvg), drawn at any size.
//
// Files are untrusted like every picture: above kMaxSVGFileBytes they are not
// read, and librsvg's own limits (no network, no external entities, bounded
// element counts) stay on.
//
// Loading: any thread. Drawing: one thread at a time per document (librsvg
// handles are not safe to share while drawing); documents are independent.

#include <memory>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _RsvgHandle RsvgHandle;

namespace ImageIO {

inline constexpr int64_t kMaxSVGFileBytes = int64_t(4) << 20;

class SVGDocument {
  public:
    // Null when the file cannot be read or parsed.
    static std::shared_ptr<SVGDocument> Load(const std::string& path);
    ~SVGDocument();
    SVGDocument(const SVGDocument&) = delete;
    SVGDocument& operator=(const SVGDocument&) = delete;

    // The size the document declares, in pixels (rounded up); the view box's
    // when it declares none.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws the document scaled into the rectangle (x, y, width, height) of the
    // context's user space, aspect kept and centred, as SVG viewports do.
    void Render(cairo_t* cairo, double x, double y, double width, double height) const;

  private:
    SVGDocument() = default;

    RsvgHandle* handle_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace ImageIO
