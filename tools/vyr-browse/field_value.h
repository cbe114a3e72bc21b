#pragma once
// What a field value of a listing looks like once shown: the few kinds a
// table cell and a JSON value tell apart. Pure; any thread.

#include <string>
#include <vector>

#include "framework/provider_types.h"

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

// The text of a byte size, an integer or a flag (as ShowFieldValue gives it,
// ASCII) appended to `out`, without making a ShownValue: nearly every value
// of a listing that is not text. False, with nothing appended, for a value
// of another type.
bool AppendScalarText(std::string& out, const any_value_t& value);

// The fields of one item in the order of `columns`, each found in one walk
// along the item's fields (which are in key order): no look-up per cell.
class ColumnFields {
  public:
    explicit ColumnFields(const std::vector<UTF16String>& columns);
    // Entry i is the item's value of columns[i], null where it has none;
    // valid until the next call.
    const std::vector<const any_value_t*>& Of(const Vyr::FieldMap& fields);

  private:
    const std::vector<UTF16String>& columns_;
    std::vector<size_t> byName_;  // the columns' places, in key order
    std::vector<const any_value_t*> line_;
};

}  // namespace vyrbrowse
