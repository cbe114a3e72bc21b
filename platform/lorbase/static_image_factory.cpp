/*
 * Draws a built-in picture with cairo straight into the memory of a new video frame. LoadImage
 * checks the request, creates the frame, wraps its pixels in a surface and hands the context to
 * DrawVideoClip, so no pixels are copied afterwards.
 */
#include "platform/lorbase/static_image_factory.h"

#include <cairo.h>

#include <algorithm>

namespace LB {
namespace {

void Rectangle(cairo_t* cr, double x, double y, double w, double h, double grey) {
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// The film frame, in the frame's own pixels (row 0 at the top).
void DrawVideoClip(cairo_t* cr, int32_t width, int32_t height) {
    Rectangle(cr, 0, 0, width, height, 0.2);
    // At 80 by 60 the band is 10 and the hole 5: eight holes per row start at x 2.5 and repeat
    // every 10, and the window covers x 10 to 70, y 12.5 to 47.5.
    const double band = std::max(1.0, height / 6.0);
    const double hole = std::max(1.0, band / 2);
    for (double x = hole / 2; x + hole <= width; x += 2 * hole) {
        Rectangle(cr, x, (band - hole) / 2, hole, hole, 0.95);
        Rectangle(cr, x, height - band + (band - hole) / 2, hole, hole, 0.95);
    }
    Rectangle(cr, width / 8.0, band * 1.25, width * 0.75, height - band * 2.5, 0.6);
}

}  // namespace

QM::VideoFrameRef StaticImageFactory::LoadImage(int32_t id, int32_t width, int32_t height,
                                                oxumediatypes::PixelFormat format,
                                                oxumediatypes::PixelAspectRatio, int32_t) {
    if (id != kVideoClipStillImage || format != oxumediatypes::kPixelFormat_BGRA_4444_8u)
        return nullptr;
    if (width < 1 || height < 1 || width > kMaxStillImageSide || height > kMaxStillImageSide)
        return nullptr;
    QM::VideoFrameRef frame = QM::CreateVideoFrame(width, height);
    if (!frame) return nullptr;
    // The surface borrows the frame's pixels, so the frame must outlive it. ARGB32 is a
    // native-endian word, which lies in memory as B, G, R, A on little-endian machines.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        frame->GetMutablePixels(), CAIRO_FORMAT_ARGB32, width, height, frame->GetRowBytes());
    cairo_t* cr = cairo_create(surface);
    // A context made on a failed surface carries that surface's error, so this one check covers
    // both creations.
    const bool ready = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (ready) DrawVideoClip(cr, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return ready ? frame : nullptr;
}

}  // namespace LB
