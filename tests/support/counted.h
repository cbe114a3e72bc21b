#pragma once
// A host interface made into a counted object for tests: atomic AddRef and
// Release, deletion at the last Release, and no further interfaces. Make one
// with Make<Fake>(args...), which answers the first reference.

#include <atomic>
#include <cstdint>
#include <utility>

#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/unknown.h"

namespace vyrtest {

template <class Interface>
class Counted : public Interface {
  public:
    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    std::int32_t QueryInterface(const oxucore::classref::InterfaceID&, void** out) override {
        *out = nullptr;
        return std::int32_t(0xA00A0001);
    }

  private:
    std::atomic<int> count_{1};
};

template <class Fake, class... Args>
oxucore::classref::InterfaceRef<Fake> Make(Args&&... args) {
    return oxucore::classref::InterfaceRef<Fake>::Adopt(new Fake(std::forward<Args>(args)...));
}

}  // namespace vyrtest
