/*
 * Tests the counting handle InterfaceRef with an object that counts its own references and records
 * its destruction. Copies, conversions and moves are followed by reading the count, and the
 * destroyed counter shows that the object is freed exactly once, also when handles are dropped on
 * several threads.
 */
#include "platform/oxucore/interface_ref.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/oxucore/small_block_allocator.h"
#include "platform/oxucore/unknown.h"

namespace {

using oxucore::classref::InterfaceID;
using oxucore::classref::InterfaceRef;
using oxucore::classref::NullInterfaceException;
using oxucore::classref::Unknown;

constexpr InterfaceID kCountedID = InterfaceID::FromHex("46fd9edf79697354a851a7adc50a5dcb");
constexpr int32_t kNoInterface = int32_t(0xA00A0001);

// Counts itself atomically and frees itself through the small-block
// allocator, as the library's requests do.
class Counted : public Unknown {
  public:
    // The object starts with a count of one that belongs to the caller, so the result goes to
    // Adopt, which takes that reference over without adding another. The private constructor
    // leaves this as the way to create one, which matters because Release hands the memory back to
    // the same allocator. The counter passed in must outlive the object.
    static Counted* Make(std::atomic<int>* destroyed) {
        return new (oxucore::allocator::SmallBlockAllocator::Allocate(sizeof(Counted)))
            Counted(destroyed);
    }
    // Relaxed order is enough, as a new reference is made from one that already keeps the object
    // alive.
    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override {
        // fetch_sub returns the value before the subtraction, so 1 means this was the last
        // reference. The acquire and release order makes what other threads did with the object
        // visible before it is destroyed.
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            // Placement new calls for an explicit destructor call, and Dispose needs the same size
            // that Allocate was given.
            this->~Counted();
            oxucore::allocator::SmallBlockAllocator::Dispose(this, sizeof(Counted));
        }
    }
    // The pointer is lent: no reference is added, and an unknown id sets it to null besides
    // returning the error.
    int32_t QueryInterface(const InterfaceID& id, void** out) override {
        *out = id == kCountedID ? this : nullptr;
        return *out ? 0 : kNoInterface;
    }
    int Count() const { return count_; }
    int Value() const { return 7; }

  private:
    explicit Counted(std::atomic<int>* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

    std::atomic<int> count_{1};
    std::atomic<int>* destroyed_;
};

TEST(InterfaceRefTest, InterfaceIDReadsBytesInMemoryOrder) {
    EXPECT_EQ(kCountedID.bytes[0], 0x46);
    EXPECT_EQ(kCountedID.bytes[1], 0xfd);
    EXPECT_EQ(kCountedID.bytes[15], 0xcb);
    EXPECT_NE(kCountedID, InterfaceID::FromHex("a3629c1a2ed97b8ae73ac7d9ad8a2973"));
    EXPECT_THROW(InterfaceID::FromHex("46fd"), std::invalid_argument);
    EXPECT_THROW(InterfaceID::FromHex("zzfd9edf79697354a851a7adc50a5dcb"), std::invalid_argument);
}

TEST(InterfaceRefTest, CopiesCountAndTheLastReleaseDestroys) {
    std::atomic<int> destroyed{0};
    auto first = InterfaceRef<Counted>::Adopt(Counted::Make(&destroyed));
    EXPECT_EQ(first->Count(), 1);
    {
        InterfaceRef<Counted> copy = first;
        EXPECT_EQ(first->Count(), 2);
        InterfaceRef<Unknown> base = copy;
        EXPECT_EQ(first->Count(), 3);
        // A move hands the reference over, so the count stays at 3 (first, base and moved) and
        // copy is left null.
        InterfaceRef<Counted> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(first->Count(), 3);
        EXPECT_TRUE(moved == first);
    }
    EXPECT_EQ(first->Count(), 1);
    first.Reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(InterfaceRefTest, NullUseThrowsNullInterfaceException) {
    InterfaceRef<Counted> none;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_THROW(none->Value(), NullInterfaceException);
    EXPECT_THROW(*none, NullInterfaceException);
    EXPECT_THROW(InterfaceRef<Counted>(nullptr)->Value(), NullInterfaceException);
}

TEST(InterfaceRefTest, QueryInterfaceAnswersObjectWithoutReferenceOrNull) {
    std::atomic<int> destroyed{0};
    auto ref = InterfaceRef<Counted>::Adopt(Counted::Make(&destroyed));
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(ref->QueryInterface(kCountedID, &out), 0);
    EXPECT_EQ(out, ref.Get());
    EXPECT_EQ(ref->Count(), 1);
    EXPECT_EQ(ref->QueryInterface(InterfaceID{}, &out), kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(ref->AsUnknown(), static_cast<Unknown*>(ref.Get()));
    // Unlike AsUnknown above, this adds a reference, so the count goes from 1 to 2.
    auto unknown = ref->GetUnknownRef();
    EXPECT_EQ(ref->Count(), 2);
}

TEST(InterfaceRefConcurrencyTest, HandlesCopiedAndDroppedOnManyThreadsFreeOnce) {
    std::atomic<int> destroyed{0};
    auto ref = InterfaceRef<Counted>::Adopt(Counted::Make(&destroyed));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([copy = ref] {
            for (int i = 0; i < 1000; ++i) InterfaceRef<Counted> again = copy;
        });
    // Each thread has its own handle, so this one can go while they run, and the last release may
    // fall on any thread.
    ref.Reset();
    for (auto& t : threads) t.join();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
