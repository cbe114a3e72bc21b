/*
 * Hands key and default to the shared localiser as one string and converts its UTF-16 answer to
 * UTF-8.
 */
#include "framework/localized_ui_string.h"

#include "platform/oxucore/localizer.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

std::string LocalizedUIString(std::string_view keyAndDefault) {
    return oxucore::string::UTF16to8(oxucore::config::Localizer::Get().Localize(keyAndDefault));
}

}  // namespace Vyr
