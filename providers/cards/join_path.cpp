/*
 * Joins a folder and its leaves as text; in JoinPath3 each result is the next folder, so "/c" with
 * "x", "y", "z" gives "/c/x/y/z".
 */
#include "providers/cards/join_path.h"

#include "platform/kel/path_utils.h"

namespace Vyr {

UTF16String JoinPath(const UTF16String& folder, const UTF16String& leaf) {
    return Kel::PathUtils::AddTrailingSlash(folder) + leaf;
}

UTF16String JoinPath3(const UTF16String& folder, const UTF16String& a, const UTF16String& b,
                      const UTF16String& c) {
    return JoinPath(JoinPath(JoinPath(folder, a), b), c);
}

}  // namespace Vyr
