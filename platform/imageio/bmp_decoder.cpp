#include <array>
#include <bit>
#include <optional>

#include "platform/imageio/decoders.h"

namespace ImageIO {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
// Headers from this size on hold the red, green and blue masks themselves,
// from kAlphaMaskHeaderSize on the alpha mask too (V4 and V5 headers do).
constexpr uint32_t kMaskHeaderSize = 52;
constexpr uint32_t kAlphaMaskHeaderSize = 56;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
// What 16-bit pixels hold without bit-field masks: five bits each of red,
// green and blue, the top bit unused.
constexpr std::array<uint32_t, 3> kRGB555Masks = {0x7C00, 0x03E0, 0x001F};

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

// One channel's bits within a pixel value, scaled to 8 bits on reading.
struct Channel {
    uint32_t mask = 0;
    unsigned shift = 0;
    unsigned width = 0;

    static std::optional<Channel> FromMask(uint32_t mask) {
        Channel c;
        c.mask = mask;
        if (mask == 0) return c;
        c.shift = unsigned(std::countr_zero(mask));
        c.width = unsigned(std::popcount(mask));
        // The bits of a channel lie side by side.
        const uint32_t bits = mask >> c.shift;
        if ((bits & (bits + 1)) != 0) return std::nullopt;
        return c;
    }

    uint8_t Read(uint32_t pixel) const {
        if (width == 0) return 0;
        const uint32_t v = (pixel & mask) >> shift;
        if (width >= 8) return uint8_t(v >> (width - 8));
        const uint32_t most = (uint32_t(1) << width) - 1;
        return uint8_t((v * 255 + most / 2) / most);
    }
};

struct Layout {
    int64_t width = 0;
    int64_t height = 0;  // always positive here
    bool topDown = false;
    unsigned bits = 0;
    uint64_t pixelOffset = 0;
    uint64_t stride = 0;
    std::array<uint32_t, 256> palette{};  // B, G, R in the low three bytes
    // Set when the file gives bit-field masks, and for 16-bit pixels, which
    // are RGB555 without them; without them 24- and 32-bit pixels are B, G,
    // R (, A) bytes.
    bool masked = false;
    std::array<Channel, 4> channels{};  // R, G, B, A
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

// The masks lie in the header when it is large enough, else right after it.
bool ReadMasks(std::span<const uint8_t> bytes, uint32_t headerSize, uint32_t compression,
               Layout& layout) {
    const bool withAlpha = compression == kAlphaBitFields || headerSize >= kAlphaMaskHeaderSize;
    const uint64_t start =
        kFileHeaderSize + (headerSize >= kMaskHeaderSize ? kInfoHeaderSize : uint64_t(headerSize));
    const int count = withAlpha ? 4 : 3;
    if (start + uint64_t(count) * 4 > bytes.size()) return false;
    const uint64_t pixelBits = layout.bits == 32 ? ~uint64_t(0) : (uint64_t(1) << layout.bits) - 1;
    for (int i = 0; i < count; ++i) {
        const uint32_t mask = U32(bytes, size_t(start + uint64_t(i) * 4));
        if ((mask & ~pixelBits) != 0) return false;
        const std::optional<Channel> channel = Channel::FromMask(mask);
        if (!channel) return false;
        layout.channels[size_t(i)] = *channel;
    }
    layout.masked = true;
    return layout.channels[0].mask | layout.channels[1].mask | layout.channels[2].mask;
}

// Checks every header field against the data actually there.
bool ReadLayout(std::span<const uint8_t> bytes, Layout& layout) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return false;
    const uint32_t headerSize = U32(bytes, kFileHeaderSize);
    if (headerSize < kInfoHeaderSize || headerSize > bytes.size() - kFileHeaderSize) return false;
    layout.width = int32_t(U32(bytes, kFileHeaderSize + 4));
    const int64_t height = int32_t(U32(bytes, kFileHeaderSize + 8));
    layout.topDown = height < 0;
    layout.height = height < 0 ? -height : height;
    layout.bits = U16(bytes, kFileHeaderSize + 14);
    if (U16(bytes, kFileHeaderSize + 12) != 1) return false;
    if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8 && layout.bits != 16 &&
        layout.bits != 24 && layout.bits != 32)
        return false;
    const uint32_t compression = U32(bytes, kFileHeaderSize + 16);
    const bool bitFields = compression == kBitFields || compression == kAlphaBitFields;
    if (compression != kUncompressed && !(bitFields && layout.bits >= 16)) return false;
    if (!ImageSizeAllowed(layout.width, layout.height)) return false;
    layout.stride = (uint64_t(layout.width) * layout.bits + 31) / 32 * 4;
    layout.pixelOffset = U32(bytes, 10);
    if (layout.pixelOffset + layout.stride * uint64_t(layout.height) > bytes.size()) return false;
    if (bitFields) return ReadMasks(bytes, headerSize, compression, layout);
    if (layout.bits == 16) {
        for (size_t i = 0; i < kRGB555Masks.size(); ++i)
            layout.channels[i] = *Channel::FromMask(kRGB555Masks[i]);
        layout.masked = true;
    }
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
        case 16:
            return uint32_t(row[x * 2]) | uint32_t(row[x * 2 + 1]) << 8;
        default: {
            const int64_t bit = x * layout.bits;
            const unsigned shift = 8 - layout.bits - unsigned(bit % 8);
            const unsigned index = (row[bit / 8] >> shift) & ((1u << layout.bits) - 1);
            return layout.palette[index] | 0xFF000000u;
        }
    }
}

// B, G, R, A as the image stores them; alpha 0 when the file gives none.
uint32_t Unmasked(uint32_t pixel, const Layout& layout) {
    if (!layout.masked) return layout.bits == 24 ? pixel & 0x00FFFFFFu : pixel;
    const auto& c = layout.channels;
    return uint32_t(c[2].Read(pixel)) | uint32_t(c[1].Read(pixel)) << 8 |
           uint32_t(c[0].Read(pixel)) << 16 | uint32_t(c[3].Read(pixel)) << 24;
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
    const bool mayHaveAlpha = layout.masked ? layout.channels[3].mask != 0 : layout.bits == 32;
    bool anyAlpha = false;
    for (int32_t y = 0; y < image->Height(); ++y) {
        const int64_t fileRow = layout.topDown ? y : layout.height - 1 - y;
        const uint8_t* row = bytes.data() + layout.pixelOffset + uint64_t(fileRow) * layout.stride;
        auto* out = reinterpret_cast<uint8_t*>(image->Row(y));
        for (int32_t x = 0; x < image->Width(); ++x) {
            uint32_t p = PixelAt(row, x, layout);
            if (layout.bits >= 16) p = Unmasked(p, layout);
            out[x * 4] = uint8_t(p), out[x * 4 + 1] = uint8_t(p >> 8);
            out[x * 4 + 2] = uint8_t(p >> 16), out[x * 4 + 3] = uint8_t(p >> 24);
            anyAlpha |= (p >> 24) != 0;
        }
    }
    // Most 32-bit files leave the fourth byte unused (zero): those are opaque,
    // as are files whose pixels have no alpha at all.
    for (int32_t y = 0; y < image->Height(); ++y) {
        uint8_t* out = image->Row(y);
        if (mayHaveAlpha && anyAlpha) {
            PremultiplyRow(out, image->Width());
        } else {
            for (int32_t x = 0; x < image->Width(); ++x) out[x * 4 + 3] = 0xFF;
        }
    }
    return image;
}

}  // namespace ImageIO
