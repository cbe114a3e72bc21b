#include "platform/oxucore/async_executor.h"

#include <exception>
#include <mutex>

#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/peer_wait.h"
#include "platform/oxucore/trace.h"

namespace oxucore::threads {

boost::shared_ptr<AsyncExecutor> MakeThreadPoolExecutor();

namespace {

struct ProcessExecutor {
    std::mutex mutex;
    boost::shared_ptr<AsyncExecutor> executor;
};

ProcessExecutor& Process() {
    // Never destroyed: worker threads may still finish a task while the
    // process exits.
    static auto* process = new ProcessExecutor;
    return *process;
}

}  // namespace

boost::shared_ptr<AsyncExecutor> CreateIOBoundExecutor() {
    auto& p = Process();
    std::lock_guard lock(p.mutex);
    if (!p.executor) p.executor = MakeThreadPoolExecutor();
    return p.executor;
}

boost::shared_ptr<AsyncExecutor> SetIOBoundExecutor(boost::shared_ptr<AsyncExecutor> executor) {
    auto& p = Process();
    std::lock_guard lock(p.mutex);
    p.executor.swap(executor);
    return executor;
}

void ResetIOBoundExecutor() {
    auto old = SetIOBoundExecutor(nullptr);
    if (!old) return;
    old->Shutdown();
    old->WaitForShutdown();
}

void AsyncExecutor::WaitForShutdown() {
    MainThreadShutdown shutdown;
    PeerWaitShutdown peers;
    WaitForRunningTasks();
}

void RunTask(const AsyncExecutor::Task& task, std::string_view context) noexcept {
    try {
        task();
    } catch (...) {
        logging::LogException(std::current_exception(), context);
    }
}

}  // namespace oxucore::threads
