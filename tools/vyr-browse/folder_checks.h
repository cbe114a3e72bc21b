#pragma once
// What vyr-browse tells a user about the folder it lists, beyond the rows:
// whether this user may read it at all, and how many hidden entries a
// listing without rows left out. Through the platform's file-system backend;
// any thread; blocks on the disk.

#include <cstddef>

#include "platform/oxucore/strings.h"

namespace vyrbrowse {

// False only for a folder (as typed) that this user may not read or search:
// a listing of it would come back empty without saying why. Anything else,
// virtual roots included, answers true.
bool MayReadFolder(const UTF16String& path);

// The entries of the folder whose names begin with '.', which listings leave
// out; 0 for anything that is no folder.
size_t CountHiddenEntries(const UTF16String& path);

}  // namespace vyrbrowse
