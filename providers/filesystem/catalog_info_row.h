#pragma once
// The row of one catalogue entry: a value for each requested column of
// kMacDirectoryColumns, made from the entry's name, its catalogue record
// (only the parts the requested columns asked for are read), its XMP
// metadata (through the listing's cache) and, for a host project, its lock.
//
// Listings on several threads build rows at once; each call works on its own
// row and cache. The only shared state is the display-name choice, read from
// the debug settings again whenever they change (atomically).

#include <string>

#include "framework/provider_types.h"
#include "framework/xmp_column_cache.h"
#include "platform/coreservices/catalog_info.h"
#include "providers/filesystem/mac_directory_columns.h"

namespace Vyr {

// Writes each requested column into `row` under its key, replacing what was
// there; answers false, writing nothing, only when the full path is empty.
// Reads the entry's XMP and lock file from disk when those columns are
// requested (blocking); never throws for a malformed record.
bool BuildCatalogInfoRow(const std::string& name, const MacDirectoryColumnSet& columns,
                         const std::string& folderPath, const CoreServices::FSCatalogInfo& info,
                         ProviderValue& row, XMPColumnCache& cache);
// The same row with 16-bit keys and texts, as the wrapper would convert it.
bool BuildCatalogInfoRow(const std::string& name, const MacDirectoryColumnSet& columns,
                         const std::string& folderPath, const CoreServices::FSCatalogInfo& info,
                         FieldMap& row, XMPColumnCache& cache);

// A listing's XMP cache, reading the eight properties of the catalogue's XMP
// columns (description, tape names, timecodes, scene, shot name, log
// comment) whatever columns were requested.
XMPColumnCache MakeDirectoryXMPColumnCache();

// The folder path and the name with exactly one '/' between.
std::string CatalogFullPath(const std::string& folderPath, const std::string& name);

// The catalogue name as UTF-8; names that were not valid UTF-8 on disk turn
// back into their bytes.
std::string HfsNameToUtf8(const CoreServices::HFSUniStr255& name);

// Whether the folder at `path` is a bundle.
bool IsBundlePath(const std::string& path);

// The debug-settings key that chooses display names ("true", the default)
// over raw leaf names (any other text) for the Name column.
inline constexpr const char* kUseFileSystemDisplayNameKey = "Vyr.UseFileSystemDisplayName";

}  // namespace Vyr
