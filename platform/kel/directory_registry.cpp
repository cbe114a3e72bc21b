/*
 * Answers folder names with paths: a registered folder wins, otherwise a default is worked out
 * anew at each call. Registrations live in one process-wide map behind a mutex. The trailing
 * separator is added when a folder is registered, and to a default when it is returned.
 */
#include "platform/kel/directory_registry.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/standard_folders.h"

namespace Kel {
namespace {

struct RegistryState {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, UTF16String, std::less<>> registered;
};

// The state is allocated once and never deleted, so it stays usable for calls made while static
// objects are destroyed at exit.
RegistryState& State() {
    static RegistryState* state = new RegistryState;
    return *state;
}

// $XDG_DATA_HOME/vyr when it is absolute, else ~/.local/share/vyr; "" without a home.
std::string DataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/vyr";
    const std::string home = oxucore::filesupport::GetUserHomeFolder();
    return home.empty() ? "" : home + "/.local/share/vyr";
}

// The installed resources when they are there, else the source tree's (a
// build that was never installed).
std::string ResourceFolder() {
    const std::string installed = VYR_RESOURCE_DIR_INSTALL;
    return PathUtils::IsDirectory(oxucore::string::UTF8to16(installed)) ? installed
                                                                        : VYR_RESOURCE_DIR_BUILD;
}

std::string DefaultFolder(std::string_view name) {
    if (name == "capsules" || name == "tutorialfootage") {
        const std::string data = DataFolder();
        return data.empty() ? "" : data + "/" + std::string(name);
    }
    if (name == "document.templates") return ResourceFolder() + "/templates";
    if (name == "application") return ResourceFolder() + "/application";
    return "";
}

}  // namespace

UTF16String DirectoryRegistry::FindDirectory(std::string_view name) {
    {
        std::lock_guard lock(State().mutex);
        const auto it = State().registered.find(name);
        if (it != State().registered.end()) return it->second;
    }
    // The lock is released by now, so the disk check in ResourceFolder does not hold up other
    // threads. An unknown name gives an empty default, which AddTrailingSlash leaves empty.
    return PathUtils::AddTrailingSlash(oxucore::string::UTF8to16(DefaultFolder(name)));
}

void DirectoryRegistry::RegisterDirectory(std::string_view name, const UTF16String& folder) {
    std::lock_guard lock(State().mutex);
    State().registered[std::string(name)] = PathUtils::AddTrailingSlash(folder);
}

void DirectoryRegistry::Reset() {
    std::lock_guard lock(State().mutex);
    State().registered.clear();
}

}  // namespace Kel
