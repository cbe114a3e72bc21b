#pragma once
// Which companion files a provider may hand out beside an item ("ExtraPath")
// and the copy list may gather: an entry of the expected kind (a regular
// file, or a folder the card's layout names; never a FIFO, socket or device,
// which would block a host that copies it) whose location, every symbolic
// link followed, lies inside the card or media folder it was found in. A link
// that leaves that folder adds nothing, so copying a clip never copies a file
// from elsewhere on the disk (another user's file, /etc/passwd, a device).
//
// Any thread; blocks on a few status queries. Nothing is thrown: an entry the
// rule refuses is answered as the empty path.

#include "platform/oxucore/strings.h"

namespace Vyr {

enum class CompanionKind { kFile, kFolder, kFileOrFolder };

// `path` as it is named on disk (letter case found as the platform finds it)
// when an entry of `kind` is there whose resolved location lies below the
// resolved location of `folder` (never `folder` itself); else empty.
UTF16String CompanionOnDisk(const UTF16String& path, const UTF16String& folder, CompanionKind kind);

}  // namespace Vyr
