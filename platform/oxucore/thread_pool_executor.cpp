// The process-wide I/O-bound pool: a fixed set of worker threads over one
// queue.

#include <algorithm>
#include <boost/make_shared.hpp>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/oxucore/async_executor.h"

namespace oxucore::threads {
namespace {

// What the workers share; it outlives the executor object while a worker
// still runs (a task may drop the last reference to its own pool).
struct PoolCore {
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable idle;
    std::deque<AsyncExecutor::Task> queue;
    int running = 0;
    bool stopped = false;

    void Work() {
        std::unique_lock lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return stopped || !queue.empty(); });
            if (queue.empty()) return;
            AsyncExecutor::Task task = std::move(queue.front());
            queue.pop_front();
            ++running;
            lock.unlock();
            RunTask(task);
            task.clear();
            lock.lock();
            if (--running == 0) idle.notify_all();
        }
    }
};

class ThreadPoolExecutor : public AsyncExecutor {
  public:
    explicit ThreadPoolExecutor(int width) : core_(std::make_shared<PoolCore>()) {
        for (int i = 0; i < width; ++i) threads_.emplace_back([core = core_] { core->Work(); });
    }

    ~ThreadPoolExecutor() override {
        Shutdown();
        for (auto& thread : threads_) {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else
                thread.join();
        }
    }

    bool Post(Task task, uint32_t) override {
        if (!task) return false;
        {
            std::lock_guard lock(core_->mutex);
            if (core_->stopped) return false;
            core_->queue.push_back(std::move(task));
        }
        core_->work.notify_one();
        return true;
    }

    int Width() const override { return int(threads_.size()); }

    void Shutdown() override {
        std::deque<Task> discarded;
        {
            std::lock_guard lock(core_->mutex);
            core_->stopped = true;
            discarded.swap(core_->queue);
        }
        core_->work.notify_all();
    }

    void WaitForRunningTasks() override {
        std::unique_lock lock(core_->mutex);
        core_->idle.wait(lock, [this] { return core_->running == 0; });
    }

  private:
    std::shared_ptr<PoolCore> core_;
    std::vector<std::thread> threads_;
};

}  // namespace

boost::shared_ptr<AsyncExecutor> MakeThreadPoolExecutor() {
    // Tasks mostly wait on disks and the live link, so more threads than
    // cores pay off; a floor keeps small machines from serialising listings.
    const int width = std::max(4, int(std::thread::hardware_concurrency()));
    return boost::make_shared<ThreadPoolExecutor>(width);
}

}  // namespace oxucore::threads
