#pragma once
// The trace levels, captures and sink: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/oxucore/trace.h"

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::debug::internal {

struct TraceState {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> levels;
    std::set<TraceCapture*> captures;
    std::atomic<uint64_t> changes{0};
    bool toStderr = std::getenv("VYR_TRACE") != nullptr;
};

TraceState& Tracing();

}  // namespace oxucore::debug::internal

#pragma GCC visibility pop
