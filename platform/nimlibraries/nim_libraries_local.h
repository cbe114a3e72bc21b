#pragma once
// NimLibrariesLocal: where the host's local cache of the cloud libraries keeps
// each library element's files.
//
// Layout: <cache root>/<library id>/<element name>/schema.json (the element's
// capsule description, capsule.h) and .../thumbnail.png. The root is
// $XDG_CACHE_HOME/vyr/nimlibraries (or ~/.cache/...), changeable by a host or
// test (SetCacheRoot). Ids and names come from paths the library was given:
// one that is empty, ".", ".." or holds '/' or a NUL names no element, and the
// answer is the empty path, so no lookup leaves the cache.
//
// Pure path arithmetic (no disk access); any thread.

#include <string>

namespace NimLibrariesLocal {

std::string GetCapsuleSchemaPathForStorageID(const std::string& libraryId,
                                             const std::string& elementName);
std::string GetCapsuleThumbnailPathForStorageID(const std::string& libraryId,
                                                const std::string& elementName);

void SetCacheRoot(const std::string& root);
void ResetCacheRoot();

}  // namespace NimLibrariesLocal
