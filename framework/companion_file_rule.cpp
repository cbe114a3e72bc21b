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
    std::string onDisk;
    const std::optional<oxucore::filesupport::FileStatus> status =
        oxucore::filesupport::StatusOnDisk(oxucore::string::UTF16to8(path), &onDisk);
    if (!status || !IsKind(status->type, kind)) return {};
    const UTF16String named = oxucore::string::UTF8to16(onDisk);
    const UTF16String resolved = oxucore::filesupport::ResolvedPath(named);
    const UTF16String resolvedFolder =
        oxucore::filesupport::ResolvedPath(Kel::PathUtils::GetOnDiskPath(folder));
    if (resolved.empty() || resolvedFolder.empty() ||
        !Kel::PathUtils::IsBelowFolder(resolvedFolder, resolved))
        return {};
    return named;
}

}  // namespace Vyr
