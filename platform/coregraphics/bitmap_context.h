#pragma once
// CG::BitmapContext: drawing into memory the caller owns, over cairo.
//
// The memory holds 32-bit pixels, blue, green, red, alpha in memory order,
// alpha premultiplied, rows `rowBytes` apart (positive, at least 4 * width).
// User space starts as device space: x to the right, y down the memory rows
// (y = 0 is the row at the pixel address); the transform calls change it as
// Core Graphics' do. Images are drawn smoothly scaled (cairo's good filter),
// edges padded so a scaled picture has no fringe.
//
// One thread at a time per context; contexts are independent. The memory must
// outlive the context.

#include <cstdint>
#include <memory>

#include "platform/imageio/image.h"
#include "platform/imageio/svg_document.h"

// cairo's own declaration, so that users of the header need not include it.
typedef struct _cairo_surface cairo_surface_t;

namespace CG {

class BitmapContext {
  public:
    // Null when the size or stride is unusable.
    static std::unique_ptr<BitmapContext> Create(void* pixels, int32_t width, int32_t height,
                                                 int32_t rowBytes);
    ~BitmapContext();
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    void TranslateCTM(double tx, double ty);
    void ScaleCTM(double sx, double sy);
    // Concatenates the affine transform x' = a x + c y + tx, y' = b x + d y + ty.
    void ConcatCTM(double a, double b, double c, double d, double tx, double ty);

    // Draws `image` so that its top-left corner is at (x, y) and it covers
    // width x height units of user space, with the given opacity (0 to 1).
    void DrawImage(const ImageIO::Image& image, double x, double y, double width, double height,
                   double opacity = 1.0);

    // Draws `document` scaled into the rectangle, aspect kept and centred.
    void DrawSVG(const ImageIO::SVGDocument& document, double x, double y, double width,
                 double height, double opacity = 1.0);

  private:
    BitmapContext() = default;

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
};

}  // namespace CG
