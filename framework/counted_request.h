#pragma once
// The counting every concrete request class shares: an atomic count that
// starts at one (the creator's reference), and memory from the host's
// small-block allocator, given back when the last reference goes.
//
// A concrete request derives from CountedRequest<Itself, Base>, keeps its
// destructor private (protected when hosts may derive from it, as from
// ProviderContentRequest) and befriends CountedRequest. A class derived from
// a concrete request counts for itself the same way, with the concrete
// request as Base.

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/small_block_allocator.h"

namespace Vyr {

template <class Derived, class Base>
class CountedRequest : public Base {
  public:
    // A new request holding one reference, which the answer adopts.
    template <class... Args>
    static oxucore::classref::InterfaceRef<Derived> Create(Args&&... args) {
        void* block = oxucore::allocator::SmallBlockAllocator::Allocate(sizeof(Derived));
        try {
            auto* request = new (block) Derived(std::forward<Args>(args)...);
            return oxucore::classref::InterfaceRef<Derived>::Adopt(request);
        } catch (...) {
            oxucore::allocator::SmallBlockAllocator::Dispose(block, sizeof(Derived));
            throw;
        }
    }

    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        auto* self = static_cast<Derived*>(this);
        self->~Derived();
        oxucore::allocator::SmallBlockAllocator::Dispose(self, sizeof(Derived));
    }

  protected:
    CountedRequest() = default;
    ~CountedRequest() override = default;

  private:
    std::atomic<uint32_t> count_{1};
};

}  // namespace Vyr
