#pragma once
// The file icon of a listed place (a volume, a favourite, a sync folder) as
// its thumbnail: the item key is the place's full path, drawn as the icon of
// its leaf name in its folder. Any thread; blocks while the icon is drawn.
// The caller owns the answer (null when nothing was drawn).

#include "framework/provider.h"

namespace Vyr {

enum class IconFolderForm {
    kWithTrailingSlash,     // "/media/ana/" for "/media/ana/Data"
    kWithoutTrailingSlash,  // "/media/ana"
};

Kpix** ItemIconThumbnail(const Provider::Path_t& itemKey, IconFolderForm folderForm, unsigned width,
                         unsigned height);

// The width the favourites and cloud-sync thumbnails are drawn at: the
// smaller of the two, compared as signed 32-bit numbers as the host does.
unsigned WidthNoWiderThanHigh(unsigned width, unsigned height);

}  // namespace Vyr
