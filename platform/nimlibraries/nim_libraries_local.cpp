/*
 * Answers where a library's synced elements lie in the local cache. Ids, names and package paths
 * come from the catalogue, while schema, thumbnail and library paths are built as text below a
 * root folder. Nothing here touches the disk, so a returned path need not exist.
 */
#include "platform/nimlibraries/nim_libraries_local.h"

#include <cstdlib>
#include <mutex>

#include "platform/kel/path_utils.h"
#include "platform/nimlibraries/cloud_library_catalogue.h"

namespace NimLibrariesLocal {
namespace {

std::mutex gMutex;
std::string gRoot;

// A relative or empty XDG_CACHE_HOME is passed over in favour of HOME. "/tmp/c" gives
// "/tmp/c/vyr/nimlibraries".
std::string DefaultRoot() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::string(cache) + "/vyr/nimlibraries";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.cache/vyr/nimlibraries";
}

// The environment is read again on each call until a root is set.
std::string Root() {
    std::lock_guard lock(gMutex);
    return gRoot.empty() ? DefaultRoot() : gRoot;
}

bool IsPlainComponent(const std::string& s) {
    return Kel::PathUtils::IsPlainName(oxucore::string::UTF8to16(s));
}

std::string ElementFile(const std::string& libraryId, const std::string& elementName,
                        const char* leaf) {
    // Both parts become folder names, so one such as ".." or "a/b" would lead out of the library's
    // folder; it gives an empty path instead.
    if (!IsPlainComponent(libraryId) || !IsPlainComponent(elementName)) return {};
    return Root() + "/" + libraryId + "/" + elementName + "/" + leaf;
}

QwixManager::CloudLibraryElement FindElement(const std::string& libraryId,
                                             const std::string& elementId) {
    // The loop's reference to the member keeps the returned temporary library alive until the loop
    // ends; the element is returned as a copy.
    for (const auto& element : QwixManager::FindCloudLibrary(libraryId).elements)
        if (element.id == elementId) return element;
    return {};
}

// "/c/lib/Title.cap" gives "Title.cap". Without a separator rfind answers npos, which plus one
// wraps to 0, so the whole text is kept.
std::string StorageName(const std::string& capsulePath) {
    return capsulePath.substr(capsulePath.rfind('/') + 1);
}

}  // namespace

// Deletes no files and leaves the catalogue's entry in place; the call is only recorded.
void ClearLibraryData(const std::string& libraryId) {
    QwixManager::RecordClearedLibrary(libraryId);
}

void GetCapsuleElementIDs(const std::string& libraryId, std::vector<std::string>& elementIds) {
    for (const auto& element : QwixManager::FindCloudLibrary(libraryId).elements)
        elementIds.push_back(element.id);
}

std::string GetCapsulePath(const std::string& libraryId, const std::string& elementId) {
    return FindElement(libraryId, elementId).capsulePath;
}

std::string GetElementName(const std::string& libraryId, const std::string& elementId, bool*) {
    return FindElement(libraryId, elementId).name;
}

// The schema folder is named after the package file's leaf, extension included, and not after the
// element's id or display name.
std::string GetCapsuleSchemaPath(const std::string& libraryId, const std::string& elementId) {
    const std::string package = GetCapsulePath(libraryId, elementId);
    if (package.empty()) return {};
    return GetCapsuleSchemaPathForStorageID(libraryId, StorageName(package));
}

std::string GetLibraryDiskPath(const std::string& libraryId) {
    if (!IsPlainComponent(libraryId)) return {};
    return Root() + "/" + libraryId + "/";
}

std::string GetCapsuleSchemaPathForStorageID(const std::string& libraryId,
                                             const std::string& elementName) {
    return ElementFile(libraryId, elementName, "schema.json");
}

std::string GetCapsuleThumbnailPathForStorageID(const std::string& libraryId,
                                                const std::string& elementName) {
    return ElementFile(libraryId, elementName, "thumbnail.png");
}

// Kept as given, without normalising; an empty root brings the default back.
void SetCacheRoot(const std::string& root) {
    std::lock_guard lock(gMutex);
    gRoot = root;
}

}  // namespace NimLibrariesLocal
