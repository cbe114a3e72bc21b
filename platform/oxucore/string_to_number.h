#pragma once
// oxucore::string::StringToNumber: reads a whole base-10 number from a text.
//
// The text must be an optional sign and digits (no sign for unsigned types)
// that fit the type; with kAllowSurroundingSpace, blanks before and after are
// allowed too. On success the number is written and the call answers true; on
// failure `number` keeps its value.

#include <cstdint>
#include <string_view>

namespace oxucore::string {

inline constexpr int kAllowSurroundingSpace = 1;

bool StringToNumber(std::u16string_view text, int32_t& number, int flags = 0);
bool StringToNumber(std::u16string_view text, uint32_t& number, int flags = 0);
bool StringToNumber(std::u16string_view text, int64_t& number, int flags = 0);
bool StringToNumber(std::u16string_view text, uint64_t& number, int flags = 0);
bool StringToNumber(std::string_view text, int32_t& number, int flags = 0);
bool StringToNumber(std::string_view text, uint32_t& number, int flags = 0);
bool StringToNumber(std::string_view text, int64_t& number, int flags = 0);
bool StringToNumber(std::string_view text, uint64_t& number, int flags = 0);

}  // namespace oxucore::string
