#pragma once
// What the host's extension-host manager (QwixManager) knows of the user's
// cloud libraries and their synced elements: the source of NimLibraries
// (nim_libraries.h) and NimLibrariesLocal (nim_libraries_local.h).
//
// This platform reaches no cloud service: the catalogue is empty until a
// host or test fills it (SetCloudLibraries); a test's reset empties it and
// forgets the cleared libraries. Any thread; every call takes a short lock.

#include <string>
#include <vector>

namespace QwixManager {

struct CloudLibraryElement {
    std::string id;
    std::string name;
    // The element's package file in the local cache; empty when it is not
    // synced yet.
    std::string capsulePath;
};

struct CloudLibrary {
    std::string id;
    std::string name;
    std::vector<CloudLibraryElement> elements;
};

// Replaces the catalogue; libraries and elements keep this order.
void SetCloudLibraries(std::vector<CloudLibrary> libraries);
// A copy of the library with that id, or one with an empty id when none.
CloudLibrary FindCloudLibrary(const std::string& id);
std::vector<CloudLibrary> CloudLibraries();

// The libraries whose local data was cleared (NimLibrariesLocal::
// ClearLibraryData), in call order.
void RecordClearedLibrary(const std::string& id);
std::vector<std::string> ClearedLibraries();

}  // namespace QwixManager
