#pragma once
// The host's wait for the library's answers: the main thread pumps the UI
// queue (platform/oxucore/ui_queue.h), which delivers result messages to the
// listeners of their stations, until the caller has what it waits for.

#include <functional>

namespace vyrbrowse {

// Main thread only. Delivers until `done` holds; calls `tick` after every
// second without it, and `abort` once, at the first interrupt (interrupt.h),
// after which it goes on waiting for the aborted results.
void PumpUntil(const std::function<bool()>& done, const std::function<void()>& tick,
               const std::function<void()>& abort);

}  // namespace vyrbrowse
