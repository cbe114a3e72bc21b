#include <array>

#include "platform/imageio/decoders.h"

namespace ImageIO {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

struct Layout {
    int64_t width = 0;
    int64_t height = 0;  // always positive here
    bool topDown = false;
    unsigned bits = 0;
    uint64_t pixelOffset = 0;
    uint64_t stride = 0;
    std::array<uint32_t, 256> palette{};  // B, G, R in the low three bytes
};

bool ReadPalette(std::span<const uint8_t> bytes, uint32_t headerSize, Layout& layout) {
    uint64_t count = U32(bytes, kFileHeaderSize + 32);
    const uint64_t most = uint64_t(1) << layout.bits;
    if (count == 0 || count > most) count = most;
    const uint64_t start = kFileHeaderSize + uint64_t(headerSize);
    if (start + count * 4 > bytes.size()) return false;
    for (uint64_t i = 0; i < count; ++i) layout.palette[i] = U32(bytes, size_t(start + i * 4));
    return true;
}

// Checks every header field against the data actually there.
bool ReadLayout(std::span<const uint8_t> bytes, Layout& layout) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return false;
    const uint32_t headerSize = U32(bytes, kFileHeaderSize);
    if (headerSize < kInfoHeaderSize || headerSize > bytes.size()) return false;
    layout.width = int32_t(U32(bytes, kFileHeaderSize + 4));
    const int64_t height = int32_t(U32(bytes, kFileHeaderSize + 8));
    layout.topDown = height < 0;
    layout.height = height < 0 ? -height : height;
    layout.bits = U16(bytes, kFileHeaderSize + 14);
    if (U16(bytes, kFileHeaderSize + 12) != 1 || U32(bytes, kFileHeaderSize + 16) != kUncompressed)
        return false;
    if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 24 &&
        layout.bits != 32)
        return false;
    if (!ImageSizeAllowed(layout.width, layout.height)) return false;
    layout.stride = (uint64_t(layout.width) * layout.bits + 31) / 32 * 4;
    layout.pixelOffset = U32(bytes, 10);
    if (layout.pixelOffset + layout.stride * uint64_t(layout.height) > bytes.size()) return false;
    return layout.bits > 8 || ReadPalette(bytes, headerSize, layout);
}

uint32_t PixelAt(const uint8_t* row, int64_t x, const Layout& layout) {
    switch (layout.bits) {
        case 32:
            return uint32_t(row[x * 4]) | uint32_t(row[x * 4 + 1]) << 8 |
                   uint32_t(row[x * 4 + 2]) << 16 | uint32_t(row[x * 4 + 3]) << 24;
        case 24:
            return uint32_t(row[x * 3]) | uint32_t(row[x * 3 + 1]) << 8 |
                   uint32_t(row[x * 3 + 2]) << 16 | 0xFF000000u;
        default: {
            const int64_t bit = x * layout.bits;
            const unsigned shift = 8 - layout.bits - unsigned(bit % 8);
            const unsigned index = (row[bit / 8] >> shift) & ((1u << layout.bits) - 1);
            return layout.palette[index] | 0xFF000000u;
        }
    }
}

}  // namespace

bool LooksLikeBMP(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

ImageRef DecodeBMP(std::span<const uint8_t> bytes) {
    Layout layout;
    if (!ReadLayout(bytes, layout)) return nullptr;
    std::shared_ptr<Image> image = Image::Create(layout.width, layout.height);
    if (!image) return nullptr;
    bool anyAlpha = false;
    for (int32_t y = 0; y < image->Height(); ++y) {
        const int64_t fileRow = layout.topDown ? y : layout.height - 1 - y;
        const uint8_t* row = bytes.data() + layout.pixelOffset + uint64_t(fileRow) * layout.stride;
        auto* out = reinterpret_cast<uint8_t*>(image->Row(y));
        for (int32_t x = 0; x < image->Width(); ++x) {
            const uint32_t p = PixelAt(row, x, layout);
            out[x * 4] = uint8_t(p), out[x * 4 + 1] = uint8_t(p >> 8);
            out[x * 4 + 2] = uint8_t(p >> 16), out[x * 4 + 3] = uint8_t(p >> 24);
            anyAlpha |= (p >> 24) != 0;
        }
    }
    // Most 32-bit files leave the fourth byte unused (zero): those are opaque.
    for (int32_t y = 0; y < image->Height(); ++y) {
        uint8_t* out = image->Row(y);
        if (anyAlpha) {
            PremultiplyRow(out, image->Width());
        } else {
            for (int32_t x = 0; x < image->Width(); ++x) out[x * 4 + 3] = 0xFF;
        }
    }
    return image;
}

}  // namespace ImageIO
