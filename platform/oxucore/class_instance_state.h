#pragma once
// The registered class factories: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <map>
#include <mutex>

#include "platform/oxucore/class_instance.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::classref::internal {

struct ClassRegistry {
    std::mutex mutex;
    std::map<utility::Guid, ClassFactory> factories;
};

ClassRegistry& Registry();

}  // namespace oxucore::classref::internal

#pragma GCC visibility pop
