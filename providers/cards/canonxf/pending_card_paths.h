#pragma once
// Path joins of the card providers. Pure text; any thread.

#include "platform/kel/path_utils.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// `base` with one trailing separator ensured, followed by `leaf`.
inline UTF16String JoinPath(const UTF16String& base, const UTF16String& leaf) {
    return Kel::PathUtils::AddTrailingSlash(base) + leaf;
}

// A copy without trailing separators; a path of separators only becomes empty.
inline UTF16String StripTrailingPathSeparators(const UTF16String& path) {
    UTF16String stripped = path;
    const UTF16String& separator = Kel::PathUtils::kPathSeparator;
    while (stripped.size() >= separator.size() &&
           stripped.compare(stripped.size() - separator.size(), separator.size(), separator) == 0)
        stripped.erase(stripped.size() - separator.size());
    return stripped;
}

}  // namespace Vyr
