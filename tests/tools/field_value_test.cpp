/*
 * Runs field values of the types a provider hands out through ShowFieldValue, which picks a kind,
 * and then through FieldValueText, which gives the text a user reads. One table covers the values
 * that have a text form, and a separate case covers a type that has none.
 */
#include "tools/vyr-browse/field_value.h"

#include <gtest/gtest.h>

#include "framework/provider.h"

using Kind = vyrbrowse::ShownValue::Kind;

namespace {

struct Opaque {
    bool operator==(const Opaque&) const = default;
};

TEST(FieldValue, EveryKindOfValueAProviderHandsOut) {
    struct Case {
        const char* what;
        any_value_t value;
        Kind kind;
        UTF16String text;  // FieldValueText
    };
    // 8-bit text is decoded as UTF-8, so the bytes c3 a9 become the single unit U+00E9. An empty
    // list element keeps its place between the separators, giving "/a, , /b", while a nested list
    // is flattened into its parent's text.
    const Case cases[] = {
        {"empty", any_value_t(), Kind::kEmpty, u""},
        {"16-bit text", any_value_t(UTF16String(u"caf\u00e9")), Kind::kText, u"caf\u00e9"},
        {"8-bit text", any_value_t(std::string("caf\xc3\xa9")), Kind::kText, u"caf\u00e9"},
        {"byte size", any_value_t(Vyr::Provider::ByteSize_t(123456789012ull)), Kind::kNumber,
         u"123456789012"},
        {"flag", any_value_t(true), Kind::kBool, u"true"},
        {"integer", any_value_t(int32_t(-7)), Kind::kNumber, u"-7"},
        {"unsigned 64", any_value_t(uint64_t(18446744073709551615ull)), Kind::kNumber,
         u"18446744073709551615"},
        {"paths", any_value_t(array_t{UTF16String(u"/a"), any_value_t(), UTF16String(u"/b")}),
         Kind::kList, u"/a, , /b"},
        {"nested list", any_value_t(array_t{array_t{UTF16String(u"x")}, UTF16String(u"y")}),
         Kind::kList, u"x, y"},
    };
    for (const Case& c : cases) {
        vyrbrowse::ShownValue shown = vyrbrowse::ShowFieldValue(c.value);
        EXPECT_EQ(shown.kind, c.kind) << c.what;
        EXPECT_EQ(vyrbrowse::FieldValueText(shown), c.text) << c.what;
    }
}

TEST(FieldValue, ATypeWithNoTextFormShowsItsTypeName) {
    vyrbrowse::ShownValue shown = vyrbrowse::ShowFieldValue(any_value_t(Opaque{}));
    EXPECT_EQ(shown.kind, Kind::kUnknown);
    // Only the brackets are checked, so the test does not depend on how the type's name is
    // spelled.
    EXPECT_EQ(shown.text.front(), u'<');
    EXPECT_EQ(shown.text.back(), u'>');
}

}  // namespace
