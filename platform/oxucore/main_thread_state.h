#pragma once
// Which thread is main: for the platform and its test hooks
// (platform/testing/) only, never installed.

#include <atomic>
#include <thread>

namespace oxucore::threads::internal {

// The default id while no thread is main.
std::atomic<std::thread::id>& MainThreadID();

}  // namespace oxucore::threads::internal
