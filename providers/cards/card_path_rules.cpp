/*
 * Applies the companion rule for the card providers' file lists. The three single-path Add
 * functions differ only in the kind they pass to AddIfCompanion; MediaFileOnCard asks the same
 * question but returns the path, and AddFilesIn takes a whole folder at once.
 */
#include "providers/cards/card_path_rules.h"

#include "platform/kel/path_utils.h"

namespace Vyr {

namespace {

void AddIfCompanion(const UTF16String& path, const UTF16String& folder, CompanionKind kind,
                    array_t& list) {
    // An empty answer means the entry was refused or not found, and the list then stays unchanged.
    const UTF16String onDisk = CompanionOnDisk(path, folder, kind);
    if (!onDisk.empty()) list.emplace_back(oxucore::string::UTF16to8(onDisk));
}

}  // namespace

void AddFileIfExists(const UTF16String& path, const UTF16String& card, array_t& list) {
    AddIfCompanion(path, card, CompanionKind::kFile, list);
}

void AddFolderIfExists(const UTF16String& path, const UTF16String& card, array_t& list) {
    AddIfCompanion(path, card, CompanionKind::kFolder, list);
}

void AddPathIfExists(const UTF16String& path, const UTF16String& card, array_t& list) {
    AddIfCompanion(path, card, CompanionKind::kFileOrFolder, list);
}

void AddFilesIn(const UTF16String& folder, const UTF16String& card,
                const CompanionNameFilter& accept, array_t& list) {
    std::vector<std::string> files = CompanionFilesIn(folder, card, accept);
    // Entries already in the list are kept, and the new ones follow them in the order
    // CompanionFilesIn gave.
    list.reserve(list.size() + files.size());
    for (std::string& file : files) list.emplace_back(std::move(file));
}

UTF16String MediaFileOnCard(const UTF16String& path, const UTF16String& card) {
    return CompanionOnDisk(path, card, CompanionKind::kFile);
}

UTF16String OnDiskPathOrAsGiven(const UTF16String& path) {
    UTF16String onDisk = Kel::PathUtils::GetOnDiskPath(path);
    return onDisk.empty() ? path : onDisk;
}

}  // namespace Vyr
