/*
 * Splits the key into folder and leaf in UTF-16, the form the path helpers take, then hands both
 * to the icon drawing as UTF-8 and returns its handle unchanged.
 */
#include "framework/item_icon_thumbnail.h"

#include <cstdint>

#include "framework/file_icons.h"
#include "platform/kel/path_utils.h"

namespace Vyr {

Kpix** ItemIconThumbnail(const Provider::Path_t& itemKey, IconFolderForm folderForm, unsigned width,
                         unsigned height) {
    const UTF16String path = oxucore::string::UTF8to16(itemKey);
    UTF16String folder = Kel::PathUtils::GetFullDirectoryPart(path);
    if (folderForm == IconFolderForm::kWithoutTrailingSlash)
        folder = Kel::PathUtils::RemoveTrailingSlash(folder);
    return GetFileIconThumbnail(oxucore::string::UTF16to8(folder),
                                oxucore::string::UTF16to8(Kel::PathUtils::GetFullFilePart(path)),
                                width, height);
}

unsigned WidthNoWiderThanHigh(unsigned width, unsigned height) {
    // A height of 0x80000000 counts as negative here, so it is returned even against a width of
    // 100.
    return static_cast<int32_t>(height) < static_cast<int32_t>(width) ? height : width;
}

}  // namespace Vyr
