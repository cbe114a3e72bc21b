#pragma once
// ImageIO: decoding of the picture files the library shows as thumbnails
// (PNG, JPEG and the BMP icons that camera cards carry).
//
// A decoded image holds 32-bit pixels in memory order blue, green, red, alpha,
// alpha premultiplied (cairo's ARGB32 on a little-endian machine), rows
// top-down, stride 4 * width. Decoding never trusts the file: sizes above the
// bounds below, truncated or malformed data give null, never a crash, a hang
// or an allocation the bounds do not allow.
//
// Stateless; any thread, any number at once. Decoding blocks for as long as the
// file takes to read and decode.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ImageIO {

// No picture with a side above this is decoded, and no more pixels than
// kMaxImagePixels are made (a JPEG may be larger when it is decoded at a
// reduced size).
inline constexpr int32_t kMaxImageSide = 30000;
inline constexpr int64_t kMaxImagePixels = int64_t(1) << 26;
// Files above this size are not read.
inline constexpr int64_t kMaxImageFileBytes = int64_t(1) << 28;

class Image {
  public:
    // A cleared image; null when the size is outside the bounds above.
    static std::shared_ptr<Image> Create(int64_t width, int64_t height);

    // The decoded pixels' size.
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The picture's size as the file gives it; larger than the pixels' when
    // the decoder was allowed to decode at a reduced size.
    int32_t SourceWidth() const { return sourceWidth_; }
    int32_t SourceHeight() const { return sourceHeight_; }
    void SetSourceSize(int32_t width, int32_t height) {
        sourceWidth_ = width;
        sourceHeight_ = height;
    }
    int32_t RowBytes() const { return width_ * 4; }
    const uint8_t* Pixels() const { return pixels_.data(); }
    uint8_t* Pixels() { return pixels_.data(); }
    uint8_t* Row(int32_t y) { return pixels_.data() + size_t(y) * size_t(RowBytes()); }

  private:
    Image(int32_t width, int32_t height);

    int32_t width_;
    int32_t height_;
    int32_t sourceWidth_;
    int32_t sourceHeight_;
    std::vector<uint8_t> pixels_;
};

using ImageRef = std::shared_ptr<const Image>;

// Whether an image of this size may be decoded.
bool ImageSizeAllowed(int64_t width, int64_t height);

// The smallest pixel size the caller will draw the picture at. A decoder that
// can decode at a reduced size (JPEG, in steps of 1/2, 1/4 and 1/8) may then
// give fewer pixels, never fewer than this on either side. 0 x 0: full size.
struct DecodeSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The first image of encoded bytes, its format told by its signature; null for
// none.
ImageRef DecodeImage(std::span<const uint8_t> bytes, DecodeSize size = {});
// The same for a file (UTF-8 path); null when it cannot be read.
ImageRef DecodeImageFile(const std::string& path, DecodeSize size = {});
// The size a PNG's header declares, without decoding it; false for bytes
// that are not a PNG with a readable header.
bool ReadPNGSize(std::span<const uint8_t> bytes, int64_t& width, int64_t& height);
// A picture file's bytes (at most kMaxImageFileBytes); empty when it cannot be
// read, is empty or is larger.
std::vector<uint8_t> ReadImageFile(const std::string& path);

// Turns straight alpha into premultiplied alpha in place (B, G, R, A bytes),
// rounding as cairo does.
void PremultiplyRow(uint8_t* bgra, int32_t width);

}  // namespace ImageIO
