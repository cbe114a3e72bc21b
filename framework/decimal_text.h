#pragma once
// Numbers read from the front of a text the way the C library's strtoll and
// strtod read them, but independent of the process locale: leading white
// space is skipped, an optional sign taken, and reading stops at the first
// character that does not fit. Any thread.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Vyr {

struct DecimalIntegerText {
    std::int64_t value = 0;  // clamped to the nearest limit when out of range
    bool hasDigits = false;
    std::size_t end = 0;  // index just past what was read (0 without digits)
};

DecimalIntegerText ReadDecimalInteger(std::string_view text);

// A decimal floating-point number (digits with an optional point and
// exponent, or inf / nan); 0 when nothing can be read; +-infinity or 0 out of
// range.
double ReadDecimalDouble(std::string_view text);

}  // namespace Vyr
