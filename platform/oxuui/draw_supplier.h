#pragma once
// The host UI's drawing machinery as the library meets it: the node manager,
// its default drawing supplier, and drawing surfaces over caller memory.
//
// oxuui::ui::UI_NodeManager::Get answers the process-wide node manager (one
// exists as long as the process). A surface draws into memory the caller
// owns, which must outlive it; one thread at a time per surface.

#include <cstdint>
#include <memory>

#include "platform/coregraphics/bitmap_context.h"
#include "platform/oxuui/theme_images.h"

namespace oxuui::pentrace {

// The surface pixel format of 32-bit pixels, blue, green, red, alpha in
// memory, premultiplied (a pixel buffer's layout).
inline constexpr int kPixelFormatBGRA32Premultiplied = 7;

class SurfaceInterface {
  public:
    explicit SurfaceInterface(std::unique_ptr<CG::BitmapContext> context);

    // Concatenates a 3 x 3 matrix in row-vector form:
    // {{a, b, 0}, {c, d, 0}, {tx, ty, 1}}.
    void ConcatTransform(const float matrix[3][3]);
    // Draws the image at its own size with its top-left corner at (x, y).
    void DrawImage(const utility::ThemeImage& image, float x, float y, float opacity);

  private:
    std::unique_ptr<CG::BitmapContext> context_;
};

class DrawSupplier {
  public:
    // A surface over `firstRow`: width x height pixels, rows `rowBytes` apart.
    // Null for another pixel format or an unusable size.
    std::unique_ptr<SurfaceInterface> CreateSurface(void* firstRow, int width, int height,
                                                    int rowBytes, int pixelFormat);
};

}  // namespace oxuui::pentrace

namespace oxuui::ui {

// A window or view of the host's UI; opaque to the library.
class UI_Node;

class UI_NodeManager {
  public:
    // The process-wide node manager; `create` is the host's "make one if
    // there is none", which never matters here.
    static UI_NodeManager* Get(bool create);
    pentrace::DrawSupplier* GetDefaultDrawSupplier() { return &supplier_; }
    // The window the user works in; this platform has no windows (null), so
    // dialogs that want it as parent are shown without one.
    UI_Node* GetActiveWindow() const { return nullptr; }

  private:
    pentrace::DrawSupplier supplier_;
};

}  // namespace oxuui::ui
