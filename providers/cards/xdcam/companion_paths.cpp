#include "providers/cards/xdcam/companion_paths.h"

#include "platform/kel/path_utils.h"

namespace Vyr::XDCAMUtils {

UTF16String StripLeadingSeparators(const UTF16String& path) {
    const UTF16String& separator = Kel::PathUtils::kPathSeparator;
    std::size_t start = 0;
    while (path.compare(start, separator.size(), separator) == 0) start += separator.size();
    return path.substr(start);
}

}  // namespace Vyr::XDCAMUtils
