/*
 * Checks the value semantics of any_value_t: when two values compare equal, what a typed read does
 * on a mismatch, and how copies relate to their source. Ordinary copies are tested for
 * independence, while copies of a value made by Constant are tested for sharing one stored object
 * until a non-const access separates them. The last test repeats that sharing from four threads at
 * once.
 */
#include "platform/value/any_value.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {

// A type of the test's own, whose defaulted operator== shows that equality is decided by the held
// values.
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
    // Equality needs equal types, so this also shows that a literal is held as std::string.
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

TEST(AnyValueTest, CopiesOfAConstantShareItUntilOneIsWritten) {
    static const any_value_t shared = any_value_t::Constant(std::string("read"));
    any_value_t a = shared;
    const any_value_t b = a;
    // Read through as_const, because the non-const get hands out a writable reference and must
    // give the value its own storage first.
    EXPECT_EQ(&std::as_const(a).get<std::string>(), &shared.get<std::string>());
    EXPECT_EQ(&b.get<std::string>(), &shared.get<std::string>());
    EXPECT_EQ(a, any_value_t("read"));
    a.get<std::string>() = "write";
    EXPECT_EQ(a.get<std::string>(), "write");
    EXPECT_EQ(b.get<std::string>(), "read");
    EXPECT_EQ(shared.get<std::string>(), "read");
    // The temporary copy is non-const, so the type check of the writable get is what throws here.
    EXPECT_THROW(any_value_t(shared).get<std::u16string>(), oxucore::value::bad_value_cast);
    any_value_t moved = std::move(a);
    moved = shared;
    moved.clear();
    EXPECT_EQ(shared.get<std::string>(), "read") << "dropping a copy leaves the constant";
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

namespace {

// Listings on several workers copy the same constants into their rows and
// drop them; none may write or free what they share.
TEST(AnyValueConcurrencyTest, ThreadsCopyingAndDroppingAConstantLeaveItWhole) {
    static const any_value_t shared = any_value_t::Constant(std::u16string(u"directory"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 10'000; ++i) {
                std::vector<any_value_t> row(8, shared);
                any_value_t own = row.back();
                // If this append reached the shared string, row.front() would no longer read
                // directory and the process would abort.
                own.get<std::u16string>() += u"!";
                if (row.front() != any_value_t(std::u16string(u"directory"))) std::abort();
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(shared.get<std::u16string>(), u"directory");
}

}  // namespace
