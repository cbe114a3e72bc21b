#pragma once
// The debug settings and their listeners: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/oxucore/debug_database.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::debug::internal {

struct DatabaseState {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> entries;
    std::map<DebugDatabase::ListenerId, std::function<void()>> listeners;
    DebugDatabase::ListenerId nextListener = 1;
    std::atomic<uint64_t> changes{0};
};

DatabaseState& State();

}  // namespace oxucore::debug::internal

#pragma GCC visibility pop
