#include "platform/value/any_value.h"

#include <gtest/gtest.h>

namespace {

struct Counted {
    int n = 0;
    bool operator==(const Counted&) const = default;
};

TEST(AnyValueTest, EmptyValuesAreEqualOnlyToEachOther) {
    EXPECT_TRUE(any_value_t().empty());
    EXPECT_EQ(any_value_t(), any_value_t());
    EXPECT_NE(any_value_t(), any_value_t(std::string()));
}

TEST(AnyValueTest, EqualityNeedsSameTypeAndValue) {
    EXPECT_EQ(any_value_t(std::string("a")), any_value_t("a"));
    EXPECT_NE(any_value_t(std::string("a")), any_value_t(std::u16string(u"a")));
    EXPECT_NE(any_value_t(Counted{1}), any_value_t(Counted{2}));
    EXPECT_EQ(any_value_t(Counted{3}), any_value_t(Counted{3}));
}

TEST(AnyValueTest, CopiesAreIndependent) {
    any_value_t a = std::string("x");
    any_value_t b = a;
    b.get<std::string>() = "y";
    EXPECT_EQ(a.get<std::string>(), "x");
    EXPECT_EQ(b.get<std::string>(), "y");
}

TEST(AnyValueTest, WrongTypeThrowsBadCast) {
    const any_value_t v = std::string("x");
    EXPECT_THROW(v.get<std::u16string>(), std::bad_cast);
    EXPECT_THROW(any_value_t().get<std::string>(), oxucore::value::bad_value_cast);
    EXPECT_EQ(v.get_if<std::u16string>(), nullptr);
}

TEST(AnyValueTest, ArraysCompareElementWise) {
    const array_t a = {any_value_t("p1"), any_value_t("p2")};
    EXPECT_EQ(any_value_t(a), any_value_t(array_t{any_value_t("p1"), any_value_t("p2")}));
    EXPECT_NE(any_value_t(a), any_value_t(array_t{any_value_t("p1")}));
    EXPECT_EQ(any_value_t(a).type_name(), "array");
}

}  // namespace
