/*
 * Keeps tasks in a queue behind one mutex and runs each on whichever thread calls RunOne. The
 * count of running tasks goes up as a task leaves the queue and down once it has run and been
 * cleared; WaitForRunningTasks sleeps until it is zero.
 */
#include "tests/support/manual_executor.h"

#include <boost/make_shared.hpp>

#include "platform/testing/service_hooks.h"

namespace vyrtest {

bool ManualExecutor::Post(Task task, uint32_t) {
    if (!task) return false;
    std::lock_guard lock(mutex_);
    if (stopped_) return false;
    queue_.push_back(std::move(task));
    ++posted_;
    return true;
}

void ManualExecutor::Shutdown() {
    // Declared before the lock, hence destroyed after it: the discarded tasks die with the mutex
    // free, so a destructor that calls Post cannot deadlock.
    std::deque<Task> discarded;
    std::lock_guard lock(mutex_);
    stopped_ = true;
    discarded.swap(queue_);
}

void ManualExecutor::WaitForRunningTasks() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
}

bool ManualExecutor::RunOne() {
    Task task;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return false;
        task = std::move(queue_.front());
        queue_.pop_front();
        // Raised under the lock that covers the pop, so no waiter finds the task neither queued
        // nor running.
        ++running_;
    }
    oxucore::threads::RunTask(task);
    task.clear();
    {
        std::lock_guard lock(mutex_);
        --running_;
    }
    idle_.notify_all();
    return true;
}

size_t ManualExecutor::RunAll(size_t limit) {
    size_t ran = 0;
    while (ran < limit && RunOne()) ++ran;
    return ran;
}

size_t ManualExecutor::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

size_t ManualExecutor::Posted() const {
    std::lock_guard lock(mutex_);
    return posted_;
}

boost::shared_ptr<ManualExecutor> InstallManualExecutor(int width) {
    auto executor = boost::make_shared<ManualExecutor>(width);
    oxucore::threads::SetIOBoundExecutor(executor);
    return executor;
}

}  // namespace vyrtest
