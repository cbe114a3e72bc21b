/*
 * Turns a media file's path into the folder and name that the icon drawing takes, both in UTF-8.
 * The on-disk spelling is settled first, so both parts come from the same path: "/a/b.mxf" gives
 * "/a" and "b.mxf".
 */
#include "providers/cards/card_file_icon.h"

#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"

namespace Vyr {

KpixHandle CardFileIcon(const UTF16String& file, int32_t width, int32_t height) {
    const UTF16String onDisk = OnDiskPathOrAsGiven(file);
    const UTF16String folder =
        StripTrailingPathSeparators(Kel::PathUtils::GetFullDirectoryPart(onDisk));
    return GetFileIconThumbnail(oxucore::string::UTF16to8(folder),
                                oxucore::string::UTF16to8(Kel::PathUtils::GetFullFilePart(onDisk)),
                                width, height);
}

}  // namespace Vyr
