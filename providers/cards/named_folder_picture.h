#pragma once
// The fixed thumbnail of the raw and frame-sequence providers: one picture
// kept in a folder of the host's registry of named folders, shown for every
// clip of the provider.
//
// Any thread, no lock. Blocks while the picture is read and decoded; not
// abortable. The caller owns the buffer (kpixDispose). Nothing is thrown for
// a missing or unreadable picture: the answer is null.

#include <string_view>

#include "platform/framewick/kpix.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// The file `relativePath` appended directly to the path that
// Kel::DirectoryRegistry gives for `folder` (it ends with a separator), found
// whatever the letter case of its names, drawn by RenderThumbnail into
// width x height; null when no file is there or a size does not fit an int.
KpixHandle RenderNamedFolderPicture(std::string_view folder, const UTF16String& relativePath,
                                    unsigned width, unsigned height);

}  // namespace Vyr
