// A sub-executor: a queue of its own over a parent executor, with at most
// `width` of its tasks handed to the parent at once. Each hand-over is a
// runner that runs one task and then, while tasks wait, posts itself again,
// so sub-executors over one parent take turns and a manual parent runs one
// task per step.

#include <algorithm>
#include <boost/make_shared.hpp>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/oxucore/async_executor.h"

namespace oxucore::threads {
namespace {

struct SubCore : std::enable_shared_from_this<SubCore> {
    SubCore(boost::shared_ptr<AsyncExecutor> p, int w) : parent(std::move(p)), width(w) {}

    const boost::shared_ptr<AsyncExecutor> parent;
    const int width;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<AsyncExecutor::Task> queue;
    int runners = 0;    // handed to the parent, running or not
    int executing = 0;  // running a task now
    bool stopped = false;

    bool Post(AsyncExecutor::Task task) {
        if (!task) return false;
        {
            std::lock_guard lock(mutex);
            if (stopped) return false;
            queue.push_back(std::move(task));
            if (runners >= width) return true;
            ++runners;
        }
        return HandRunnerToParent();
    }

    // Answers false when the parent refused the runner; dropping it stopped
    // this executor then (see Runner).
    bool HandRunnerToParent();

    // The parent dropped a runner without running it: it was shut down, and
    // without this the tasks queued here would wait for ever.
    void ParentDropped() {
        std::deque<AsyncExecutor::Task> discarded;
        std::lock_guard lock(mutex);
        --runners;
        stopped = true;
        discarded.swap(queue);
    }

    void RunOne() {
        AsyncExecutor::Task task;
        {
            std::lock_guard lock(mutex);
            if (stopped || queue.empty()) {
                --runners;
                return;
            }
            task = std::move(queue.front());
            queue.pop_front();
            ++executing;
        }
        RunTask(task);
        task.clear();  // what the task held goes before a shut-down wait ends
        bool again;
        {
            std::lock_guard lock(mutex);
            --executing;
            again = !stopped && !queue.empty();
            if (!again) --runners;
        }
        idle.notify_all();
        if (again) HandRunnerToParent();
    }

    void Shutdown() {
        std::deque<AsyncExecutor::Task> discarded;
        std::lock_guard lock(mutex);
        stopped = true;
        discarded.swap(queue);
    }

    void WaitForRunningTasks() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return executing == 0; });
    }
};

// What the parent runs. Copies share one token; when the last copy goes
// without having run, the parent has dropped it.
class Runner {
  public:
    explicit Runner(std::shared_ptr<SubCore> core)
        : token_(std::make_shared<Token>(std::move(core))) {}
    void operator()() const {
        token_->ran = true;
        token_->core->RunOne();
    }

  private:
    struct Token {
        explicit Token(std::shared_ptr<SubCore> c) : core(std::move(c)) {}
        ~Token() {
            if (!ran) core->ParentDropped();
        }
        std::shared_ptr<SubCore> core;
        bool ran = false;
    };
    std::shared_ptr<Token> token_;
};

bool SubCore::HandRunnerToParent() {
    return parent->Post(Runner(shared_from_this()), 0);
}

class SubExecutor : public AsyncExecutor {
  public:
    SubExecutor(boost::shared_ptr<AsyncExecutor> parent, int width)
        : core_(std::make_shared<SubCore>(std::move(parent), width)) {}
    // Queued tasks would never run once nobody can shut the executor down.
    ~SubExecutor() override { core_->Shutdown(); }

    bool Post(Task task, uint32_t) override { return core_->Post(std::move(task)); }
    int Width() const override { return core_->width; }
    void Shutdown() override { core_->Shutdown(); }

  protected:
    void WaitForRunningTasks() override { core_->WaitForRunningTasks(); }

  private:
    std::shared_ptr<SubCore> core_;
};

}  // namespace

boost::shared_ptr<AsyncExecutor> CreateSubExecutor(boost::shared_ptr<AsyncExecutor> parent,
                                                   int width) {
    if (!parent) throw std::invalid_argument("CreateSubExecutor needs a parent executor");
    // At least one, or nothing would ever run.
    const int w = std::max(1, width > 0 ? width : parent->Width());
    return boost::make_shared<SubExecutor>(std::move(parent), w);
}

}  // namespace oxucore::threads
