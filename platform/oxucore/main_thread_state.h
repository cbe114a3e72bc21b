#pragma once
// Which thread is main: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <atomic>
#include <thread>

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace oxucore::threads::internal {

// The default id while no thread is main.
std::atomic<std::thread::id>& MainThreadID();

}  // namespace oxucore::threads::internal

#pragma GCC visibility pop
