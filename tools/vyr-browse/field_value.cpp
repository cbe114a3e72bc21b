#include "tools/vyr-browse/field_value.h"

#include <cstdint>
#include <string>

#include "framework/provider.h"

namespace vyrbrowse {
namespace {

ShownValue Shown(ShownValue::Kind kind, std::string_view text) {
    return ShownValue{kind, oxucore::string::UTF8to16(text), {}};
}

template <class Integer>
bool ShowInteger(const any_value_t& value, ShownValue& shown) {
    const Integer* number = value.get_if<Integer>();
    if (number) shown = Shown(ShownValue::Kind::kNumber, std::to_string(*number));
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
        for (const any_value_t& item : *array) list.items.push_back(ShowFieldValue(item));
        return list;
    }
    ShownValue shown;
    if (ShowInteger<int32_t>(value, shown) || ShowInteger<int64_t>(value, shown) ||
        ShowInteger<uint32_t>(value, shown) || ShowInteger<uint64_t>(value, shown))
        return shown;
    return Shown(Kind::kUnknown, "<" + value.type_name() + ">");
}

UTF16String FieldValueText(const ShownValue& value) {
    if (value.kind != ShownValue::Kind::kList) return value.text;
    UTF16String text;
    for (const ShownValue& item : value.items) {
        if (!text.empty()) text += u", ";
        text += FieldValueText(item);
    }
    return text;
}

}  // namespace vyrbrowse
