/*
 * Decides which entries may be handed out as companion files by comparing resolved locations,
 * while answering with the names found on disk. CompanionOnDisk settles one path: it finds the
 * entry, checks its kind, then checks that it lies below the folder. CompanionFilesIn reads a
 * whole folder and settles its location once for the plain files in it, passing only possible
 * links to CompanionOnDisk. A failed lookup or a refusal gives an empty result in both.
 */
#include "framework/companion_file_rule.h"

#include <optional>
#include <string>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_identity.h"
#include "platform/oxucore/file_system.h"

namespace Vyr {
namespace {

using oxucore::filesupport::EntryType;

// Types other than file and directory match no kind, so they are refused whatever the caller asks
// for.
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

// Where the folder leads; its form on disk is looked for only when it is not
// there as given. Kept for the listing within a FolderReadScope, as the same
// folder is asked for many entries.
UTF16String ResolvedFolder(const UTF16String& folder) {
    UTF16String resolved = oxucore::filesupport::ResolvedPath(folder);
    if (resolved.empty())
        resolved = oxucore::filesupport::ResolvedPath(Kel::PathUtils::GetOnDiskPath(folder));
    return resolved;
}

}  // namespace

UTF16String CompanionOnDisk(const UTF16String& path, const UTF16String& folder,
                            CompanionKind kind) {
    // An entry there as named is resolved and typed in one walk; one named
    // in another letter case is found first.
    oxucore::filesupport::FileStatus status;
    // Keeps the entry's own name for the answer, while `resolved` is used only for the check: a
    // link A.XML to B.XML in the same card is answered as A.XML.
    UTF16String named = path;
    UTF16String resolved = oxucore::filesupport::ResolvedPath(path, status);
    if (resolved.empty()) {
        std::string onDisk;
        const auto found =
            oxucore::filesupport::StatusOnDisk(oxucore::string::UTF16to8(path), &onDisk);
        if (!found) return {};
        named = oxucore::string::UTF8to16(onDisk);
        // Resolving again also fills `status` for the name that was found, which the kind check
        // below reads.
        resolved = oxucore::filesupport::ResolvedPath(named, status);
    }
    if (!IsKind(status.type, kind)) return {};
    const UTF16String resolvedFolder = ResolvedFolder(folder);
    // An empty location on either side means it could not be resolved, and is refused rather than
    // compared.
    if (resolved.empty() || resolvedFolder.empty() ||
        !Kel::PathUtils::IsBelowFolder(resolvedFolder, resolved))
        return {};
    return named;
}

std::vector<std::string> CompanionFilesIn(const UTF16String& folder, const UTF16String& card,
                                          const CompanionNameFilter& accept) {
    namespace fs = oxucore::filesupport;
    std::vector<std::string> files;
    std::string onDisk;
    const auto status = fs::StatusOnDisk(oxucore::string::UTF16to8(folder), &onDisk);
    if (!status || status->type != EntryType::kDirectory) return files;
    const auto entries = fs::ReadFolder(*fs::FileSystem(), onDisk, *status, {});
    if (!entries) return files;
    const UTF16String resolvedCard = ResolvedFolder(card);
    const UTF16String resolvedFolder = fs::ResolvedPath(oxucore::string::UTF8to16(onDisk));
    // "At or below", because `folder` may be the card itself; a file directly in it is still below
    // the card.
    const bool folderInCard = !resolvedCard.empty() && !resolvedFolder.empty() &&
                              Kel::PathUtils::IsAtOrBelowFolder(resolvedCard, resolvedFolder);
    // A folder of "/" keeps its single slash; "/media/card" becomes "/media/card/".
    const std::string prefix = onDisk.back() == '/' ? onDisk : onDisk + "/";
    UTF16String name;
    for (const fs::DirectoryEntry& entry : *entries) {
        if (entry.type != EntryType::kFile) continue;
        name = oxucore::string::UTF8to16(entry.name);
        if (!accept(name)) continue;
        std::string path = prefix + entry.name;
        // A possible link is checked against the card, not `folder`: from /card/Clip, a link to a
        // file in /card/Sub is kept and one to a file in /home is dropped.
        const bool kept = entry.mayBeLink ? !CompanionOnDisk(oxucore::string::UTF8to16(path), card,
                                                             CompanionKind::kFile)
                                                 .empty()
                                          : folderInCard;
        if (kept) files.push_back(std::move(path));
    }
    return files;
}

}  // namespace Vyr
