#pragma once
// The localiser's translations: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <map>
#include <shared_mutex>
#include <string>

#include "platform/oxucore/localizer.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::config {

struct Localizer::Impl {
    mutable std::shared_mutex mutex;
    std::map<std::string, UTF16String, std::less<>> translations;
};

}  // namespace oxucore::config

#pragma GCC visibility pop
