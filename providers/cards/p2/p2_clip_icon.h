#pragma once
// The icon picture of a P2 clip: CONTENTS/ICON/<clip>.BMP on the card, else
// on one of the cards mounted beside it.
//
// Runs on the caller's thread and blocks on the disk; stateless.

#include "framework/provider_types.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucore/strings.h"

namespace Vyr::P2Utils {

// `itemKey` is the clip name of a listing row. Answers true and sets `out` to
// the icon's path as it is on disk; false, `out` unchanged, when no card has
// it or the key is not a plain clip name.
bool FindClipIconFile(const ProviderPath& containerPath, const ProviderPath& itemKey,
                      UTF16String& out);

// The clip's icon (FindClipIconFile) drawn at the size asked for; null when
// there is none or it does not decode. The caller owns the buffer.
KpixHandle DrawClipIcon(const ProviderPath& containerPath, const ProviderPath& itemKey,
                        unsigned width, unsigned height);

}  // namespace Vyr::P2Utils
