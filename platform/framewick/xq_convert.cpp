/*
 * Checks every argument before copying, so a refused call leaves the target untouched.
 */
#include "platform/framewick/xq_convert.h"

#include <cstddef>
#include <cstring>

bool XQ_Convert(const void* source, int32_t sourceStride, int sourceFormat, void* target,
                int32_t targetStride, int targetFormat, int32_t width, int32_t height, int flags) {
    if (!source || !target || width < 1 || height < 1) return false;
    if (sourceFormat != kXQFormat32 || targetFormat != kXQFormat32 || flags != kXQFlagPlain)
        return false;
    const auto* from = static_cast<const uint8_t*>(source);
    auto* to = static_cast<uint8_t*>(target);
    const size_t rowBytes = size_t(width) * 4;
    // Row offsets are computed in ptrdiff_t, not int32_t, and a negative stride walks backwards.
    // Source and target rows must not overlap, as memcpy requires.
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(to + ptrdiff_t(row) * targetStride, from + ptrdiff_t(row) * sourceStride,
                    rowBytes);
    return true;
}
