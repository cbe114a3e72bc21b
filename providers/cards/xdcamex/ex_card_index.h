#pragma once
// The XDCAM EX card index, BPAV/MEDIAPRO.XML: every clip and take of the
// card as one Material element, read into ExClipRecord values.
//
// Untrusted input: the file goes through the shared card-XML parse (bounded
// size, no DTD or external entity loaded), and every path it names is
// resolved below the card root or left empty. Each call makes, uses and
// releases its own parser on the calling thread and blocks on the disk.
// Xerces-C must have been initialised by the host. A file that is missing or
// does not parse adds nothing.

#include <vector>

#include "platform/oxucore/strings.h"
#include "providers/cards/xdcamex/ex_clip_record.h"

namespace Vyr::XDCAMEXUtils {

// Appends one record per Material of the index at `indexPath`, in document
// order; a clip's xmpPath is looked up on the disk.
void ParseMediaPro(const UTF16String& indexPath, std::vector<ExClipRecord>& records);

}  // namespace Vyr::XDCAMEXUtils
