#pragma once
// How script values become the arguments of native members. Strings reach
// native code as UTF16String and arrays of strings as a vector of them; any
// other value where a member declares those raises a ScriptError naming the
// member and the argument, before native code runs.

#include <string>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/oxuscripting/script_error.h"
#include "platform/value/any_value.h"

namespace oxuscripting {

template <class T>
struct ScriptArgument;

template <>
struct ScriptArgument<UTF16String> {
    static UTF16String From(const any_value_t& value, const std::string& where) {
        if (const auto* text = value.get_if<UTF16String>()) return *text;
        throw ScriptError(where + " must be a string, not " + value.type_name());
    }
};

template <>
struct ScriptArgument<std::vector<UTF16String>> {
    static std::vector<UTF16String> From(const any_value_t& value, const std::string& where) {
        const auto* items = value.get_if<array_t>();
        if (!items)
            throw ScriptError(where + " must be an Array of strings, not " + value.type_name());
        std::vector<UTF16String> texts;
        texts.reserve(items->size());
        for (size_t i = 0; i < items->size(); ++i)
            texts.push_back(ScriptArgument<UTF16String>::From(
                (*items)[i], where + " element " + std::to_string(i)));
        return texts;
    }
};

}  // namespace oxuscripting
