#pragma once
// The host's pixel aspect ratio and its display text.

#include <cstdint>

#include "platform/oxucore/strings.h"

namespace oxumediatypes {

class PixelAspectRatio {
  public:
    PixelAspectRatio(std::int32_t numerator, std::int32_t denominator)
        : numerator_(numerator), denominator_(denominator) {}

    // The ratio as a decimal with four digits after the point, independent of
    // the process locale (as 0.9091 for 10/11); the empty text for a zero
    // denominator.
    UTF16String GetDisplayString() const;

  private:
    std::int32_t numerator_;
    std::int32_t denominator_;
};

// Square pixels (1/1).
inline const PixelAspectRatio kPixelAspectRatio_Square{1, 1};

}  // namespace oxumediatypes
