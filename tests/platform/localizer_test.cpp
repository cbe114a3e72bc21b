/*
 * Checks how a text of the form key=default becomes the text to show, and how the application
 * language is found. Localize looks the key up in the loaded translations and falls back on the
 * default written after the key. Localizer and Locale both keep state for the whole process, so
 * tests reset it around their changes.
 */
#include "platform/oxucore/localizer.h"

#include <gtest/gtest.h>

#include "platform/oxucore/locale.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::config::Localizer;

class LocalizerTest : public ::testing::Test {
  protected:
    void SetUp() override { Localizer::Get().Reset(); }
    void TearDown() override { Localizer::Get().Reset(); }
};

TEST_F(LocalizerTest, AnswersTheEnglishDefaultWithoutATranslation) {
    struct Case {
        const char* text;
        const char16_t* expected;
    } cases[] = {
        {"$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Volume", u"Volume"},
        {"$$$/Provider/Favorites/AddToFavorites=Add to Favorites", u"Add to Favorites"},
        {"$$$/Key=a=b", u"a=b"},  // only the first '=' ends the key
        {"$$$/Key=", u""},
        {"$$$/NoDefault", u"$$$/NoDefault"},
        {"", u""},
        {"$$$/K=Caf\xc3\xa9", u"Caf\u00e9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localizer::Get().Localize(std::string_view(c.text)), c.expected) << c.text;
    EXPECT_EQ(Localizer::Get().Localize(std::u16string_view(u"$$$/K=Name")), u"Name");
}

TEST_F(LocalizerTest, LoadedTranslationsReplaceTheDefault) {
    vyrtest::TempDir dir;
    // Starts at -1 so that the check for 1 shows LoadTranslations wrote the number. The line
    // beginning with # isn't counted as bad.
    int bad = -1;
    ASSERT_TRUE(Localizer::Get().LoadTranslations(
        dir.WriteFile("de.txt",
                      "# German\n"
                      "$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Laufwerk\n"
                      "$$$/Provider/Rename=Umbenennen\n"
                      "broken line\n"),
        &bad));
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(Localizer::Get().Localize("$$$/Stravo/Libraries/Vyr/MacVolumeUIString=Volume"),
              u"Laufwerk");
    // The key alone is enough to find a translation; without one the key itself would come back,
    // as with $$$/NoDefault.
    EXPECT_EQ(Localizer::Get().Localize("$$$/Provider/Rename"), u"Umbenennen");
    EXPECT_EQ(Localizer::Get().Localize("$$$/Provider/Other=Other"), u"Other");
    EXPECT_FALSE(Localizer::Get().LoadTranslations(dir / "missing"));

    Localizer::Get().Reset();
    EXPECT_EQ(Localizer::Get().Localize("$$$/Provider/Rename=Rename"), u"Rename");
}

TEST(LocaleTest, ApplicationLanguageCanBeFixedAndReset) {
    oxucore::Locale::SetApplicationLanguage(u"fr_FR");
    EXPECT_EQ(oxucore::Locale::ApplicationLanguage(), u"fr_FR");
    oxucore::Locale::Reset();
    EXPECT_FALSE(oxucore::Locale::ApplicationLanguage().empty());
}

TEST(LocaleTest, EnvironmentGivesTheLanguageWithoutCodeset) {
    struct Case {
        const char* lang;
        const char16_t* expected;
    } cases[] = {
        {"de_DE.UTF-8", u"de_DE"}, {"ja_JP", u"ja_JP"},    {"C", u"en_US"},
        {"POSIX", u"en_US"},       {"x;rm -rf", u"en_US"}, {"sr_RS@latin", u"sr_RS"},
    };
    // Copied, because changing the environment may invalidate the pointer getenv returned. LC_ALL
    // and LC_MESSAGES are unset next, since they take precedence over LANG.
    const std::string saved = std::getenv("LANG") ? std::getenv("LANG") : "";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // Clears a language fixed by SetApplicationLanguage. It isn't repeated in the loop, so the
    // answer has to follow LANG from one call to the next.
    oxucore::Locale::Reset();
    for (const auto& c : cases) {
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(oxucore::Locale::ApplicationLanguage(), c.expected) << c.lang;
    }
    ::setenv("LANG", saved.c_str(), 1);
}

}  // namespace
