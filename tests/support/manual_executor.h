#pragma once
// An executor that runs nothing by itself: the test runs its queued tasks, one
// at a time, on the test's thread. Install it as the process-wide I/O-bound
// executor before the code under test makes its sub-executors, and every
// task of the library waits for the test's RunOne.
//
// Post is safe from any thread (tasks may post further tasks); RunOne and
// RunAll run on the calling thread. Shut-down discards the queue like any
// executor's; WaitForShutdown waits for a RunOne in progress elsewhere.

#include <boost/shared_ptr.hpp>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "platform/oxucore/async_executor.h"
#include "platform/testing/service_hooks.h"

namespace vyrtest {

class ManualExecutor : public oxucore::threads::AsyncExecutor {
  public:
    explicit ManualExecutor(int width = 1) : width_(width) {}

    bool Post(Task task, uint32_t flags) override;
    int Width() const override { return width_; }
    void Shutdown() override;

    // Runs the oldest queued task; answers false when none is queued.
    bool RunOne();
    // Runs tasks, those posted meanwhile included, until none is queued or
    // `limit` have run; answers how many ran.
    size_t RunAll(size_t limit = 100000);
    size_t Pending() const;
    // How many tasks Post has taken so far.
    size_t Posted() const;

  protected:
    void WaitForRunningTasks() override;

  private:
    const int width_;
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Task> queue_;
    size_t posted_ = 0;
    int running_ = 0;
    bool stopped_ = false;
};

// Makes a manual executor the process-wide I/O-bound executor and answers it.
// PlatformTest (or oxucore::threads::ResetIOBoundExecutor) puts the default
// pool back.
boost::shared_ptr<ManualExecutor> InstallManualExecutor(int width = 1);

}  // namespace vyrtest
