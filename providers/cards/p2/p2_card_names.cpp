#include "providers/cards/p2/p2_card_names.h"

#include "platform/kel/path_utils.h"

namespace Vyr::P2Utils {

UTF16String LeafName(const UTF16String& path) {
    return Kel::PathUtils::GetFullFilePart(Kel::PathUtils::RemoveTrailingSlash(path));
}

}  // namespace Vyr::P2Utils
