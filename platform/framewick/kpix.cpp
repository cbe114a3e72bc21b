/*
 * Each buffer is two allocations: a block holding the master pointer with its record, and a zeroed
 * pixel array. Locking moves nothing; it only counts, and the count decides whether the pixel
 * address is handed out. The process-wide live count rises once both allocations have succeeded
 * and falls on disposal.
 */
#include "platform/framewick/kpix.h"

#include <atomic>
#include <cstdlib>
#include <new>

struct Kpix {
    KpixRect bounds;
    int32_t rowbytes = 0;
    int lockCount = 0;
    unsigned char* pixels = nullptr;
};

namespace {

// The handle is the address of `master`, the first member, so a handle leads
// back to its block without a lookup.
struct KpixBlock {
    Kpix* master;
    Kpix record;
};
// kpixDispose casts a handle straight back to its block, which holds only while the master pointer
// is at offset 0.
static_assert(offsetof(KpixBlock, master) == 0);

std::atomic<size_t> gLiveCount{0};

Kpix* Record(KpixHandle pix) {
    return pix ? *pix : nullptr;
}

}  // namespace

KpixHandle kpixNew(const KpixRect& bounds) {
    // The difference can reach 65535 (left -32768, right 32767), more than int16_t holds.
    const int32_t width = int32_t(bounds.right) - bounds.left;
    const int32_t height = int32_t(bounds.bottom) - bounds.top;
    if (width <= 0 || height <= 0) return nullptr;
    // Both factors are below 2^16, so the product fits in size_t.
    const size_t rowbytes = size_t(width) * 4;
    auto* pixels = static_cast<unsigned char*>(std::calloc(rowbytes, size_t(height)));
    if (!pixels) return nullptr;
    auto* block = new (std::nothrow) KpixBlock{};
    if (!block) {
        std::free(pixels);
        return nullptr;
    }
    block->record.bounds = bounds;
    // The widest row is 65535 * 4 = 262140 bytes, so the cast loses nothing.
    block->record.rowbytes = int32_t(rowbytes);
    block->record.pixels = pixels;
    block->master = &block->record;
    gLiveCount.fetch_add(1, std::memory_order_relaxed);
    return &block->master;
}

void kpixDispose(KpixHandle pix) {
    if (!pix) return;
    auto* block = reinterpret_cast<KpixBlock*>(pix);
    // The pixels came from calloc and the block from new, so each is released in its own way.
    std::free(block->record.pixels);
    delete block;
    gLiveCount.fetch_sub(1, std::memory_order_relaxed);
}

bool kpixLockPixels(KpixHandle pix) {
    Kpix* record = Record(pix);
    if (!record) return false;
    ++record->lockCount;
    return true;
}

void kpixUnlockPixels(KpixHandle pix) {
    Kpix* record = Record(pix);
    // A surplus unlock is ignored. If the count fell to -1, the next lock would only bring it to 0
    // and the pixels would stay out of reach.
    if (record && record->lockCount > 0) --record->lockCount;
}

void* kpixGetPixels(KpixHandle pix) {
    Kpix* record = Record(pix);
    return record && record->lockCount > 0 ? record->pixels : nullptr;
}

int32_t kpixGetRowbytes(KpixHandle pix) {
    Kpix* record = Record(pix);
    return record ? record->rowbytes : 0;
}

KpixRect kpixGetBounds(KpixHandle pix) {
    Kpix* record = Record(pix);
    return record ? record->bounds : KpixRect{};
}

uint32_t kpixGetPixelAspectRatio(KpixHandle pix) {
    // Every buffer made here has square pixels.
    return Record(pix) ? 0x00010001u : 0;
}

namespace FW {

size_t LiveKpixCount() {
    return gLiveCount.load(std::memory_order_relaxed);
}

}  // namespace FW
