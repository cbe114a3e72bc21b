#pragma once
// The file icon of a clip's media file as its thumbnail, for card providers
// whose items are drawn as the icon of the file they play. Any thread;
// blocks on the disk and while the icon is drawn. The caller owns the answer
// (null when nothing was drawn).

#include <cstdint>

#include "framework/file_icons.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// The icon of `file`, looked up by its name on disk whatever the letter case
// (as given when nothing is there), in its folder without trailing
// separators, at `width` by `height`.
KpixHandle CardFileIcon(const UTF16String& file, int32_t width, int32_t height);

}  // namespace Vyr
