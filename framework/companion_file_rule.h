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

#include <functional>
#include <string>
#include <vector>

#include "platform/oxucore/strings.h"

namespace Vyr {

enum class CompanionKind { kFile, kFolder, kFileOrFolder };

// `path` as it is named on disk (letter case found as the platform finds it)
// when an entry of `kind` is there whose resolved location lies below the
// resolved location of `folder` (never `folder` itself); else empty.
UTF16String CompanionOnDisk(const UTF16String& path, const UTF16String& folder, CompanionKind kind);

// The regular files directly inside `folder` whose names `accept` takes, in
// name order and hidden ones included, that keep to the rule for `card` (the
// card or media folder: `folder` itself or one that holds it): their full
// paths (UTF-8, as on disk). Nothing when `folder` is no directory.
//
// A folder of many thousand frames costs its read and one resolution each of
// `folder` and `card`: an entry the read typed itself as a regular file lies
// where `folder` leads and is asked nothing more. Only links, and entries of
// a file system that gives no types, are resolved one by one (CompanionOnDisk;
// within a FolderReadScope their folders once for the scope).
using CompanionNameFilter = std::function<bool(const UTF16String& name)>;
std::vector<std::string> CompanionFilesIn(const UTF16String& folder, const UTF16String& card,
                                          const CompanionNameFilter& accept);

}  // namespace Vyr
