/*
 * Forwards to the global operator new and sized operator delete; disposing a null block does
 * nothing.
 */
#include "platform/oxucore/small_block_allocator.h"

#include <new>

namespace oxucore::allocator {

void* SmallBlockAllocator::Allocate(std::size_t size) {
    return ::operator new(size);
}

void SmallBlockAllocator::Dispose(void* block, std::size_t size) {
    if (block) ::operator delete(block, size);
}

}  // namespace oxucore::allocator
