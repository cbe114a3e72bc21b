/*
 * Reads ids and names from catalogue copies; ids are added after those already in the vector, and
 * an unknown id yields the empty fallback library's name.
 */
#include "platform/nimlibraries/nim_libraries.h"

#include "platform/nimlibraries/cloud_library_catalogue.h"

namespace NimLibraries {

void GetLibraryList(std::vector<std::string>& ids) {
    for (const QwixManager::CloudLibrary& library : QwixManager::CloudLibraries())
        ids.push_back(library.id);
}

std::string GetLibraryNameFromLibraryID(const std::string& id) {
    return QwixManager::FindCloudLibrary(id).name;
}

}  // namespace NimLibraries
