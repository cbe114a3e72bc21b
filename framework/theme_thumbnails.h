#pragma once
// Thumbnails drawn from the library's theme images (resources/theme), by name.
//
// RenderPNGToThumbnail: a name without '_' gets a size suffix chosen by the
// height ("_Sm" below 32, "_Xl" from 32 to 47, "_48x48" from 48); a name with
// '_' is used as it is; the width is not used. The buffer has the theme
// image's own size, whatever was asked. Theme drawing is serialised by one
// process-wide mutex; any thread; blocks only for the drawing.
//
// RenderSVGToThumbnail: the same drawing, always done on the main thread. On
// the main thread it draws at once; elsewhere it hands the drawing over and
// blocks until it is done or kMainThreadDrawingLimitMs have passed, then
// answers what was drawn by then (null if nothing). A drawing that finishes
// after its caller gave up is freed, never handed out. A refused hand-over
// (no main thread, or one shutting down) answers null at once.
//
// `provider` null means the library's own image provider, which exists from
// InitializeThumbnailImageProvider to ShutdownThumbnailImageProvider; without
// it a null provider draws nothing. A provider given by the caller must
// outlive the call, also when a hand-over times out. The caller owns the
// buffer (kpixDispose). Every failure answers null; nothing is thrown.

#include <cstdint>

#include "framework/export.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuui/theme_images.h"

namespace Vyr {

inline constexpr int32_t kMainThreadDrawingLimitMs = 30000;

VYR_EXPORT KpixHandle RenderPNGToThumbnail(const UTF16String& name, int width, int height,
                                           oxuui::utility::ImageProvider* provider = nullptr);
VYR_EXPORT KpixHandle RenderSVGToThumbnail(const UTF16String& name, int width, int height,
                                           oxuui::utility::ImageProvider* provider = nullptr);

// Creates the library's image resources (resource manager, image cache,
// image provider), replacing any made before; called by the registry's
// start-up before any provider exists.
void InitializeThumbnailImageProvider();
// Frees them; called as the registry's last shut-down step.
void ShutdownThumbnailImageProvider();

// RenderSVGToThumbnail with another wait limit (milliseconds).
KpixHandle RenderThemeImageOnMainThread(const UTF16String& name, int width, int height,
                                        oxuui::utility::ImageProvider* provider, int32_t limitMs);

// The theme image name looked up for `name` at `height`.
UTF8String ThemeImageNameForHeight(const UTF16String& name, int height);

}  // namespace Vyr
