/*
 * Formats a pixel aspect ratio through std::to_chars, which takes no notice of the locale.
 */
#include "platform/oxumediatypes/pixel_ratio.h"

#include <charconv>

namespace oxumediatypes {

UTF16String PixelAspectRatio::GetDisplayString() const {
    if (denominator_ == 0) return {};
    // Without the cast, whole-number division would turn 10/11 into 0.
    const double ratio = static_cast<double>(numerator_) / denominator_;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, ratio, std::chars_format::fixed, 4);
    return oxucore::string::ASCIIToUTF16(std::string_view(text, result.ptr - text));
}

}  // namespace oxumediatypes
