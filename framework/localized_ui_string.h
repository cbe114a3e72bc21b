#pragma once
// The display-name convention of providers: GetUIString answers the host
// localiser's text for its key (the key, '=' and the English default, as
// "$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Volume") as UTF-8. Any thread.

#include <string>
#include <string_view>

#include "framework/export.h"

namespace Vyr {

VYR_EXPORT std::string LocalizedUIString(std::string_view keyAndDefault);

}  // namespace Vyr
