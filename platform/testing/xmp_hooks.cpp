// The XMP toolkit's test hooks, beside nothing a host links.

#include <memory>
#include <mutex>
#include <utility>

#include "platform/xmp/xmp_probes.h"
#include "platform/xmp/xmp_testing.h"

namespace XMPTesting {

void SetReadHook(ReadHook hook) {
    auto& slot = XMPInternal::ReadHookState();
    std::lock_guard lock(slot.mutex);
    slot.hook = hook ? std::make_shared<const ReadHook>(std::move(hook)) : nullptr;
    slot.set = slot.hook != nullptr;
}

std::size_t NameComparisons() {
    return XMPInternal::NameComparisonCount();
}

void ResetNameComparisons() {
    XMPInternal::NameComparisonCount() = 0;
}

}  // namespace XMPTesting
