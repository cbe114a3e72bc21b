#pragma once
// oxucore::allocator::SmallBlockAllocator: the host's allocator for small,
// often made objects (requests). A block from Allocate(size) goes back with
// Dispose(block, the same size). Both are safe from any thread; Allocate
// throws std::bad_alloc when no memory is left.

#include <cstddef>

namespace oxucore::allocator {

class SmallBlockAllocator {
  public:
    SmallBlockAllocator() = delete;

    static void* Allocate(std::size_t size);
    static void Dispose(void* block, std::size_t size);
};

}  // namespace oxucore::allocator
