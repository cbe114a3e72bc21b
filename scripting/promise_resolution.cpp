/*
 * Resolves promises with arrays of script objects. An explicit Resolve and the destructor share
 * resolved_, so whichever comes first settles the promise and the other does nothing.
 */
#include "scripting/promise_resolution.h"

#include "platform/oxucore/trace.h"
#include "platform/oxuscripting/property_type.h"

namespace Vyr::Scripting {

void ResolvePromiseWithArray(const oxuscripting::NativePromiseRef& promise,
                             const std::vector<oxuscripting::ScriptObjectRef>& objects) {
    using ObjectArray = oxuscripting::PropertyType<std::vector<oxuscripting::ScriptObjectRef>>;
    promise->Resolve(ObjectArray::Validate(objects), ObjectArray::TypeInfo());
}

PendingPromise::PendingPromise(oxuscripting::NativePromiseRef promise)
    : promise_(std::move(promise)) {}

PendingPromise::~PendingPromise() {
    // An exception that left a destructor would end the program, so it stops here.
    try {
        Resolve({});
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(), "Vyr::Scripting::PendingPromise");
    }
}

void PendingPromise::Resolve(const std::vector<oxuscripting::ScriptObjectRef>& objects) const {
    // One atomic step tests and sets the flag, so two threads cannot both pass.
    if (!promise_ || resolved_.exchange(true)) return;
    ResolvePromiseWithArray(promise_, objects);
}

}  // namespace Vyr::Scripting
