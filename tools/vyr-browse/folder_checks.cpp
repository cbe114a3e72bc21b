/*
 * Both checks first ask whether the path as typed is a directory, answer at once if it is not, and
 * otherwise pass its UTF-8 form to the file-system backend.
 */
#include "tools/vyr-browse/folder_checks.h"

#include <vector>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_access.h"
#include "platform/oxucore/file_system.h"

namespace vyrbrowse {

bool MayReadFolder(const UTF16String& path) {
    if (!Kel::PathUtils::IsDirectoryAsTyped(path)) return true;
    const std::string folder = oxucore::string::UTF16to8(path);
    return oxucore::filesupport::HasReadAccess(folder) &&
           oxucore::filesupport::HasSearchAccess(folder);
}

size_t CountHiddenEntries(const UTF16String& path) {
    if (!Kel::PathUtils::IsDirectoryAsTyped(path)) return 0;
    std::vector<oxucore::filesupport::DirectoryEntry> entries;
    // A listing that fails also gives 0, so 0 does not prove that the folder has no hidden
    // entries.
    if (oxucore::filesupport::FileSystem()->List(oxucore::string::UTF16to8(path), entries, {}) != 0)
        return 0;
    size_t hidden = 0;
    for (const auto& entry : entries) hidden += !entry.name.empty() && entry.name.front() == '.';
    return hidden;
}

}  // namespace vyrbrowse
