/*
 * Draws file and folder icons into newly made square pixel buffers. The file and folder entry
 * points look up an icon under one shared mutex and keep it locked while the common renderer
 * draws. The renderer takes no lock itself, and the video-frame variant wraps the folder path and
 * disposes of the intermediate buffer. A handle that is returned belongs to the caller, and null
 * means no picture.
 */
#include "framework/file_icons.h"

#include <algorithm>
#include <mutex>

#include "framework/template_packages.h"
#include "framework/thumbnail_geometry.h"
#include "platform/coregraphics/bitmap_context.h"
#include "platform/framewick/kpix_video_frame.h"
#include "platform/oxucore/recursive_mutex.h"

namespace Vyr {
namespace {

oxucore::threads::RecursiveMutex& IconMutex() {
    static oxucore::threads::RecursiveMutex mutex;
    return mutex;
}

// Icon sizes probed when none is asked for, largest first.
constexpr uint32_t kFamilySizes[] = {128, 64, 32, 16, 8};

}  // namespace

KpixHandle GetFileIconThumbnail(const ProviderPath& directory, const ProviderPath& name,
                                int32_t width, int32_t height) {
    // Tried before the mutex is taken; a null thumbnail falls through to the ordinary icon.
    if (IsZandrFile(oxucore::string::UTF8to16(name))) {
        if (KpixHandle thumbnail = GetZandrThumbnail(directory, name)) return thumbnail;
    }
    std::lock_guard lock(IconMutex());
    if (name.find('/') != ProviderPath::npos) return nullptr;
    ProviderPath path = directory + "/" + name;
    // With slashes in the name refused above, this holds only for an empty name: "/a" and "" would
    // give "/a/", and the directory's own path "/a" is used instead.
    if (path.back() == '/') path = directory + name;
    IconServices::IconRef icon = IconServices::GetIconForPath(path);
    if (!icon) return nullptr;
    return RenderIconRefToKpix(*icon, uint32_t(width), uint32_t(height));
}

KpixHandle GetFolderIconThumbnail(uint32_t width, uint32_t height) {
    std::lock_guard lock(IconMutex());
    IconServices::IconRef icon = IconServices::GetGenericFolderIcon();
    if (!icon) return nullptr;
    return RenderIconRefToKpix(*icon, width, height);
}

KpixHandle RenderIconRefToKpix(const IconServices::Icon& icon, uint32_t width, uint32_t height) {
    // The picture is square on the shorter side, so 200 by 64 gives 64 by 64. A zero on either
    // side picks the largest family size the icon has data for.
    uint32_t size = std::min(width, height);
    if (size == 0) {
        auto family = std::find_if(std::begin(kFamilySizes), std::end(kFamilySizes),
                                   [&](uint32_t s) { return icon.IsDataAvailable(int(s)); });
        if (family == std::end(kFamilySizes)) return nullptr;
        size = *family;
    }
    // Must precede the narrowing to int16_t. It also refuses two negative sides, which arrive here
    // as huge unsigned numbers.
    if (size > uint32_t(kMaxThumbnailSide)) return nullptr;
    const int16_t side = int16_t(size);
    KpixHandle pix = kpixNew(KpixRect{0, 0, side, side});
    if (!pix) return nullptr;
    kpixLockPixels(pix);
    std::unique_ptr<CG::BitmapContext> context =
        CG::BitmapContext::Create(kpixGetPixels(pix), side, side, 4 * side);
    if (!context) {
        // The cleared, fully transparent buffer is still a thumbnail.
        kpixUnlockPixels(pix);
        return pix;
    }
    // After the flip, user y runs down the picture from its top edge.
    context->TranslateCTM(0, side);
    context->ScaleCTM(1, -1);
    const bool plotted = icon.Plot(*context, 0, 0, side, side);
    // The context draws straight into the buffer's pixels, so it has to go before they are
    // unlocked.
    context.reset();
    kpixUnlockPixels(pix);
    if (!plotted) {
        kpixDispose(pix);
        return nullptr;
    }
    return pix;
}

QM::VideoFrameRef GetFolderThumbnail(int width, int height) {
    KpixHandle pix = GetFolderIconThumbnail(uint32_t(width), uint32_t(height));
    if (!pix) return nullptr;
    QM::VideoFrameRef frame = FW::GetVideoFrameFromKpix(pix);
    kpixDispose(pix);
    return frame;
}

}  // namespace Vyr
