/*
 * Checks how JSON text becomes variant values, how a key is looked up in them, and which texts are
 * refused. Bad text throws, whereas a missing key or a value that is not an object gives the empty
 * value.
 */
#include "platform/oxucore/json.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using vyrtest::PrintTo;

using namespace oxucore::serialization;

TEST(JSONParse, GivesTheHostsValues) {
    const any_value_t value = JSONParse(R"({"b":true,"i":-3,"u":18446744073709551615,"d":0.5,
        "s":"t\u00e9xt","a":[1,null],"o":{"k":"v"}})");
    const JSONObject& object = value.get<JSONObject>();
    EXPECT_EQ(object.at("b"), any_value_t(true));
    EXPECT_EQ(object.at("i"), any_value_t(int64_t(-3)));
    // 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit integer, so it arrives as a double.
    EXPECT_TRUE(object.at("u").is<double>());
    EXPECT_EQ(object.at("d"), any_value_t(0.5));
    EXPECT_EQ(object.at("s"), any_value_t(std::string("t\xC3\xA9xt")));
    // JSON null becomes the empty value.
    EXPECT_EQ(object.at("a"), any_value_t(array_t{int64_t(1), any_value_t()}));
    EXPECT_EQ(GetVariantInObject(object.at("o"), "k"), any_value_t(std::string("v")));
}

TEST(JSONParse, MissingKeysAndNonObjectsGiveTheEmptyValue) {
    EXPECT_TRUE(GetVariantInObject(JSONParse(R"({"a":1})"), "b").empty());
    EXPECT_TRUE(GetVariantInObject(JSONParse("[1]"), "a").empty());
    EXPECT_TRUE(GetVariantInObject(any_value_t(), "a").empty());
}

struct BadCase {
    const char* name;
    std::string text;
};

class JSONParseErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(JSONParseErrorTest, Throws) {
    EXPECT_THROW(JSONParse(GetParam().text), JSONParseError);
}

// The brackets are balanced, so only their depth can be at fault. At 500000 levels a recursive
// parser could run out of stack, so the bound has to act during parsing. The quotes make TooLong
// two characters longer than kMaxJSONText.
INSTANTIATE_TEST_SUITE_P(
    Cases, JSONParseErrorTest,
    testing::Values(BadCase{"Empty", ""}, BadCase{"Truncated", R"({"a":)"},
                    BadCase{"TrailingText", "{} x"},
                    BadCase{"TooDeep", std::string(kMaxJSONDepth + 2, '[') +
                                           std::string(kMaxJSONDepth + 2, ']')},
                    BadCase{"HostileDepthIsRefusedWhileParsing",
                            std::string(500000, '[') + std::string(500000, ']')},
                    BadCase{"TooLong", "\"" + std::string(kMaxJSONText, 'x') + "\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The bound itself is still allowed: exactly kMaxJSONDepth nested arrays must parse.
TEST(JSONParse, DepthUpToTheBoundIsRead) {
    EXPECT_NO_THROW(JSONParse(std::string(kMaxJSONDepth, '[') + std::string(kMaxJSONDepth, ']')));
}

}  // namespace
