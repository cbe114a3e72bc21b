#pragma once
// oxuscripting::PropertyType<T>: how a native value of type T crosses into a
// script. Validate checks the value and answers its transfer form (the
// host's value type), which NativePromise::Resolve and the member calls take;
// TypeInfo names its transfer type. A value that cannot cross raises a
// ScriptError.

#include <vector>

#include "platform/oxuscripting/native_promise.h"
#include "platform/oxuscripting/script_error.h"
#include "platform/oxuscripting/script_object.h"
#include "platform/value/any_value.h"

namespace oxuscripting {

template <class T>
struct PropertyType;

// An array of object references: an array_t of ScriptObjectRef values. A
// null reference cannot cross.
template <>
struct PropertyType<std::vector<ScriptObjectRef>> {
    static TransferTypeInfo TypeInfo() { return {"Array", "ScriptObjectRef"}; }

    static any_value_t Validate(const std::vector<ScriptObjectRef>& objects) {
        array_t transfer;
        transfer.reserve(objects.size());
        for (const ScriptObjectRef& object : objects) {
            if (!object) throw ScriptError("an array of objects holds a null reference");
            transfer.emplace_back(object);
        }
        return any_value_t(std::move(transfer));
    }
};

}  // namespace oxuscripting
