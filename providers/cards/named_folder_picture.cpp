/*
 * Finds a fixed picture below a registered folder and draws it at the size asked for, answering
 * null before any drawing when the size or file will not do.
 */
#include "providers/cards/named_folder_picture.h"

#include <limits>

#include "framework/thumbnail_rendering.h"
#include "platform/kel/directory_registry.h"
#include "platform/kel/path_utils.h"

namespace Vyr {

KpixHandle RenderNamedFolderPicture(std::string_view folder, const UTF16String& relativePath,
                                    unsigned width, unsigned height) {
    constexpr unsigned kIntMax = std::numeric_limits<int>::max();
    // Checked before the casts below, which could otherwise turn a large size negative.
    if (width > kIntMax || height > kIntMax) return nullptr;
    const UTF16String picture =
        Kel::PathUtils::GetOnDiskPath(Kel::DirectoryRegistry::FindDirectory(folder) + relativePath);
    if (picture.empty()) return nullptr;
    return RenderThumbnail(picture, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace Vyr
