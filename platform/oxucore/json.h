#pragma once
// oxucore::serialization: the host's JSON reader.
//
// JSONParse turns a JSON text into the host's value type: null is the empty
// value, true/false a bool, a whole number that fits an int64_t, any other
// number a double, a string a UTF-8 std::string, an array an array_t and an
// object a JSONObject. Texts are untrusted: one longer than kMaxJSONText
// bytes, nested deeper than kMaxJSONDepth or not JSON at all raises
// JSONParseError. Pure; any thread.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/value/any_value.h"

namespace oxucore::serialization {

using JSONObject = std::map<std::string, any_value_t>;

inline constexpr size_t kMaxJSONText = 1 << 20;
inline constexpr size_t kMaxJSONDepth = 64;

class JSONParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

any_value_t JSONParse(std::string_view text);

// The value under `key` of `object`; the empty value when `object` is no
// JSONObject or has no such key.
any_value_t GetVariantInObject(const any_value_t& object, const std::string& key);

}  // namespace oxucore::serialization

VYR_VALUE_TYPE_NAME(oxucore::serialization::JSONObject, "JSONObject");
