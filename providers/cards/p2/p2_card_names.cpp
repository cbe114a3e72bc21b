/*
 * Tests clip names before they become part of a path.
 */
#include "providers/cards/p2/p2_card_names.h"

namespace Vyr::P2Utils {

bool IsLeafClipName(const UTF16String& clipName) {
    // The length is given because a plain literal would end at the NUL.
    static const UTF16String kNotInLeaf(u"/\0", 2);
    return clipName.find_first_of(kNotInLeaf) == UTF16String::npos;
}

}  // namespace Vyr::P2Utils
