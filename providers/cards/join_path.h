#pragma once
// Path joins of the camera-card providers: a folder and one or three leaves
// with exactly one separator before each leaf. Pure text; any thread.

#include "platform/oxucore/strings.h"

namespace Vyr {

// The folder with one trailing separator ensured, followed by the leaf; an
// empty leaf gives the folder with its trailing separator.
UTF16String JoinPath(const UTF16String& folder, const UTF16String& leaf);
// JoinPath(JoinPath(JoinPath(folder, a), b), c).
UTF16String JoinPath3(const UTF16String& folder, const UTF16String& a, const UTF16String& b,
                      const UTF16String& c);

}  // namespace Vyr
