#include "providers/cards/xdcam/companion_paths.h"

#include <algorithm>
#include <string_view>

#include "platform/kel/path_utils.h"

namespace Vyr::XDCAM {

void AddPathIfExists(const UTF16String& path, array_t& list) {
    const UTF16String onDisk = Kel::PathUtils::GetOnDiskPath(path);
    if (!onDisk.empty()) list.emplace_back(oxucore::string::UTF16toStdString(onDisk));
}

void AppendListedPaths(const std::vector<UTF16String>& paths, array_t& list) {
    for (const UTF16String& path : paths)
        list.emplace_back(oxucore::string::UTF16toStdString(path));
}

UTF16String StripLeadingSeparators(const UTF16String& path) {
    const UTF16String& separator = Kel::PathUtils::kPathSeparator;
    std::size_t start = 0;
    while (path.compare(start, separator.size(), separator) == 0) start += separator.size();
    return path.substr(start);
}

bool StaysInFolder(const UTF16String& relative) {
    std::u16string_view rest = relative;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(u'/'), rest.size());
        if (rest.substr(0, end) == u"..") return false;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return true;
}

}  // namespace Vyr::XDCAM
