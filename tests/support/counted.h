#pragma once
// A host interface made into a counted object for tests: atomic AddRef and
// Release, deletion at the last Release, and no further interfaces. Make one
// with Make<Fake>(args...), which answers the first reference.

#include <atomic>
#include <cstdint>
#include <tuple>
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

namespace vyrtest {

// Like Counted, for an object that offers several host interfaces:
// QueryInterface answers each of them that names a kInterfaceID.
template <class... Interfaces>
class CountedInterfaces : public Interfaces... {
  public:
    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    std::int32_t QueryInterface(const oxucore::classref::InterfaceID& id, void** out) override {
        *out = nullptr;
        (Offer<Interfaces>(id, out), ...);
        return *out ? 0 : std::int32_t(0xA00A0001);
    }
    oxucore::classref::Unknown* AsUnknown() override { return static_cast<First*>(this); }
    oxucore::classref::InterfaceRef<oxucore::classref::Unknown> GetUnknownRef() override {
        return oxucore::classref::InterfaceRef<oxucore::classref::Unknown>(AsUnknown());
    }

  private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

    template <class Interface>
    void Offer(const oxucore::classref::InterfaceID& id, void** out) {
        if constexpr (requires { Interface::kInterfaceID; })
            if (!*out && id == Interface::kInterfaceID) *out = static_cast<Interface*>(this);
    }

    std::atomic<int> count_{1};
};

}  // namespace vyrtest
