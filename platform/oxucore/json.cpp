/*
 * Reads JSON in two passes: nlohmann::json checks the text and builds a tree, then ToValue copies
 * that tree recursively into the host's values. Size is checked before parsing and depth during
 * it, so hostile input is refused early. Library errors leave as JSONParseError, the one type
 * callers need to catch for bad text.
 */
#include "platform/oxucore/json.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace oxucore::serialization {
namespace {

any_value_t ToValue(const nlohmann::json& json, size_t depth) {
    // The root is at depth 0, so a value at depth 64 passes and one at 65 throws; this bounds the
    // recursion.
    if (depth > kMaxJSONDepth) throw JSONParseError("JSON nested too deeply");
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return json.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return json.get<int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            // The library reports non-negative whole numbers as unsigned. 9223372036854775807
            // still becomes an int64_t; one more becomes a double and may lose digits.
            if (json.get<uint64_t>() <= uint64_t(INT64_MAX)) return int64_t(json.get<uint64_t>());
            return json.get<double>();
        case nlohmann::json::value_t::number_float:
            return json.get<double>();
        case nlohmann::json::value_t::string:
            return json.get<std::string>();
        case nlohmann::json::value_t::array: {
            array_t array;
            for (const nlohmann::json& element : json) array.push_back(ToValue(element, depth + 1));
            return array;
        }
        case nlohmann::json::value_t::object: {
            JSONObject object;
            for (auto member = json.begin(); member != json.end(); ++member)
                object[member.key()] = ToValue(member.value(), depth + 1);
            return object;
        }
        // JSON null ends up here and becomes the empty value.
        default:
            return {};
    }
}

}  // namespace

any_value_t JSONParse(std::string_view text) {
    if (text.size() > kMaxJSONText) throw JSONParseError("JSON text too long");
    // The depth is refused while parsing, before a deep tree is ever built.
    const nlohmann::json::parser_callback_t depthBound =
        [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // This exception is not one of the library's own, so it passes the catch below
            // unchanged.
            if (size_t(depth) > kMaxJSONDepth) throw JSONParseError("JSON nested too deeply");
            return true;
        };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end(), depthBound);
    } catch (const nlohmann::json::exception& e) {
        throw JSONParseError(e.what());
    }
    return ToValue(json, 0);
}

// A missing key and a stored null both answer the empty value, so callers cannot tell them apart.
// Lookups can be chained, since a failed step yields a value that holds no members.
any_value_t GetVariantInObject(const any_value_t& object, const std::string& key) {
    const JSONObject* members = object.get_if<JSONObject>();
    if (!members) return {};
    auto found = members->find(key);
    return found == members->end() ? any_value_t() : found->second;
}

}  // namespace oxucore::serialization
