#pragma once
// The format decoders behind ImageIO::DecodeImage; each answers null for data
// it cannot decode within the image bounds.

#include <span>

#include "platform/imageio/image.h"

namespace ImageIO {

bool LooksLikePNG(std::span<const uint8_t> bytes);
bool LooksLikeJPEG(std::span<const uint8_t> bytes);
bool LooksLikeBMP(std::span<const uint8_t> bytes);

ImageRef DecodePNG(std::span<const uint8_t> bytes);
ImageRef DecodeJPEG(std::span<const uint8_t> bytes, DecodeSize size = {});
ImageRef DecodeBMP(std::span<const uint8_t> bytes);

}  // namespace ImageIO
