/*
 * Checks that a key of the form path=text gives the text after the equals sign until a translation
 * is set for the path, and then the translation as UTF-8.
 */
#include "framework/localized_ui_string.h"

#include <gtest/gtest.h>

#include "platform/oxucore/localizer.h"

namespace {

struct LocalizedUIStringTest : ::testing::Test {
    // Get() hands out a shared object, so a translation left in it would reach later tests.
    ~LocalizedUIStringTest() override { oxucore::config::Localizer::Get().Reset(); }
};

TEST_F(LocalizedUIStringTest, EnglishDefaultUnlessTranslated) {
    constexpr const char* kKey = "$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Volume";
    EXPECT_EQ(Vyr::LocalizedUIString(kKey), "Volume");
    oxucore::config::Localizer::Get().SetTranslation("$$$/Stravo/Libraries/Vyr/MacVolumeUIString",
                                                     u"Unit\u00e9");
    EXPECT_EQ(Vyr::LocalizedUIString(kKey), "Unit\xc3\xa9");
}

}  // namespace
