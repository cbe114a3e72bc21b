/*
 * Looks the three field names up once, so that code filling many rows tests plain flags.
 */
#include "providers/projects/name_path_fields.h"

#include "framework/provider_constants.h"

namespace Vyr {

NamePathFields::NamePathFields(const std::set<std::string>& wanted)
    : name(wanted.count(kSDKNameField) != 0),
      path(wanted.count(kSDKPathField) != 0),
      extraPath(wanted.count(kSDKExtraPathField) != 0) {}

}  // namespace Vyr
