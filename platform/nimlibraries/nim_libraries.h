#pragma once
// NimLibraries: the host's list of the user's cloud libraries and their
// names, from the catalogue (cloud_library_catalogue.h). 8-bit (UTF-8)
// strings throughout. Any thread.

#include <string>
#include <vector>

namespace NimLibraries {

// Appends the ids of the user's libraries, in the catalogue's order.
void GetLibraryList(std::vector<std::string>& ids);
// The library's display name; empty for an unknown id.
std::string GetLibraryNameFromLibraryID(const std::string& id);

}  // namespace NimLibraries
