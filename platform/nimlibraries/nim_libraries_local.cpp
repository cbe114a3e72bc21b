#include "platform/nimlibraries/nim_libraries_local.h"

#include <cstdlib>
#include <mutex>

namespace NimLibrariesLocal {
namespace {

std::mutex gMutex;
std::string gRoot;

std::string DefaultRoot() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::string(cache) + "/vyr/nimlibraries";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.cache/vyr/nimlibraries";
}

std::string Root() {
    std::lock_guard lock(gMutex);
    return gRoot.empty() ? DefaultRoot() : gRoot;
}

bool IsPlainComponent(const std::string& s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\0') == std::string::npos;
}

std::string ElementFile(const std::string& libraryId, const std::string& elementName,
                        const char* leaf) {
    if (!IsPlainComponent(libraryId) || !IsPlainComponent(elementName)) return {};
    return Root() + "/" + libraryId + "/" + elementName + "/" + leaf;
}

}  // namespace

std::string GetCapsuleSchemaPathForStorageID(const std::string& libraryId,
                                             const std::string& elementName) {
    return ElementFile(libraryId, elementName, "schema.json");
}

std::string GetCapsuleThumbnailPathForStorageID(const std::string& libraryId,
                                                const std::string& elementName) {
    return ElementFile(libraryId, elementName, "thumbnail.png");
}

void SetCacheRoot(const std::string& root) {
    std::lock_guard lock(gMutex);
    gRoot = root;
}

void ResetCacheRoot() {
    SetCacheRoot({});
}

}  // namespace NimLibrariesLocal
