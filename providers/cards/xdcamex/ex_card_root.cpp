#include "providers/cards/xdcamex/ex_card_root.h"

#include <algorithm>

#include "platform/kel/path_utils.h"
#include "providers/cards/xdcamex/ex_card_names.h"

namespace Vyr::XDCAMEXUtils {
namespace {

constexpr char16_t kSeparator = u'/';

// The position of the separator that begins the last BPAV component of
// `path`, or npos.
std::size_t FindLastCardFolder(const UTF16String& path) {
    const std::size_t length = kCardFolder.size() + 1;
    if (path.size() < length) return UTF16String::npos;
    for (std::size_t p = path.size() - length + 1; p-- > 0;) {
        if (path[p] != kSeparator) continue;
        const std::size_t end = p + length;
        if (end < path.size() && path[end] != kSeparator) continue;
        if (MatchesCardName(std::u16string_view(path).substr(p + 1, kCardFolder.size()),
                            kCardFolder))
            return p;
    }
    return UTF16String::npos;
}

}  // namespace

UTF16String GetCardRoot(const UTF16String& path) {
    const std::size_t p = FindLastCardFolder(path);
    if (p == UTF16String::npos) return Kel::PathUtils::GetFullDirectoryPart(path);
    return path.substr(0, std::min(path.size(), p + kCardFolder.size() + 2));
}

UTF16String GetCardParentFolder(const UTF16String& path) {
    const std::size_t p = FindLastCardFolder(path);
    if (p == UTF16String::npos || p == 0) return {};
    const std::size_t q = path.rfind(kSeparator, p - 1);
    if (q == UTF16String::npos || q == 0) return {};
    return path.substr(0, q);
}

UTF16String CardRelativePath(const UTF16String& uri) {
    if (uri.size() <= 2) return {};
    UTF16String relative = uri.substr(2);
    std::replace(relative.begin(), relative.end(), u'\\', kSeparator);
    if (!Kel::PathUtils::IsContainedRelativePath(relative)) return {};
    return relative;
}

UTF16String ResolveCardUri(const UTF16String& cardRoot, const UTF16String& uri) {
    const UTF16String relative = CardRelativePath(uri);
    return relative.empty() ? UTF16String() : cardRoot + relative;
}

}  // namespace Vyr::XDCAMEXUtils
