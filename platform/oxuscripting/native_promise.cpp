#include "platform/oxuscripting/native_promise.h"

namespace oxuscripting {

void NativePromise::Resolve(const any_value_t& value, const TransferTypeInfo& type) {
    std::lock_guard lock(mutex_);
    ++resolveCount_;
    if (settled_) return;
    settled_ = true;
    result_ = value;
    type_ = type;
}

bool NativePromise::IsSettled() const {
    std::lock_guard lock(mutex_);
    return settled_;
}

any_value_t NativePromise::GetResult() const {
    std::lock_guard lock(mutex_);
    return result_;
}

TransferTypeInfo NativePromise::GetResultType() const {
    std::lock_guard lock(mutex_);
    return type_;
}

uint32_t NativePromise::ResolveCount() const {
    std::lock_guard lock(mutex_);
    return resolveCount_;
}

}  // namespace oxuscripting
