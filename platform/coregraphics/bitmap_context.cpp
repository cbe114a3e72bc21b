/*
 * Draws images and SVG documents through cairo into a pixel buffer that the caller supplies.
 * Create wraps the buffer without copying it, so the memory must outlive the context. The CTM
 * calls accumulate in the one cairo context, and each later draw is placed through them, so their
 * order matters.
 */
#include "platform/coregraphics/bitmap_context.h"

#include <cairo.h>

namespace CG {

std::unique_ptr<BitmapContext> BitmapContext::Create(void* pixels, int32_t width, int32_t height,
                                                     int32_t rowBytes) {
    // Rows may be padded but must hold whole 4-byte pixels: at width 10, a rowBytes of 40 or 48
    // passes, while 36 and 42 are refused.
    if (!pixels || width <= 0 || height <= 0 ||
        rowBytes < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) || rowBytes % 4 != 0)
        return nullptr;
    std::unique_ptr<BitmapContext> context(new BitmapContext);
    context->surface_ = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, rowBytes);
    context->cairo_ = cairo_create(context->surface_);
    // A failed surface passes its error on to the context made from it, so this one check covers
    // both calls.
    if (cairo_status(context->cairo_) != CAIRO_STATUS_SUCCESS) return nullptr;
    return context;
}

BitmapContext::~BitmapContext() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) {
        cairo_surface_flush(surface_);
        cairo_surface_destroy(surface_);
    }
}

void BitmapContext::TranslateCTM(double tx, double ty) {
    cairo_translate(cairo_, tx, ty);
}

void BitmapContext::ScaleCTM(double sx, double sy) {
    cairo_scale(cairo_, sx, sy);
}

void BitmapContext::ConcatCTM(double a, double b, double c, double d, double tx, double ty) {
    cairo_matrix_t matrix;
    // Maps x to a*x + c*y + tx and y to b*x + d*y + ty, applied before the transform already in
    // place.
    cairo_matrix_init(&matrix, a, b, c, d, tx, ty);
    cairo_transform(cairo_, &matrix);
}

void BitmapContext::DrawImage(const ImageIO::Image& image, double x, double y, double width,
                              double height, double opacity) {
    if (width <= 0 || height <= 0) return;
    // cairo only reads a source surface; the cast does not lead to writes.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(image.Pixels()), CAIRO_FORMAT_ARGB32, image.Width(),
        image.Height(), image.RowBytes());
    cairo_save(cairo_);
    cairo_translate(cairo_, x, y);
    cairo_scale(cairo_, width / image.Width(), height / image.Height());
    cairo_set_source_surface(cairo_, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_GOOD);
    // Padding keeps the filter from blending edge pixels with transparency; the clip below stops
    // the padded colour from spreading past the image.
    cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo_, 0, 0, image.Width(), image.Height());
    cairo_clip(cairo_);
    cairo_paint_with_alpha(cairo_, opacity);
    cairo_restore(cairo_);
    cairo_surface_destroy(source);
}

void BitmapContext::DrawSVG(const ImageIO::SVGDocument& document, double x, double y, double width,
                            double height, double opacity) {
    if (width <= 0 || height <= 0) return;
    if (opacity >= 1.0) {
        document.Render(cairo_, x, y, width, height);
        return;
    }
    // Overlapping shapes are flattened in a group first, so the opacity fades the finished picture
    // once and not each shape.
    cairo_push_group(cairo_);
    document.Render(cairo_, x, y, width, height);
    cairo_pop_group_to_source(cairo_);
    cairo_paint_with_alpha(cairo_, opacity);
}

}  // namespace CG
