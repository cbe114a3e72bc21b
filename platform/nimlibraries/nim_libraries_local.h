#pragma once
// NimLibrariesLocal: the host's local cache of the cloud libraries: which
// elements a library holds (from the catalogue, cloud_library_catalogue.h)
// and where the cache keeps each element's files.
//
// Layout: <cache root>/<library id>/ is the library's folder on disk;
// <cache root>/<library id>/<storage name>/schema.json (the element's capsule
// description, capsule.h) and .../thumbnail.png, where the storage name is
// the file name of the element's package. The root is
// $XDG_CACHE_HOME/vyr/nimlibraries (or ~/.cache/...), changeable by a host
// or test (SetCacheRoot). Ids and names come from paths the library was
// given: one that is empty, ".", ".." or holds '/' or a NUL names nothing,
// and the answer is the empty path, so no lookup leaves the cache.
//
// 8-bit (UTF-8) strings; no disk access; any thread.

#include <string>
#include <vector>

namespace NimLibrariesLocal {

// Drops what the cache holds in memory for the library, so the next reads
// see what was synced since. (Recorded in the catalogue for tests.)
void ClearLibraryData(const std::string& libraryId);
// Appends the ids of the library's elements, in the catalogue's order.
void GetCapsuleElementIDs(const std::string& libraryId, std::vector<std::string>& elementIds);
// The element's package path; empty when the cache has none.
std::string GetCapsulePath(const std::string& libraryId, const std::string& elementId);
// The element's display name; `flag` is the host's and is left alone.
std::string GetElementName(const std::string& libraryId, const std::string& elementId,
                           bool* flag = nullptr);
// The schema file of the element; empty when it has no package.
std::string GetCapsuleSchemaPath(const std::string& libraryId, const std::string& elementId);
// The library's folder, ending with a separator.
std::string GetLibraryDiskPath(const std::string& libraryId);

std::string GetCapsuleSchemaPathForStorageID(const std::string& libraryId,
                                             const std::string& elementName);
std::string GetCapsuleThumbnailPathForStorageID(const std::string& libraryId,
                                                const std::string& elementName);

void SetCacheRoot(const std::string& root);

}  // namespace NimLibrariesLocal
