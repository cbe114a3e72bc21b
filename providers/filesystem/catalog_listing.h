#pragma once
// The listing of one plain folder: its entries read in batches from the
// catalogue, one row per entry keyed by the entry's name, the requested
// columns filled (see catalog_info_row.h).
//
// Blocks on the disk; runs on the caller's thread (a worker for requests).
// `aborted` (may be empty) is polled before every batch and every entry; an
// abort gives an empty listing. A folder that changes while it is read is
// read again from the start, at most kMaxListingRestarts times; after that
// the listing goes on to its end without starting over, so a folder written
// to all the time still lists. A read error ends the listing with the rows
// read so far, and is traced.

#include <functional>
#include <set>
#include <string>

#include "framework/provider_types.h"

namespace Vyr {

constexpr int kMaxListingRestarts = 3;
constexpr unsigned kListingBatchSize = 64;

ProviderContentMap ListCatalogFolder(const std::string& folderPath,
                                     const std::set<std::string>& fields,
                                     const std::function<bool()>& aborted);
// The same listing with 16-bit keys and texts, equal to the wrapper's
// conversion of ListCatalogFolder's, each row made once.
ContentMap ListCatalogFolderInDeliveredForm(const std::string& folderPath,
                                            const std::set<std::string>& fields,
                                            const std::function<bool()>& aborted);

// Entries a root-like folder ("/" or a volume's root "/Volumes/Name") never
// shows: the system's own folders.
bool IsRootLikeFolder(const std::string& folderPath);
bool IsHiddenSystemEntry(const std::string& name);

}  // namespace Vyr
