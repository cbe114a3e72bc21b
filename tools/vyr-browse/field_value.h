#pragma once
// What a field value of a listing looks like once shown: the few kinds a
// table cell and a JSON value tell apart. Pure; any thread.

#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace vyrbrowse {

struct ShownValue {
    enum class Kind {
        kEmpty,    // the empty value
        kText,     // a string, 16- or 8-bit
        kNumber,   // a byte size or an integer; `text` holds its decimal digits
        kBool,     // `text` is "true" or "false"
        kList,     // an array; `items` holds its elements
        kUnknown,  // a type with no text form; `text` is its type name in <>
    };
    Kind kind = Kind::kEmpty;
    UTF16String text;
    std::vector<ShownValue> items;
};

ShownValue ShowFieldValue(const any_value_t& value);

// The value as one line of text: lists joined with ", ", empty for the
// empty value.
UTF16String FieldValueText(const ShownValue& value);

}  // namespace vyrbrowse
