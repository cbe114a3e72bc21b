#pragma once
// Thumbnails of files, folders and volumes drawn from their desktop icons
// (platform/iconservices), square, in a pixel buffer the caller owns.
//
// Any thread. Icon drawing is serialised process-wide by one recursive icon
// mutex (the template-package thumbnail of a ".zandr" file is read before it
// is taken, so slow packages hold no one up). Blocks while icon files are
// read; not abortable. Every failure answers null; nothing is thrown.

#include <cstdint>

#include "framework/export.h"
#include "framework/provider_types.h"
#include "platform/framewick/kpix.h"
#include "platform/iconservices/icon_services.h"
#include "platform/quormedia/video_frame.h"

namespace Vyr {

// The icon of directory + "/" + name (an empty name: the directory itself) at
// the smaller of width and height (compared as unsigned values); 0 picks the
// largest icon size available (128, 64, 32, 16 or 8). A template package gives
// its own thumbnail at that thumbnail's size when it has one. Null for a name
// holding '/', an item that does not exist, or a size above the thumbnail
// bound.
KpixHandle GetFileIconThumbnail(const ProviderPath& directory, const ProviderPath& name,
                                int32_t width, int32_t height);

// The generic folder icon, sized as above.
KpixHandle GetFolderIconThumbnail(uint32_t width, uint32_t height);

// Draws `icon` centred in a new square buffer, sized as above.
KpixHandle RenderIconRefToKpix(const IconServices::Icon& icon, uint32_t width, uint32_t height);

// The generic folder icon as a video frame; null when none could be drawn.
VYR_EXPORT QM::VideoFrameRef GetFolderThumbnail(int width, int height);

}  // namespace Vyr
