#pragma once
// The value types every provider speaks. The provider interface itself is in
// framework/provider.h.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

// UTF-8 path of the provider calls that list, score, describe and draw.
using ProviderPath = std::string;
// One listed item: field name (UTF-8) to value.
using ProviderValue = std::map<std::string, any_value_t>;
// A provider-side listing: item key (UTF-8) to item.
using ProviderContentMap = std::map<ProviderPath, ProviderValue>;

// The exported forms.
using FieldMap = std::map<UTF16String, any_value_t>;
using ContentMap = std::map<UTF16String, FieldMap>;
using FieldSet = std::set<UTF16String>;

}  // namespace Vyr
