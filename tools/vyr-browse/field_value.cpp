/*
 * Gives field values their shown form in two ways: as a ShownValue, which keeps the kind and any
 * nested items, or straight into a byte string for scalars. ColumnFields supplies the values to
 * show, matching an item's sorted fields against the columns through a sorted index.
 */
#include "tools/vyr-browse/field_value.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "framework/provider.h"

namespace vyrbrowse {
namespace {

template <class Integer>
void AppendDecimal(std::string& out, Integer number) {
    // The longest 64-bit decimal takes 20 characters, sign included, so to_chars cannot run out of
    // room. It writes no terminator, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

ShownValue Shown(ShownValue::Kind kind, std::string_view text) {
    return ShownValue{kind, oxucore::string::UTF8to16(text), {}};
}

// Leaves `shown` alone when the type does not match, so calls can be chained with || until one
// fits.
template <class Integer>
bool ShowInteger(const any_value_t& value, ShownValue& shown) {
    const Integer* number = value.get_if<Integer>();
    if (number) shown = Shown(ShownValue::Kind::kNumber, std::to_string(*number));
    return number != nullptr;
}

template <class Integer>
bool AppendInteger(std::string& out, const any_value_t& value) {
    const Integer* number = value.get_if<Integer>();
    if (number) AppendDecimal(out, *number);
    return number != nullptr;
}

}  // namespace

ShownValue ShowFieldValue(const any_value_t& value) {
    using Kind = ShownValue::Kind;
    if (value.empty()) return {};
    if (const auto* text = value.get_if<UTF16String>()) return ShownValue{Kind::kText, *text, {}};
    if (const auto* text = value.get_if<std::string>()) return Shown(Kind::kText, *text);
    if (const auto* size = value.get_if<Vyr::Provider::ByteSize_t>())
        return Shown(Kind::kNumber, std::to_string(size->byteCount));
    if (const auto* flag = value.get_if<bool>())
        return Shown(Kind::kBool, *flag ? "true" : "false");
    if (const auto* array = value.get_if<array_t>()) {
        ShownValue list{Kind::kList, {}, {}};
        // Recursive, so arrays inside arrays keep their nesting in `items`.
        for (const any_value_t& item : *array) list.items.push_back(ShowFieldValue(item));
        return list;
    }
    ShownValue shown;
    if (ShowInteger<int32_t>(value, shown) || ShowInteger<int64_t>(value, shown) ||
        ShowInteger<uint32_t>(value, shown) || ShowInteger<uint64_t>(value, shown))
        return shown;
    return Shown(Kind::kUnknown, "<" + value.type_name() + ">");
}

// Nesting disappears in the text: the list 1, (2, 3) reads "1, 2, 3".
UTF16String FieldValueText(const ShownValue& value) {
    if (value.kind != ShownValue::Kind::kList) return value.text;
    UTF16String text;
    for (const ShownValue& item : value.items) {
        if (!text.empty()) text += u", ";
        text += FieldValueText(item);
    }
    return text;
}

// The types handled here must give the same text as in ShowFieldValue, since a caller may use
// either. Empty values, strings and arrays return false.
bool AppendScalarText(std::string& out, const any_value_t& value) {
    if (const auto* size = value.get_if<Vyr::Provider::ByteSize_t>()) {
        AppendDecimal(out, size->byteCount);
        return true;
    }
    if (const auto* flag = value.get_if<bool>()) {
        out += *flag ? "true" : "false";
        return true;
    }
    return AppendInteger<int32_t>(out, value) || AppendInteger<int64_t>(out, value) ||
           AppendInteger<uint32_t>(out, value) || AppendInteger<uint64_t>(out, value);
}

// Keeps a reference to `columns`, which must outlive this object and stay unchanged, as the sorted
// index is built only once. For Name, Size, Date the index is 2, 0, 1.
ColumnFields::ColumnFields(const std::vector<UTF16String>& columns)
    : columns_(columns), byName_(columns.size()), line_(columns.size()) {
    for (size_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
    std::sort(byName_.begin(), byName_.end(),
              [&](size_t a, size_t b) { return columns_[a] < columns_[b]; });
}

const std::vector<const any_value_t*>& ColumnFields::Of(const Vyr::FieldMap& fields) {
    // Never moves back, which works because columns are visited in key order too. With fields Date
    // and Size, column Date matches at once, Name skips Date and stops at Size without a match,
    // and Size then matches.
    auto field = fields.begin();
    for (const size_t i : byName_) {
        // One comparison a step tells both whether to go on and whether found.
        int order = 1;
        while (field != fields.end() && (order = field->first.compare(columns_[i])) < 0) ++field;
        // Every entry is rewritten on each call, so no pointer from the previous item survives.
        // The pointers lead into `fields`, which must stay alive while they are used.
        line_[i] = field != fields.end() && order == 0 ? &field->second : nullptr;
    }
    return line_;
}

}  // namespace vyrbrowse
