#pragma once
// How the camera-card providers match a name listed on a card against a
// fixed name of the card's layout: whatever its letter case, as the host's
// default file system does, so a card copied to a disk that keeps case and
// renamed there still reads as a card. Pure text; any thread.

#include <string_view>

#include "platform/oxucore/file_support.h"

namespace Vyr {

// Whether a listed name is the layout's fixed name `cardName`.
inline bool MatchesCardName(std::u16string_view name, std::u16string_view cardName) {
    return oxucore::filesupport::CompareFileNames(name, cardName) == 0;
}

}  // namespace Vyr
