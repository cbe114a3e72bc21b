#pragma once
// Where the toolkit lets tests watch it: a hook called before every read (see
// platform/xmp/xmp_testing.h, whose setters live in the testing library) and
// the count of names compared on each thread. For the platform and its test
// hooks (platform/testing/) only, never installed.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

// Not exported from the shared library either.
#pragma GCC visibility push(hidden)

namespace XMPInternal {

using ReadHook =
    std::function<void(std::string_view operation, std::string_view ns, std::string_view name)>;

struct ReadHookSlot {
    std::mutex mutex;
    std::shared_ptr<const ReadHook> hook;
    std::atomic<bool> set{false};  // keeps the lock off every read when no test hooks in
};

ReadHookSlot& ReadHookState();
void CallReadHook(std::string_view operation, std::string_view ns, std::string_view name);

// The calling thread's count.
std::size_t& NameComparisonCount();

inline void CountNameComparisons(std::size_t count) {
    NameComparisonCount() += count;
}

}  // namespace XMPInternal

#pragma GCC visibility pop
