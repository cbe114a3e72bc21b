#pragma once
// Which files lie in a cloud library, as the cloud-library providers answer
// the host's directory-containment question: the library's elements live in
// the host's local cache, not below the "nimlibraries:" path that names the
// library. Stateless; any thread; asks the disk whether the candidate exists.

#include "platform/oxucore/strings.h"

namespace Vyr {

// For a cloud-library path ("nimlibraries:" followed by the library id, or
// the root key alone) and an existing candidate: whether the candidate holds
// the library id as whole path components ("lib1" is in "/cache/lib1/sub" but
// not in "/cache/lib10"; the root key alone holds every existing candidate).
// False for any other directory.
bool CloudLibraryHolds(const UTF16String& directory, const UTF16String& candidate);

}  // namespace Vyr
