/*
 * Reads a number from the front of a text by hand-written steps for white space and sign, which
 * both readers share in form. The integer reader then gathers digits itself and clamps, while the
 * floating-point reader leaves the digits to std::from_chars and settles its range errors
 * afterwards.
 */
#include "framework/decimal_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vyr {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

}  // namespace

DecimalIntegerText ReadDecimalInteger(std::string_view text) {
    DecimalIntegerText result;
    std::size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulate as a negative number: its range holds every limit.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool overflow = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        result.hasDigits = true;
        const int digit = text[i] - '0';
        // Tests before multiplying, since signed overflow is undefined. With -922337203685477580
        // gathered, a digit 8 still fits and gives exactly kMin, but a 9 sets the flag. The loop
        // then runs on without changing the value, so that `end` still lands past the last digit.
        if (value < (kMin + digit) / 10) overflow = true;
        if (!overflow) value = value * 10 - digit;
    }
    if (!result.hasDigits) return result;
    result.end = i;
    if (overflow) {
        result.value = negative ? kMin : std::numeric_limits<std::int64_t>::max();
    } else if (negative) {
        result.value = value;
    } else {
        // kMin has no positive counterpart, so "9223372036854775808" must clamp here instead of
        // being negated.
        result.value = value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
    }
    return result;
}

double ReadDecimalDouble(std::string_view text) {
    std::size_t i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // from_chars takes a minus sign of its own, so without this test "+-5" would read as -5.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // from_chars leaves `value` untouched when out of range, so the result comes from the
    // exponent's sign: "1e400" gives infinity, "1e-400" gives 0.
    if (error == std::errc::result_out_of_range) {
        // Too small to be anything but 0 when the exponent is negative.
        const std::string_view number(text.data() + i, end - (text.data() + i));
        const auto exponent = number.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                          number[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        return 0;
    }
    return negative ? -value : value;
}

}  // namespace Vyr
