/*
 * Wraps a library id in a shared state, reads it back from a value, and cuts the id out of a
 * library path.
 */
#include "providers/projects/nimlibraries/nim_library_state.h"

#include <boost/make_shared.hpp>
#include <cstring>

#include "framework/provider_constants.h"

namespace Vyr {

any_value_t MakeNimLibraryStateValue(const std::string& libraryId) {
    return any_value_t(boost::make_shared<NimLibraryState>(NimLibraryState{libraryId}));
}

const NimLibraryState* GetNimLibraryState(const any_value_t& value) {
    // The result is borrowed, so it must not outlive the last value sharing the state.
    const NimLibraryStateRef* state = value.get_if<NimLibraryStateRef>();
    return state ? state->get() : nullptr;
}

std::string LibraryIdOfPath(const std::string& path) {
    const size_t rootLength = std::strlen(kSDKNimLibrariesPath);
    return path.size() < rootLength ? std::string() : path.substr(rootLength);
}

}  // namespace Vyr
