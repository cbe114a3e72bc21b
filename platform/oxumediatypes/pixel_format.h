#pragma once
// The host's pixel formats, by the names its media layer uses. Only the one
// the library asks for exists here.

#include <cstdint>

namespace oxumediatypes {

enum PixelFormat : uint32_t {
    // 32-bit pixels, blue, green, red, alpha in memory order, 8 bits each.
    kPixelFormat_BGRA_4444_8u = 0x41524742,
};

}  // namespace oxumediatypes
