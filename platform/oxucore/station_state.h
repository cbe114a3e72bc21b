#pragma once
// The stations and their listeners: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/station.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::messaging::internal {

struct Stations {
    // Held for a whole delivery, so that removing a listener waits for a
    // delivery in progress; recursive, so that listeners may change
    // listeners while they receive.
    std::recursive_mutex mutex;
    std::set<utility::ImmutableString> registered;
    std::map<utility::ImmutableString, std::vector<Listener*>> listeners;
    std::atomic<uint64_t> uniqueCount{0};
};

Stations& StationsState();

}  // namespace oxucore::messaging::internal

#pragma GCC visibility pop
