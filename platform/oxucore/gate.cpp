/*
 * Builds both gates on a flag guarded by a mutex, with a condition variable to wake the waiters.
 */
#include "platform/oxucore/gate.h"

namespace oxucore::threads {

void Gate::Open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    // Notifying after the lock is released spares woken threads from blocking on it again.
    opened_.notify_all();
}

void Gate::Close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

bool Gate::IsOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool Gate::PassThrough(int32_t limitMs) const {
    std::unique_lock lock(mutex_);
    if (limitMs < 0) {
        opened_.wait(lock, [this] { return open_; });
        return true;
    }
    // The predicate keeps a spurious wake-up from ending the wait.
    return opened_.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return open_; });
}

void OpenOnceGate::Open() {
    std::shared_ptr<Gate> gate;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves gate_ null, so of several callers just one gets the gate to open.
        gate.swap(gate_);
    }
    if (gate) gate->Open();
}

}  // namespace oxucore::threads
