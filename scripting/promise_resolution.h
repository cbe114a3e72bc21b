#pragma once
// How the scripting interface settles its promises: always resolved, with an
// array of script objects (empty for every failure); never rejected.

#include <atomic>
#include <vector>

#include "platform/oxuscripting/native_promise.h"
#include "platform/oxuscripting/script_object.h"

namespace Vyr::Scripting {

// Converts `objects` into the framework's transfer form and resolves
// `promise` with it (type "Array" of object references). Any thread.
void ResolvePromiseWithArray(const oxuscripting::NativePromiseRef& promise,
                             const std::vector<oxuscripting::ScriptObjectRef>& objects);

// The promise of a listing in flight, held by its request: resolved once,
// by the reply (Resolve), or with an empty array when it goes unresolved
// (the request or its reply is dropped: a script let go of its
// ContentProvider, the library shut down), so that no script waits for ever.
// Any thread.
class PendingPromise {
  public:
    explicit PendingPromise(oxuscripting::NativePromiseRef promise);
    ~PendingPromise();
    PendingPromise(const PendingPromise&) = delete;
    PendingPromise& operator=(const PendingPromise&) = delete;

    // Resolves with `objects` unless resolved already.
    void Resolve(const std::vector<oxuscripting::ScriptObjectRef>& objects) const;
    const oxuscripting::NativePromiseRef& Get() const { return promise_; }

  private:
    oxuscripting::NativePromiseRef promise_;
    mutable std::atomic<bool> resolved_{false};
};

}  // namespace Vyr::Scripting
