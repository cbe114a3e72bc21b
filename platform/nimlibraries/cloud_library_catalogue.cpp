#include "platform/nimlibraries/cloud_library_catalogue.h"

#include <mutex>

namespace QwixManager {
namespace {

struct Catalogue {
    std::mutex mutex;
    std::vector<CloudLibrary> libraries;
    std::vector<std::string> cleared;
};

Catalogue& State() {
    static Catalogue* catalogue = new Catalogue;  // outlives every static that lists
    return *catalogue;
}

}  // namespace

void SetCloudLibraries(std::vector<CloudLibrary> libraries) {
    std::lock_guard lock(State().mutex);
    State().libraries = std::move(libraries);
}

void ResetCloudLibraries() {
    std::lock_guard lock(State().mutex);
    State().libraries.clear();
    State().cleared.clear();
}

CloudLibrary FindCloudLibrary(const std::string& id) {
    std::lock_guard lock(State().mutex);
    for (const CloudLibrary& library : State().libraries)
        if (library.id == id) return library;
    return {};
}

std::vector<CloudLibrary> CloudLibraries() {
    std::lock_guard lock(State().mutex);
    return State().libraries;
}

void RecordClearedLibrary(const std::string& id) {
    std::lock_guard lock(State().mutex);
    State().cleared.push_back(id);
}

std::vector<std::string> ClearedLibraries() {
    std::lock_guard lock(State().mutex);
    return State().cleared;
}

}  // namespace QwixManager
