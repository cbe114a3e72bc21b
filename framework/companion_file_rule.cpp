#include "framework/companion_file_rule.h"

#include <optional>
#include <string>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_identity.h"
#include "platform/oxucore/file_system.h"

namespace Vyr {
namespace {

using oxucore::filesupport::EntryType;

bool IsKind(EntryType type, CompanionKind kind) {
    switch (kind) {
        case CompanionKind::kFile:
            return type == EntryType::kFile;
        case CompanionKind::kFolder:
            return type == EntryType::kDirectory;
        case CompanionKind::kFileOrFolder:
            return type == EntryType::kFile || type == EntryType::kDirectory;
    }
    return false;
}

}  // namespace

UTF16String CompanionOnDisk(const UTF16String& path, const UTF16String& folder,
                            CompanionKind kind) {
    // An entry there as named is resolved and typed in one walk; one named
    // in another letter case is found first.
    oxucore::filesupport::FileStatus status;
    UTF16String named = path;
    UTF16String resolved = oxucore::filesupport::ResolvedPath(path, status);
    if (resolved.empty()) {
        std::string onDisk;
        const auto found =
            oxucore::filesupport::StatusOnDisk(oxucore::string::UTF16to8(path), &onDisk);
        if (!found) return {};
        named = oxucore::string::UTF8to16(onDisk);
        resolved = oxucore::filesupport::ResolvedPath(named, status);
    }
    if (!IsKind(status.type, kind)) return {};
    // The folder is the same for many entries and its resolution is kept
    // for the listing: its form on disk is looked for only when it is not
    // there as given.
    UTF16String resolvedFolder = oxucore::filesupport::ResolvedPath(folder);
    if (resolvedFolder.empty())
        resolvedFolder = oxucore::filesupport::ResolvedPath(Kel::PathUtils::GetOnDiskPath(folder));
    if (resolved.empty() || resolvedFolder.empty() ||
        !Kel::PathUtils::IsBelowFolder(resolvedFolder, resolved))
        return {};
    return named;
}

}  // namespace Vyr
