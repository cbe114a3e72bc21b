/*
 * Keeps one read hook for the whole process and a separate count of compared names for each
 * thread, which only that thread can read or reset.
 */
#include "platform/xmp/xmp_testing.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace XMPTesting {
namespace {

std::mutex gMutex;
std::shared_ptr<const ReadHook> gHook;
std::atomic<bool> gHookSet{false};  // keeps the lock off every read when no test hooks in
thread_local std::size_t tNameComparisons = 0;

}  // namespace

void SetReadHook(ReadHook hook) {
    std::lock_guard lock(gMutex);
    // An empty function is stored as null, so the flag below turns false and reads skip the lock.
    gHook = hook ? std::make_shared<const ReadHook>(std::move(hook)) : nullptr;
    gHookSet = gHook != nullptr;
}

void CallReadHook(std::string_view operation, std::string_view ns, std::string_view name) {
    if (!gHookSet) return;
    std::shared_ptr<const ReadHook> hook;
    {
        std::lock_guard lock(gMutex);
        // This copy keeps the function alive while it runs, even if SetReadHook replaces it
        // meanwhile.
        hook = gHook;
    }
    if (hook) (*hook)(operation, ns, name);
}

}  // namespace XMPTesting

namespace XMPTesting {

std::size_t NameComparisons() {
    return tNameComparisons;
}

void ResetNameComparisons() {
    tNameComparisons = 0;
}

void CountNameComparisons(std::size_t count) {
    tNameComparisons += count;
}

}  // namespace XMPTesting
