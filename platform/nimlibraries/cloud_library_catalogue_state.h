#pragma once
// The cloud-library catalogue and the libraries cleared from it: for the
// platform and its test hooks (platform/testing/) only, never installed.

#include <mutex>
#include <string>
#include <vector>

#include "platform/nimlibraries/cloud_library_catalogue.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace QwixManager::internal {

struct Catalogue {
    std::mutex mutex;
    std::vector<CloudLibrary> libraries;
    std::vector<std::string> cleared;
};

Catalogue& State();

}  // namespace QwixManager::internal

#pragma GCC visibility pop
