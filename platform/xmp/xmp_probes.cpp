/*
 * Holds the one hook slot shared by all threads and a comparison count per thread; a read whose
 * slot flag is clear returns without locking.
 */
#include "platform/xmp/xmp_probes.h"

namespace XMPInternal {

std::size_t& NameComparisonCount() {
    thread_local std::size_t count = 0;
    return count;
}

ReadHookSlot& ReadHookState() {
    static auto* slot = new ReadHookSlot;  // toolkit reads may run while the process exits
    return *slot;
}

void CallReadHook(std::string_view operation, std::string_view ns, std::string_view name) {
    auto& slot = ReadHookState();
    if (!slot.set) return;
    std::shared_ptr<const ReadHook> hook;
    {
        // The lock covers only the pointer copy, so a slow or throwing hook never holds the mutex.
        std::lock_guard lock(slot.mutex);
        hook = slot.hook;
    }
    if (hook) (*hook)(operation, ns, name);
}

}  // namespace XMPInternal
