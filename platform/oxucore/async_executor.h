#pragma once
// oxucore::threads::AsyncExecutor: runs posted tasks on worker threads.
//
// Post may be called from any thread and never blocks on running tasks; a
// task runs once, on some worker, after Post has answered true. No exception
// ever leaves a task into a worker: whatever a task throws is traced
// (oxucore::logging::LogException) and dropped.
//
// Shut-down is two calls, in this order:
//   Shutdown()         stops taking tasks (Post answers false from then on) and
//                      discards the queued ones, destroying them on the calling
//                      thread; returns without waiting for running tasks.
//   WaitForShutdown()  blocks until no task of this executor is running any
//                      more. Never call it from one of the executor's own tasks.
//
// CreateIOBoundExecutor answers the one process-wide pool for tasks that
// mostly wait on I/O; CreateSubExecutor makes an executor that runs its tasks
// on a parent, at most `width` at a time. Tests may install their own
// process-wide executor and put the default pool back
// (platform/testing/service_hooks.h).

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string_view>

namespace oxucore::threads {

class AsyncExecutor {
  public:
    using Task = boost::function<void()>;

    virtual ~AsyncExecutor() = default;

    // Queues `task`; answers whether it was taken (false after Shutdown, or
    // for an empty task). No flag has a meaning yet: callers pass 0.
    virtual bool Post(Task task, uint32_t flags) = 0;
    // How many of its tasks may run at the same time.
    virtual int Width() const = 0;

    virtual void Shutdown() = 0;
    // On the main thread the wait counts as the main thread shutting down
    // (MainThreadShutdown), so a task waiting for the main thread ends; on
    // any thread it counts as the process shutting down for waits on a peer
    // (PeerWaitShutdown), so a task waiting for one ends too.
    void WaitForShutdown();

  protected:
    // Blocks until none of its tasks runs.
    virtual void WaitForRunningTasks() = 0;
};

// The process-wide I/O-bound pool, made on first use; every call answers the
// same executor until it is replaced or reset.
boost::shared_ptr<AsyncExecutor> CreateIOBoundExecutor();

// An executor running its tasks on `parent`, at most `width` at once, in the
// order they were posted; `width` <= 0 means the parent's width (at least
// one). It holds the parent. When the parent refuses or drops one of its
// runs (the parent was shut down), the sub-executor shuts down too.
boost::shared_ptr<AsyncExecutor> CreateSubExecutor(boost::shared_ptr<AsyncExecutor> parent,
                                                   int width);

// Runs `task` on the calling thread, tracing whatever it throws with
// `context` and dropping it. What every executor does with a task.
void RunTask(const AsyncExecutor::Task& task,
             std::string_view context = "oxucore::threads::AsyncExecutor task") noexcept;

}  // namespace oxucore::threads
