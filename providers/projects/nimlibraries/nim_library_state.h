#pragma once
// Vyr::NimLibraryState: what the "State" field of a cloud library's row
// carries, so that the library provider claims the row when it is opened.
//
// It travels as a boost::shared_ptr inside the value: copies share one state
// object, and two values are equal only when they share it. Immutable once
// made; any thread.

#include <string>

#include <boost/shared_ptr.hpp>

#include "framework/export.h"
#include "platform/value/any_value.h"

namespace Vyr {

struct VYR_EXPORT NimLibraryState {
    // As the cloud-library access names the library (UTF-8).
    std::string libraryId;
};

using NimLibraryStateRef = boost::shared_ptr<NimLibraryState>;

// A value holding a new state for the library.
VYR_EXPORT any_value_t MakeNimLibraryStateValue(const std::string& libraryId);
// The state a value holds; null when it holds none (or a null pointer).
VYR_EXPORT const NimLibraryState* GetNimLibraryState(const any_value_t& value);

// The library id of a library path ("nimlibraries:" followed by the id): the
// text after the root key's length; empty for a shorter path.
std::string LibraryIdOfPath(const std::string& path);

}  // namespace Vyr
