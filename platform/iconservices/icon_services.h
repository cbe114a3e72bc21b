#pragma once
// IconServices: the icons the desktop shows for files, folders and volumes.
//
// An item's icon is found by kind: a volume's root (a mount point) gets
// "drive-harddisk", another folder "folder", a file the icon of its MIME type
// (from its name, through the shared MIME database's globs), else its
// type's generic icon, else "text-x-generic". Names are looked up in the
// installed freedesktop icon themes (Adwaita, then hicolor) and then in the
// library's own fallback set (resources/icons), so every item has an icon.
//
// Any thread: lookups are cached process-wide under a lock, and an icon keeps
// the pictures it has read (an icon draws under its own lock, so one icon is
// drawn by one thread at a time). One thread at a time per context.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/coregraphics/bitmap_context.h"

namespace IconServices {

// The picture files of one icon: raster sizes and, maybe, a scalable one.
class Icon {
  public:
    Icon(std::map<int, std::string> rasters, std::string scalable);

    // Whether the icon can be drawn sharp at `size` pixels: it has a
    // scalable picture or a raster at least that large.
    bool IsDataAvailable(int size) const;
    // Draws the icon into the rectangle of the context's user space, aspect
    // kept, centred; false when no picture of it could be read.
    bool Plot(CG::BitmapContext& context, double x, double y, double width, double height) const;

  private:
    // The picture drawn at `size`: the scalable one, else the smallest raster
    // at least that large, else the largest. Called under mutex_.
    bool PlotLocked(CG::BitmapContext& context, double x, double y, double width,
                    double height) const;

    std::map<int, std::string> rasters_;
    std::string scalable_;
    mutable std::mutex mutex_;
    mutable std::shared_ptr<ImageIO::SVGDocument> document_;
    mutable std::map<std::string, ImageIO::ImageRef> decoded_;
};

using IconRef = std::shared_ptr<const Icon>;

// The icon of the item at `path` (UTF-8); null when nothing is there.
IconRef GetIconForPath(const std::string& path);
// The generic folder icon; null only when no icon file can be found at all.
IconRef GetGenericFolderIcon();

// The freedesktop icon name for a file name ("clip.mp4" -> "video-mp4"),
// then its generic name ("video-x-generic"); empty when the type is unknown.
std::pair<std::string, std::string> IconNamesForFileName(const std::string& name);

}  // namespace IconServices
