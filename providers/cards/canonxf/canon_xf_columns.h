#pragma once
// The columns and the thumbnail that the Canon XF and XF-HEVC providers
// share. Any thread.

#include <map>
#include <string>
#include <vector>

#include "platform/framewick/kpix.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// Name, CreateDate, startTimecode, videoFrameRate, duration, good, comment.
std::vector<std::string> CanonXFDefaultFieldList();
// The label keys of the 29 columns the cards show.
std::map<std::string, std::string> CanonXFFieldLabelList();
// The height when it is below 16 (as a signed number), else 16.
unsigned CanonXFMaximumThumbnailHeight(unsigned requestedHeight);
// The file icon of `folder`/`name` (found whatever the letter case of the
// names on disk) at the smaller of the width and the capped height; null
// when nothing is there. Blocks on the disk; the caller owns the buffer.
KpixHandle CanonXFFileIconThumbnail(const UTF16String& folder, const UTF16String& name,
                                    unsigned width, unsigned height);

}  // namespace Vyr
