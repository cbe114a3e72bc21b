#include "providers/cards/p2/p2_card_names.h"

#include "platform/kel/path_utils.h"

namespace Vyr::P2Utils {

bool IsLeafClipName(const UTF16String& clipName) {
    static const UTF16String kNotInLeaf(u"/\0", 2);
    return clipName.find_first_of(kNotInLeaf) == UTF16String::npos;
}

UTF16String LeafName(const UTF16String& path) {
    return Kel::PathUtils::GetFullFilePart(Kel::PathUtils::RemoveTrailingSlash(path));
}

}  // namespace Vyr::P2Utils
