/*
 * Checks that GUID text is read in either letter case, with or without braces, and written in
 * upper case without them. Malformed text must give a null Guid, and generated ones must be
 * distinct.
 */
#include "platform/oxucore/guid.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using oxucore::utility::Guid;

TEST(GuidTest, ParsesAndWritesTheTextForm) {
    const Guid g("ABBB22E3-1D4D-4c87-8BFF-3162577F0528");
    EXPECT_FALSE(g.IsNull());
    EXPECT_EQ(g.AsUTF8String(), "ABBB22E3-1D4D-4C87-8BFF-3162577F0528");
    EXPECT_EQ(g.AsString(), u"ABBB22E3-1D4D-4C87-8BFF-3162577F0528");
    EXPECT_EQ(Guid(g.AsString()), g);
    EXPECT_EQ(Guid("{abbb22e3-1d4d-4c87-8bff-3162577f0528}"), g);
}

TEST(GuidTest, RejectsMalformedText) {
    // In order: empty, a digit short, a digit too many, a wrong separator, a non-hex letter, an
    // unclosed brace and plain text.
    for (const char* text :
         {"", "ABBB22E3-1D4D-4c87-8BFF-3162577F052", "ABBB22E3-1D4D-4c87-8BFF-3162577F05288",
          "ABBB22E3x1D4D-4c87-8BFF-3162577F0528", "GBBB22E3-1D4D-4c87-8BFF-3162577F0528",
          "{ABBB22E3-1D4D-4c87-8BFF-3162577F0528", "project.stvproj"}) {
        EXPECT_FALSE(Guid::IsParsableGuidString(std::string_view(text))) << text;
        EXPECT_TRUE(Guid(std::string_view(text)).IsNull()) << text;
    }
    EXPECT_FALSE(Guid::IsParsableGuidString(
        std::u16string_view(u"ABBB22E3-1D4D-4c87-8BFF-3162577F05\u0128")));
    EXPECT_TRUE(
        Guid::IsParsableGuidString(std::u16string_view(u"ABBB22E3-1D4D-4c87-8BFF-3162577F0528")));
}

TEST(GuidTest, CreateUniqueGivesDistinctVersion4Guids) {
    std::set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        const Guid g = Guid::CreateUnique();
        // Index 14 opens the third group, which holds the version digit: 8 digits, a hyphen, 4
        // digits and a hyphen precede it.
        EXPECT_EQ(g.AsUTF8String()[14], '4');
        EXPECT_TRUE(seen.insert(g).second);
    }
}

}  // namespace
