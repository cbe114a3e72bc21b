/*
 * Normalises a path that the path utilities accept as valid, and returns others unchanged.
 */
#include "framework/typed_path.h"

#include "platform/kel/path_utils.h"

namespace Vyr {

UTF16String NormalizeTypedPath(const UTF16String& path) {
    if (!Kel::PathUtils::IsValidPath(path)) return path;
    return Kel::PathUtils::ToNormalizedPath(path);
}

}  // namespace Vyr
