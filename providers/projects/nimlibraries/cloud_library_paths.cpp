/*
 * Matches by text alone: the library id is cut from the directory and searched for in the
 * candidate's path, after the cheap prefix test and the disk test have passed.
 */
#include "providers/projects/nimlibraries/cloud_library_paths.h"

#include <string_view>

#include "framework/provider_constants.h"
#include "platform/kel/path_utils.h"

namespace Vyr {
namespace {

constexpr char16_t kSeparator = u'/';

// The library must not be empty, since front() and back() need a character; CloudLibraryHolds
// answers that case itself.
bool ContainsAsComponents(std::u16string_view path, std::u16string_view library) {
    const bool openStart = library.front() == kSeparator;
    const bool openEnd = library.back() == kSeparator;
    // A rejected match does not end the search: for "lib1" in "/lib10/lib1" the match at 1 fails
    // on the following '0', the one at 7 succeeds.
    for (size_t at = path.find(library); at != std::u16string_view::npos;
         at = path.find(library, at + 1)) {
        const size_t end = at + library.size();
        const bool startsName = openStart || at == 0 || path[at - 1] == kSeparator;
        const bool endsName = openEnd || end == path.size() || path[end] == kSeparator;
        if (startsName && endsName) return true;
    }
    return false;
}

}  // namespace

bool CloudLibraryHolds(const UTF16String& directory, const UTF16String& candidate) {
    if (!directory.starts_with(kNimLibrariesPath)) return false;
    if (!Kel::PathUtils::ExistsOnDisk(candidate, false)) return false;
    const std::u16string_view library =
        std::u16string_view(directory).substr(kNimLibrariesPath.size());
    return library.empty() || ContainsAsComponents(candidate, library);
}

}  // namespace Vyr
