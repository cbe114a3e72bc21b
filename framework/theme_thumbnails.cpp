/*
 * Draws a named theme image into a new pixel buffer while holding one process-wide lock, which
 * start-up and shut-down also take before they touch the shared image resources. Off the main
 * thread, the drawing is posted there and the caller waits on a gate for a limited time. A slot
 * shared by the two sides settles who owns the finished buffer, so a caller that stops waiting
 * neither leaks it nor receives it late.
 */
#include "framework/theme_thumbnails.h"

#include <boost/bind/bind.hpp>
#include <memory>
#include <mutex>

#include "framework/thumbnail_geometry.h"
#include "platform/oxucore/gate.h"
#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/recursive_mutex.h"
#include "platform/oxuui/draw_supplier.h"

namespace Vyr {
namespace {

using oxuui::utility::ImageProvider;

// Recursive, so a thread that already holds it can take it again without deadlocking.
oxucore::threads::RecursiveMutex& ThemeMutex() {
    static oxucore::threads::RecursiveMutex mutex;
    return mutex;
}

// Written by start-up and shut-down, read by drawing, all under the theme
// mutex, so a drawing never meets a half-freed provider.
struct ImageResources {
    std::unique_ptr<oxuui::utility::OS_ResourceManager> resourceManager;
    std::unique_ptr<oxuui::utility::PentraceImageResourceCache> cache;
    // Declared last and so destroyed first: it is built on raw pointers to the two members above.
    std::unique_ptr<ImageProvider> provider;
};

ImageResources& Resources() {
    static ImageResources resources;
    return resources;
}

// Where a main-thread drawing leaves its buffer. Once the waiter has taken
// the result (or given up), a late buffer is freed instead of stored.
struct ResultSlot {
    std::mutex mutex;
    KpixHandle buffer = nullptr;
    bool collected = false;

    // Takes over the buffer: it is either kept for Collect or disposed of here, so the drawing
    // side must not touch it afterwards.
    void Store(KpixHandle pix) {
        std::lock_guard lock(mutex);
        if (collected) {
            kpixDispose(pix);
        } else {
            buffer = pix;
        }
    }
    KpixHandle Collect() {
        std::lock_guard lock(mutex);
        // Set under the same lock as the exchange, so no Store can slip in between and leave a
        // buffer that nobody takes.
        collected = true;
        return std::exchange(buffer, nullptr);
    }
};

void RenderThumbnailOnMainThread(const UTF16String& name, int width, int height,
                                 ImageProvider* provider,
                                 const std::shared_ptr<oxucore::threads::OpenOnceGate>& gate,
                                 const std::shared_ptr<ResultSlot>& slot) {
    // Store comes before Open: a waiter woken first would collect null, and the finished picture
    // would then be thrown away.
    slot->Store(RenderPNGToThumbnail(name, width, height, provider));
    gate->Open();
}

}  // namespace

// For example, "Folder" at height 40 becomes "Folder_Xl", while "My_Folder" stays as it is; zero
// and negative heights fall into the "_Sm" case.
UTF8String ThemeImageNameForHeight(const UTF16String& name, int height) {
    UTF8String utf8 = oxucore::string::UTF16to8(name);
    if (utf8.find('_') != UTF8String::npos) return utf8;
    if (height < 32) return utf8 + "_Sm";
    if (height < 48) return utf8 + "_Xl";
    return utf8 + "_48x48";
}

KpixHandle RenderPNGToThumbnail(const UTF16String& name, int, int height, ImageProvider* provider) {
    const UTF8String imageName = ThemeImageNameForHeight(name, height);
    // Held until return, so shut-down cannot free the library's provider in mid-drawing. The image
    // reference is declared later and is therefore released before the lock.
    std::lock_guard lock(ThemeMutex());
    oxuui::ui::UI_NodeManager* manager = oxuui::ui::UI_NodeManager::Get(false);
    oxuui::pentrace::DrawSupplier* supplier = manager ? manager->GetDefaultDrawSupplier() : nullptr;
    if (!provider) provider = Resources().provider.get();
    if (!supplier || !provider) return nullptr;
    oxuui::utility::ThemeImageRef image = provider->GetThemeImage(imageName, supplier, 0);
    if (!image) return nullptr;
    const int w = image->Width(), h = image->Height();
    // The upper bound also keeps both sides within the 16-bit values of the buffer's rectangle,
    // which takes height before width.
    if (w <= 0 || h <= 0 || w > kMaxThumbnailSide || h > kMaxThumbnailSide) return nullptr;

    KpixHandle pix = kpixNew(KpixRect{0, 0, int16_t(h), int16_t(w)});
    if (!pix) return nullptr;
    kpixLockPixels(pix);
    std::unique_ptr<oxuui::pentrace::SurfaceInterface> surface =
        supplier->CreateSurface(kpixGetPixels(pix), w, h, kpixGetRowbytes(pix),
                                oxuui::pentrace::kPixelFormatBGRA32Premultiplied);
    if (!surface) {
        kpixUnlockPixels(pix);
        kpixDispose(pix);
        return nullptr;
    }
    // The ratio packs its numerator in the high 16 bits and its denominator in the low 16. With
    // 0x00020001 the x scale is 1/2, so a picture 100 wide covers 50 columns. A zero in either
    // half skips the scaling and with it a division by zero.
    const uint32_t aspect = kpixGetPixelAspectRatio(pix);
    const float numerator = float(aspect >> 16), denominator = float(aspect & 0xFFFF);
    if (numerator != 0 && denominator != 0) {
        const float squeeze[3][3] = {{denominator / numerator, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        surface->ConcatTransform(squeeze);
    }
    // The buffer's first row is the picture's bottom row.
    const float flip[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, float(h), 1}};
    // The matrix's third row is the translation, giving y' = h - y: with h = 48, the top edge at 0
    // lands on 48 and the bottom edge on 0.
    surface->ConcatTransform(flip);
    surface->DrawImage(*image, 0, 0, 1.0f);
    // The surface draws into the locked pixels, so it has to go before they are unlocked.
    surface.reset();
    kpixUnlockPixels(pix);
    return pix;
}

KpixHandle RenderSVGToThumbnail(const UTF16String& name, int width, int height,
                                ImageProvider* provider) {
    return RenderThemeImageOnMainThread(name, width, height, provider, kMainThreadDrawingLimitMs);
}

KpixHandle RenderThemeImageOnMainThread(const UTF16String& name, int width, int height,
                                        ImageProvider* provider, int32_t limitMs) {
    // Waiting here for a call queued to this same thread would only block it until the limit ran
    // out.
    if (oxucore::threads::CurrentThreadIsMainThread())
        return RenderPNGToThumbnail(name, width, height, provider);
    // Shared with the queued call, so a drawing that ends after this function has returned still
    // finds a live slot.
    auto slot = std::make_shared<ResultSlot>();
    // Only the call holds the gate's holder: a call dropped unrun opens the
    // gate as it goes, so the wait ends at once.
    auto holder = std::make_shared<oxucore::threads::OpenOnceGate>();
    // Fetched before the holder is moved into the call. It is weak so that this function does not
    // keep the gate alive itself.
    const std::weak_ptr<oxucore::threads::Gate> gate = holder->GetGate();
    const bool handedOver = oxucore::threads::AsyncCallFromMainThread(
        boost::bind(&RenderThumbnailOnMainThread, name, width, height, provider, std::move(holder),
                    slot),
        0);
    if (!handedOver) return nullptr;
    // An expired pointer means the call has already run or been dropped, which leaves nothing to
    // wait for. Timing out needs no branch of its own, since Collect handles both outcomes.
    if (std::shared_ptr<oxucore::threads::Gate> waitOn = gate.lock()) waitOn->PassThrough(limitMs);
    return slot->Collect();
}

void InitializeThumbnailImageProvider() {
    std::lock_guard lock(ThemeMutex());
    ImageResources& r = Resources();
    r.resourceManager = std::make_unique<oxuui::utility::OS_ResourceManager>(
        oxuui::utility::kLibraryBundleIdentifier);
    r.cache = std::make_unique<oxuui::utility::PentraceImageResourceCache>();
    r.provider = std::make_unique<ImageProvider>(r.resourceManager.get(), nullptr, r.cache.get());
}

void ShutdownThumbnailImageProvider() {
    std::lock_guard lock(ThemeMutex());
    ImageResources& r = Resources();
    // The provider goes first because it points into the other two. From here on, a drawing
    // without a provider of its own answers null.
    r.provider.reset();
    r.resourceManager.reset();
    r.cache.reset();
}

}  // namespace Vyr
