#pragma once
// oxuscripting::NativePromise: a promise that native code hands to a script
// as a method's result and settles later with Resolve.
//
// Made from a script context handle and held shared (NativePromiseRef); the
// script's reference and native code's references are all equal owners, so
// a promise that native code drops unresolved simply stays pending for the
// script. A promise settles once: a later Resolve changes nothing (it is
// counted, so that a double settlement can be seen). Safe from any thread.

#include <cstdint>
#include <mutex>
#include <string>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "platform/oxuscripting/script_object.h"
#include "platform/value/any_value.h"

namespace oxuscripting {

// The type of a value in transfer form: its type name ("Array", "string",
// ...) and, for arrays, the type of the elements.
struct TransferTypeInfo {
    std::string typeName;
    std::string elementTypeName;

    friend bool operator==(const TransferTypeInfo&, const TransferTypeInfo&) = default;
};

class NativePromise {
  public:
    explicit NativePromise(ScriptContextHdl context) : context_(std::move(context)) {}
    NativePromise(const NativePromise&) = delete;
    NativePromise& operator=(const NativePromise&) = delete;

    const ScriptContextHdl& GetContextHdl() const { return context_; }

    // Settles the promise with `value` in transfer form (what a PropertyType
    // Validate made) of type `type`, unless it is settled already.
    void Resolve(const any_value_t& value, const TransferTypeInfo& type);

    bool IsSettled() const;
    // Empty until settled.
    any_value_t GetResult() const;
    TransferTypeInfo GetResultType() const;
    // How many times Resolve was called, the first one included.
    uint32_t ResolveCount() const;

  private:
    const ScriptContextHdl context_;
    mutable std::mutex mutex_;
    bool settled_ = false;
    any_value_t result_;
    TransferTypeInfo type_;
    uint32_t resolveCount_ = 0;
};

using NativePromiseRef = boost::shared_ptr<NativePromise>;

}  // namespace oxuscripting
