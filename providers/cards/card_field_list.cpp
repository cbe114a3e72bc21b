/*
 * Collects the property names of the cross-reference table into a sorted set, where repeated
 * properties collapse into one.
 */
#include "providers/cards/card_field_list.h"

#include "framework/xmp_cross_reference.h"

namespace Vyr {

std::set<std::string> CardFieldList() {
    std::set<std::string> fields;
    for (const auto& row : XMPSupport::kXMPCrossReference) fields.insert(row.property);
    return fields;
}

}  // namespace Vyr
