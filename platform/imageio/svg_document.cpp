/*
 * Parses an SVG file with librsvg and draws it through cairo. Load fixes the pixel size once, so a
 * document that reaches a caller has a handle and a positive size, and Render needs no checks of
 * its own.
 */
#include "platform/imageio/svg_document.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <string>

#include "platform/oxucore/key_value_text.h"

namespace ImageIO {

std::shared_ptr<SVGDocument> SVGDocument::Load(const std::string& path) {
    std::string bytes;
    if (!oxucore::text::ReadRegularFile(path, uint64_t(kMaxSVGFileBytes), bytes) || bytes.empty())
        return nullptr;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()),
                                                   bytes.size(), &error);
    if (error) g_error_free(error);
    if (!handle) return nullptr;
    // The document takes over the handle before the size is checked, so the return for a bad size
    // frees it through the destructor.
    std::shared_ptr<SVGDocument> document(new SVGDocument);
    document->handle_ = handle;
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox,
                                             &viewBox);
        if (hasViewBox) width = viewBox.width, height = viewBox.height;
    }
    // Written as a negated test so that NaN, which fails each comparison, is refused too. The
    // upper bound keeps the casts to int in range; 10.2 by 20 is stored as 11 by 20.
    if (!(width > 0 && height > 0 && width < 1e5 && height < 1e5)) return nullptr;
    document->width_ = int(std::ceil(width));
    document->height_ = int(std::ceil(height));
    return document;
}

SVGDocument::~SVGDocument() {
    if (handle_) g_object_unref(handle_);
}

void SVGDocument::Render(cairo_t* cairo, double x, double y, double width, double height) const {
    const RsvgRectangle viewport{x, y, width, height};
    GError* error = nullptr;
    rsvg_handle_render_document(handle_, cairo, &viewport, &error);
    if (error) g_error_free(error);
}

}  // namespace ImageIO
