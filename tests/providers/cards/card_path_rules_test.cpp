#include "providers/cards/card_path_rules.h"

#include <gtest/gtest.h>

#include "tests/support/platform_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;

TEST(CardPathRulesTest, RelativePathsFromCardXMLStayInTheirFolder) {
    struct Case {
        const char16_t* relative;
        bool stays;
    };
    const Case cases[] = {
        {u"CLPR/C1/C1.MP4", true},
        {u"clip..name.MP4", true},
        {u"", true},
        {u"..", false},
        {u"../x", false},
        {u"CLPR/../../x", false},
        {u"CLPR/..", false},
        {u"a//../b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.relative));
        EXPECT_EQ(Vyr::StaysInFolder(c.relative), c.stays);
    }
    EXPECT_FALSE(Vyr::StaysInFolder(UTF16String(u"a\0/b", 4)));
}

class CardPathRulesDiskTest : public vyrtest::PlatformTest {
  protected:
    vyrtest::TempDir dir_;
};

TEST_F(CardPathRulesDiskTest, ExistingPathsAreNamedAsOnDisk) {
    dir_.WriteFile("Card/Clip.MP4");
    array_t list;
    Vyr::AddPathIfExists(UTF8to16(dir_ / "card/clip.mp4"), list);
    Vyr::AddPathIfExists(UTF8to16(dir_ / "card/missing.mp4"), list);
    Vyr::AddPathIfExists(u"", list);
    Vyr::AddPathIfExists(UTF8to16(dir_ / "CARD"), list);
    EXPECT_EQ(list, (array_t{dir_ / "Card/Clip.MP4", dir_ / "Card"}));

    EXPECT_EQ(Vyr::OnDiskPathOrAsGiven(UTF8to16(dir_ / "card/clip.mp4")),
              UTF8to16(dir_ / "Card/Clip.MP4"));
    EXPECT_EQ(Vyr::OnDiskPathOrAsGiven(UTF8to16(dir_ / "card/none")), UTF8to16(dir_ / "card/none"));
    EXPECT_EQ(Vyr::OnDiskPathOrAsGiven(u"relative/x"), u"relative/x");
}

}  // namespace
