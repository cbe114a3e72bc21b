#pragma once
// oxucore::threads::Gate: a door threads wait at until another thread opens it.
//
// A gate is open or closed; it stays open until closed again, so every waiter
// that arrives while it is open passes at once. Open, Close and PassThrough
// may be called from any thread.
//
// oxucore::threads::OpenOnceGate: a closed gate that is opened at most once,
// by whoever holds the OpenOnceGate: explicitly with Open, or when the holder
// goes away without opening it (a hand-over that is dropped unrun must not
// keep its waiter at the door). Waiters keep only a weak reference, so the
// gate's lifetime is the holder's plus that of the waits in progress.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace oxucore::threads {

class Gate {
  public:
    // A wait limit meaning "wait as long as it takes".
    static constexpr int32_t kNoLimit = -1;

    explicit Gate(bool open = false) : open_(open) {}
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    // Opens the gate and releases every waiter. Opening an open gate does nothing.
    void Open();
    // Closes the gate: later waiters block until it is opened again.
    void Close();
    bool IsOpen() const;

    // Blocks until the gate is open or `limitMs` milliseconds have passed
    // (a negative limit waits without end; 0 only looks). Answers whether the
    // gate was open when the wait ended.
    bool PassThrough(int32_t limitMs) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    bool open_;
};

class OpenOnceGate {
  public:
    OpenOnceGate() : gate_(std::make_shared<Gate>()), waiterView_(gate_) {}
    // Opens the gate unless it was opened already.
    ~OpenOnceGate() { Open(); }
    OpenOnceGate(const OpenOnceGate&) = delete;
    OpenOnceGate& operator=(const OpenOnceGate&) = delete;

    // The gate for a waiter; expired once the gate is opened and no wait on
    // it is in progress, in which case there is nothing to wait for.
    std::weak_ptr<Gate> GetGate() const { return waiterView_; }

    // Takes the gate out of the holder and opens it; later calls do nothing.
    // Safe from any thread.
    void Open();

  private:
    std::mutex mutex_;
    std::shared_ptr<Gate> gate_;
    std::weak_ptr<Gate> waiterView_;
};

}  // namespace oxucore::threads
