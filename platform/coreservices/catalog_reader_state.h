#pragma once
// The catalogue backend in use (null until first use, then the Linux one):
// for the platform and its test hooks (platform/testing/) only, never
// installed.

#include <memory>
#include <mutex>

#include "platform/coreservices/catalog_reader.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace CoreServices::internal {

extern std::mutex gBackendMutex;
extern std::shared_ptr<CatalogBackend> gBackend;

}  // namespace CoreServices::internal

#pragma GCC visibility pop
