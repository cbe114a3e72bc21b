// The test hooks of oxucore's services, beside nothing a host links: each
// reaches its service's state through the service's internal header.

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/oxucore/async_executor_state.h"
#include "platform/oxucore/class_instance_state.h"
#include "platform/oxucore/debug_database_state.h"
#include "platform/oxucore/file_system_state.h"
#include "platform/oxucore/localizer_state.h"
#include "platform/oxucore/main_thread_state.h"
#include "platform/oxucore/mount_table_state.h"
#include "platform/oxucore/station_state.h"
#include "platform/oxucore/trace_state.h"
#include "platform/oxucore/ui_queue_state.h"
#include "platform/testing/service_hooks.h"

namespace oxucore::threads {

// The swap leaves the replaced executor in the parameter, which is returned, so it is never
// destroyed while the mutex is held.
boost::shared_ptr<AsyncExecutor> SetIOBoundExecutor(boost::shared_ptr<AsyncExecutor> executor) {
    auto& p = internal::Process();
    std::lock_guard lock(p.mutex);
    p.executor.swap(executor);
    return executor;
}

// Takes the executor out first, then shuts it down and waits with the mutex free, so tasks still
// finishing can use the process state. With no executor made yet there is nothing to wait for.
void ResetIOBoundExecutor() {
    auto old = SetIOBoundExecutor(nullptr);
    if (!old) return;
    old->Shutdown();
    old->WaitForShutdown();
}

void ResetMainThread() {
    // A default-constructed id equals that of no running thread.
    internal::MainThreadID().store(std::thread::id());
}

}  // namespace oxucore::threads

namespace oxucore::messaging {

void ResetUIQueue() {
    auto& q = internal::UIQueueState();
    // Declared before the lock and so destroyed after it: the dropped items' destructors run with
    // the queue unlocked and may use the queue themselves.
    std::deque<internal::UIQueueItem> dropped;
    std::lock_guard lock(q.mutex);
    dropped.swap(q.items);
    q.refusals = 0;
}

void ResetStations() {
    auto& s = internal::StationsState();
    std::lock_guard lock(s.mutex);
    s.registered.clear();
    s.listeners.clear();
}

}  // namespace oxucore::messaging

namespace oxucore::debug {

// The environment is read anew on each reset; VYR_TRACE set to an empty value still counts as set.
// The change count is raised last, so a reader that sees the new count finds the new levels.
void ResetTrace() {
    auto& s = internal::Tracing();
    {
        std::lock_guard lock(s.mutex);
        s.levels.clear();
        s.toStderr = std::getenv("VYR_TRACE") != nullptr;
    }
    s.changes.fetch_add(1, std::memory_order_acq_rel);
}

// Listeners are dropped without being told that the entries went. The count only rises, say from 7
// to 8.
void DebugDatabase::Reset() {
    auto& s = internal::State();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.listeners.clear();
    // Never back: a caller that cached a value at some count must see a change.
    s.changes.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace oxucore::debug

namespace oxucore::config {

// Clears the translations only; the application language is reset separately, by Locale::Reset.
void Localizer::Reset() {
    std::unique_lock lock(impl_->mutex);
    impl_->translations.clear();
}

}  // namespace oxucore::config

namespace oxucore::classref {

void ResetClassFactories() {
    auto& registry = internal::Registry();
    std::lock_guard lock(registry.mutex);
    registry.factories.clear();
}

}  // namespace oxucore::classref

namespace oxucore::filesupport {

std::shared_ptr<IFileSystem> SetFileSystem(std::shared_ptr<IFileSystem> backend) {
    auto& state = internal::Backend();
    {
        std::lock_guard lock(state.mutex);
        std::swap(state.current, backend);
    }
    // After the swap, since names forgotten earlier could be folded again through the old backend.
    internal::ForgetFoldedNames();
    return backend;
}

// The replaced backend is returned and dropped here, after the lock is released.
void ResetFileSystem() {
    SetFileSystem(MakePosixFileSystem());
}

// A VolumeListWatcher already running keeps polling the file it opened at construction; only one
// made later opens the new path.
void SetMountTablePath(std::string path) {
    std::lock_guard lock(internal::gMountTablePathMutex);
    internal::gMountTablePath = std::move(path);
}

void ResetMountTablePath() {
    SetMountTablePath(std::string(internal::kDefaultMountTablePath));
}

}  // namespace oxucore::filesupport
