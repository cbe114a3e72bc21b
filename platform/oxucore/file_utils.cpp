/*
 * Answers path questions by handing them to Kel::PathUtils, adding only the rule for which folders
 * count as bundles.
 */
#include "platform/oxucore/file_utils.h"

#include <algorithm>

#include "platform/kel/path_utils.h"

namespace oxucore::utility {

bool FileUtils::IsHidden(const UTF16String& path) {
    return Kel::PathUtils::IsHiddenPath(path);
}

bool FileUtils::DirectoryExists(const UTF16String& path) {
    return Kel::PathUtils::IsDirectoryAsTyped(path);
}

bool FileUtils::IsBundleDirectory(const UTF16String& path) {
    // The slash goes first, so a folder typed as "Foo.app/" is still matched by its extension;
    // DirectoryExists is then called only when the name matches.
    const UTF16String folder = Kel::PathUtils::RemoveTrailingSlash(path);
    const bool packageName = std::any_of(
        std::begin(kBundleExtensions), std::end(kBundleExtensions),
        [&](const char16_t* ext) { return Kel::PathUtils::FileHasExtension(folder, ext); });
    return packageName && DirectoryExists(folder);
}

}  // namespace oxucore::utility
