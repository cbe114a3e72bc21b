#pragma once
// oxucore::threads::RecursiveMutex: a mutex the owning thread may lock again.
//
// Meets the standard Lockable requirements, so std::lock_guard and
// std::unique_lock work with it. The name is for diagnostics only; the
// library makes its mutexes without one. lock() blocks; unlock() only from
// the owning thread, once per lock.

#include <mutex>
#include <string>

namespace oxucore::threads {

class RecursiveMutex {
  public:
    explicit RecursiveMutex(const char* name = nullptr) : name_(name ? name : "") {}
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void lock() { mutex_.lock(); }
    bool try_lock() { return mutex_.try_lock(); }
    void unlock() { mutex_.unlock(); }

    const std::string& Name() const { return name_; }

  private:
    std::recursive_mutex mutex_;
    std::string name_;
};

}  // namespace oxucore::threads
