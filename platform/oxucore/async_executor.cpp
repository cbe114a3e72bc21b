#include "platform/oxucore/async_executor.h"
#include "platform/oxucore/async_executor_state.h"

#include <exception>
#include <mutex>

#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/peer_wait.h"
#include "platform/oxucore/trace.h"

namespace oxucore::threads {

boost::shared_ptr<AsyncExecutor> MakeThreadPoolExecutor();

namespace internal {

ProcessExecutor& Process() {
    // Never destroyed: worker threads may still finish a task while the
    // process exits.
    static auto* process = new ProcessExecutor;
    return *process;
}

}  // namespace internal

using internal::Process;

boost::shared_ptr<AsyncExecutor> CreateIOBoundExecutor() {
    auto& p = Process();
    std::lock_guard lock(p.mutex);
    if (!p.executor) p.executor = MakeThreadPoolExecutor();
    return p.executor;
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
