#include "platform/oxuui/draw_supplier.h"

namespace oxuui::pentrace {

SurfaceInterface::SurfaceInterface(std::unique_ptr<CG::BitmapContext> context)
    : context_(std::move(context)) {}

void SurfaceInterface::ConcatTransform(const float m[3][3]) {
    context_->ConcatCTM(m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]);
}

void SurfaceInterface::DrawImage(const utility::ThemeImage& image, float x, float y,
                                 float opacity) {
    image.Draw(*context_, x, y, opacity);
}

std::unique_ptr<SurfaceInterface> DrawSupplier::CreateSurface(void* firstRow, int width, int height,
                                                              int rowBytes, int pixelFormat) {
    if (pixelFormat != kPixelFormatBGRA32Premultiplied) return nullptr;
    auto context = CG::BitmapContext::Create(firstRow, width, height, rowBytes);
    if (!context) return nullptr;
    return std::make_unique<SurfaceInterface>(std::move(context));
}

}  // namespace oxuui::pentrace

namespace oxuui::ui {

UI_NodeManager* UI_NodeManager::Get(bool) {
    static UI_NodeManager manager;
    return &manager;
}

}  // namespace oxuui::ui
