/*
 * Assembles one listing row from cached XMP values and collects the companion paths for ExtraPath.
 * A row is begun by StartCanonXFRow, may be given ExtraPath by its builder, and is merged into the
 * output map by StoreCanonXFRow.
 */
#include "providers/cards/canonxf/canon_xf_clip_rows.h"

#include <vector>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"

namespace Vyr {
namespace {

using namespace XMPSupport;

// Only a std::string is tested for length; a value of another type counts as usable once it is not
// empty.
bool IsUsable(const any_value_t& value) {
    if (value.empty()) return false;
    const std::string* text = value.get_if<std::string>();
    return !text || !text->empty();
}

// The row's Name: the first usable cached value of `rows`, else `key`.
any_value_t NameOf(XMPColumnCache& cache, const std::string& path, const std::string& key) {
    for (int row : {kShotName, kName}) {
        any_value_t value;
        if (GetXMPColumnValue(cache, path, row, value) && IsUsable(value)) return value;
    }
    return key;
}

}  // namespace

FieldBitSet CanonXFListingFields(const std::set<std::string>& wanted) {
    FieldBitSet fields = ParseFields(wanted);
    // Added to the wanted fields, never replacing them. NameOf asks for kShotName even when the
    // caller did not want that column.
    for (int row : {kIdentifier, kRelation, kScale, kShotName}) fields.set(row);
    return fields;
}

ProviderValue StartCanonXFRow(XMPColumnCache& cache, const std::string& path,
                              const std::string& key) {
    ProviderValue row;
    GetCachedXMPFields(cache, path, row);
    // Must follow GetCachedXMPFields, so that the chosen name and the real path win over cached
    // values under the same properties.
    row[kXMPCrossReference[kName].property] = NameOf(cache, path, key);
    row[kXMPCrossReference[kPath].property] = path;
    for (int timecodeRow : {kDuration, kStartTimecode}) {
        if (!cache.fields[timecodeRow]) continue;
        std::string text;
        // The result is not tested, as text starts empty and the field is written either way.
        GetXMPColumnString(cache, path, timecodeRow, text);
        row[kXMPCrossReference[timecodeRow].property] = text;
    }
    return row;
}

void StoreCanonXFRow(ProviderContentMap& items, const std::string& key, const ProviderValue& row) {
    ProviderValue& stored = items[key];
    // Copies field by field, so when a second file has the same title, its Path replaces the first
    // one's while fields that only the first row had remain.
    for (const auto& [field, value] : row) stored[field] = value;
}

void CanonXFExtraPaths::AddFileIfExists(const UTF16String& path) {
    // The Vyr:: is needed: the bare name would find this one-argument member and not compile.
    Vyr::AddFileIfExists(path, card_, paths_);
}

void CanonXFExtraPaths::AddFolderIfExists(const UTF16String& path) {
    Vyr::AddFolderIfExists(path, card_, paths_);
}

void CanonXFExtraPaths::AddFolderWithFiles(const UTF16String& folder) {
    if (!Kel::PathUtils::IsDirectory(folder)) return;
    AddFolderIfExists(folder);
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(folder).GetContainedFilePaths(files, false);
    // Each file passes the card test by itself, even when its folder was accepted.
    for (const UTF16String& file : files) AddFileIfExists(file);
}

void CanonXFExtraPaths::AddFilesWhere(const UTF16String& folder, const UTF16String& extension,
                                      const std::function<bool(const UTF16String& title)>& keep) {
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(folder).GetContainedFilePaths(extension, files, false);
    for (const UTF16String& file : files)
        if (keep(Kel::PathUtils::GetFilePart(file))) AddFileIfExists(file);
}

}  // namespace Vyr
