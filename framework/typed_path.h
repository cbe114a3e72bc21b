#pragma once
// A path handed in (by the host, a script, the command line) in the form the
// providers claim and list it: an absolute path is normalised lexically, as
// its trailing separator already is by the providers ("." and ".."
// components and doubled separators go, a trailing separator stays), so
// that "/v/CARD_B/." and "/v/CARD_A/../CARD_B" are the folder they name and
// not a hidden entry; anything else (a virtual root such as "favorites:")
// stays as given. The registry claims and the wrapper lists in this form, so
// a claim and the listing that follows agree. Pure; any thread.

#include "framework/export.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

VYR_EXPORT UTF16String NormalizeTypedPath(const UTF16String& path);

}  // namespace Vyr
