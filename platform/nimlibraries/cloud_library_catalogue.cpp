/*
 * Holds the process's one list of cloud libraries and the log of cleared ones, both behind a
 * single mutex. Readers get copies, so nothing they hold changes when the catalogue is replaced.
 */
#include "platform/nimlibraries/cloud_library_catalogue.h"
#include "platform/nimlibraries/cloud_library_catalogue_state.h"

#include <mutex>

namespace QwixManager {
namespace internal {

Catalogue& State() {
    static Catalogue* catalogue = new Catalogue;  // outlives every static that lists
    return *catalogue;
}

}  // namespace internal

using internal::State;

void SetCloudLibraries(std::vector<CloudLibrary> libraries) {
    std::lock_guard lock(State().mutex);
    State().libraries = std::move(libraries);
}

// The first match wins if ids repeat. An empty `id` can match nothing but a library whose own id
// is empty, or the fallback.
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

// Appends without looking the id up, so unknown and repeated ids are recorded too.
void RecordClearedLibrary(const std::string& id) {
    std::lock_guard lock(State().mutex);
    State().cleared.push_back(id);
}

std::vector<std::string> ClearedLibraries() {
    std::lock_guard lock(State().mutex);
    return State().cleared;
}

}  // namespace QwixManager
