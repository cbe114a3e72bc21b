/*
 * Checks which badges a template's thumbnail gets from the template's JSON description. The rule
 * tests feed JSON straight to AddCapsuleBadgesFromJson, and the others go through
 * GetThumbnailBadges, which first has to find the description in a zip package or in a library's
 * cache folder. Three pieces of process-wide state steer the results: the font server, the cache
 * root and the debug database. The fixture sets the first two before each test and resets all
 * three afterwards, so no test sees what another left behind.
 */
#include "framework/thumbnail_badges.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/glyxwrapper/font_server.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "platform/oxucore/debug_database.h"
#include "platform/testing/service_hooks.h"
#include "platform/tethra/platform_utils.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"

namespace {

using vyrtest::PrintTo;

using Vyr::BadgeList;
namespace Badges = Vyr::ThumbnailBadgeIconTypes;

// Knows exactly the fonts it was given and counts the questions.
class FakeFontServer : public GlyxWrapper::FontServer {
  public:
    explicit FakeFontServer(std::set<UTF16String> installed) : installed_(std::move(installed)) {}
    // Returns true for a font that is not installed, the reverse of a lookup. Repeated questions
    // about one name are counted again, which lets a test see how far the caller went through its
    // list.
    bool CheckIfFontMissing(const UTF16String& name) override {
        ++questions;
        return !installed_.count(name);
    }
    int questions = 0;

  private:
    std::set<UTF16String> installed_;
};

class ThumbnailBadgesTest : public testing::Test {
  protected:
    // The fixture keeps its own pointer to the fake server so that a test can read the question
    // count. Fonts other than the two named here count as missing.
    void SetUp() override {
        fonts_ =
            std::make_shared<FakeFontServer>(std::set<UTF16String>{u"Present", u"Also Present"});
        GlyxWrapper::SetFontServer(fonts_);
        NimLibrariesLocal::SetCacheRoot(dir_ / "cache");
    }
    // These settings are not owned by the fixture, so without the resets they would carry over
    // into later tests.
    void TearDown() override {
        GlyxWrapper::ResetFontServer();
        NimLibrariesLocal::ResetCacheRoot();
        oxucore::debug::DebugDatabase::Reset();
    }
    // The database holds text, so the flag is stored as the word "true" or "false". Tests that do
    // not call this run with no entry at all.
    static void SetLatestInstalled(bool installed) {
        oxucore::debug::DebugDatabase::SetEntry(tethra::platformutils::kLatestKinetraInstalledKey,
                                                installed ? "true" : "false");
    }

    vyrtest::TempDir dir_;
    std::shared_ptr<FakeFontServer> fonts_;
};

// Pastes author and fonts in as they are: author must need no JSON escaping, and fonts must be a
// whole JSON array. The capsuleName is there because a description without one is not treated as a
// capsule.
std::string Json(const std::string& author, bool canUse, const std::string& fonts) {
    return R"({"capsuleName": {"en_US": "T"}, "authorApp": ")" + author +
           R"(", "canUseKineLib": )" + (canUse ? "true" : "false") + R"(, "usedFonts": )" + fonts +
           "}";
}

// Lists just the badges that should be added, without the "Earlier" entry the test puts in front.
struct BadgeCase {
    const char* name;
    std::string json;
    bool latestInstalled;
    BadgeList expected;
};

class CapsuleBadgeRuleTest : public ThumbnailBadgesTest,
                             public testing::WithParamInterface<BadgeCase> {};

// Begins with a list that is not empty, to prove that badges are appended behind what the caller
// already has.
TEST_P(CapsuleBadgeRuleTest, AppendsTheBadgesTheRulesCallFor) {
    SetLatestInstalled(GetParam().latestInstalled);
    BadgeList badges{"Earlier"};
    Vyr::AddCapsuleBadgesFromJson(GetParam().json, badges);
    BadgeList expected{"Earlier"};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_EQ(badges, expected);
}

// The order counts in the comparison: the Kine badge comes before the font badge.
const BadgeList kBoth{"NeedingKine_17x15", "MissingFont_17x15"};

// The Kine badge needs three things together: the author is exactly "kinetra", canUseKineLib is
// false, and the latest version is not installed. Changing any one of them removes it, as the rows
// for "Kinetra", for true and for LatestKineInstalled show. The font badge depends on the font
// list alone and appears once however many fonts are missing. The last row nests 100,000 arrays,
// deep enough to exhaust the stack of a parser that recurses without a limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapsuleBadgeRuleTest,
    testing::Values(
        BadgeCase{"NeedsKineAndMissesAFont", Json("kinetra", false, R"(["Present", "Gone"])"),
                  false, kBoth},
        BadgeCase{"LatestKineInstalled",
                  Json("kinetra", false, R"(["Gone"])"),
                  true,
                  {"MissingFont_17x15"}},
        BadgeCase{"AllFontsPresent", Json("kinetra", false, R"(["Present"])"), true, {}},
        BadgeCase{"OtherAuthorNeverNeedsKine", Json("stravo", false, "[]"), false, {}},
        BadgeCase{"AuthorComparedExactly", Json("Kinetra", false, "[]"), false, {}},
        BadgeCase{"UsableWithoutKine", Json("kinetra", true, "[]"), false, {}},
        BadgeCase{"SeveralMissingFontsGiveOneBadge",
                  Json("stravo", true, R"(["Gone", "Lost"])"),
                  false,
                  {"MissingFont_17x15"}},
        BadgeCase{"NotACapsule", R"({"authorApp": "kinetra", "canUseKineLib": false})", false, {}},
        BadgeCase{"NotJson", "{\"capsuleName\": ", false, {}},
        BadgeCase{
            "DeeplyNestedJson", std::string(100000, '[') + std::string(100000, ']'), false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// "Present" is asked first and found, then "Gone" is missing and settles the badge, which makes
// two questions. "Lost" and the second "Present" are not looked up.
TEST_F(ThumbnailBadgesTest, StopsAskingAtTheFirstMissingFont) {
    BadgeList badges;
    Vyr::AddCapsuleBadgesFromJson(Json("stravo", true, R"(["Present", "Gone", "Lost", "Present"])"),
                                  badges);
    EXPECT_EQ(fonts_->questions, 2);
}

// The key is a full path, so the unrelated container must not be put in front of it. No entry for
// the installed version is set, and the Kine badge still appears, so a missing entry counts as not
// installed.
TEST_F(ThumbnailBadgesTest, PackageKeyGetsTheBadgesOfThePackageWhateverTheContainer) {
    const std::string package = dir_ / "T.zandr";
    ASSERT_TRUE(oxucapsule::WriteCapsuleZip(package, Json("kinetra", false, R"(["Gone"])"), {}));
    BadgeList badges;
    Vyr::GetThumbnailBadges(u"/somewhere/else", oxucore::string::UTF8to16(package), badges);
    EXPECT_EQ(badges, kBoth);
}

// The package exists only in the temporary folder, so the badge can appear only if container and
// key are joined.
TEST_F(ThumbnailBadgesTest, BareNameKeyIsOpenedInItsContainerNotTheWorkingDirectory) {
    ASSERT_TRUE(
        oxucapsule::WriteCapsuleZip(dir_ / "T.zandr", Json("stravo", true, R"(["Gone"])"), {}));
    BadgeList badges;
    Vyr::GetThumbnailBadges(oxucore::string::UTF8to16(dir_.path()), u"T.zandr", badges);
    EXPECT_EQ(badges, BadgeList{"MissingFont_17x15"});
}

// The three calls share one list, so a badge from any of them fails the final check. They cover a
// file of another kind, a package that is not a zip and a package that does not exist.
TEST_F(ThumbnailBadgesTest, OtherItemsAndUnreadablePackagesGetNoBadge) {
    dir_.WriteFile("plain.mov", "x");
    dir_.WriteFile("broken.zandr", "not a zip");
    BadgeList badges;
    const UTF16String container = oxucore::string::UTF8to16(dir_.path());
    Vyr::GetThumbnailBadges(container, u"plain.mov", badges);
    Vyr::GetThumbnailBadges(container, u"broken.zandr", badges);
    Vyr::GetThumbnailBadges(container, u"missing.zandr", badges);
    EXPECT_TRUE(badges.empty());
}

// The schema is found from the library id after the colon and the last element of the key, here
// lib42 and Title.kngraphic under the cache root. The leading "/any/where" plays no part.
TEST_F(ThumbnailBadgesTest, GraphicTemplateReadsItsLibrarySchemaUpToTheFirstNul) {
    // The NUL is added as a one-character string, because appending the literal "\0" would add
    // nothing. If the text behind it were read too, the JSON would be invalid and no badge would
    // come out.
    dir_.WriteFile("cache/lib42/Title.kngraphic/schema.json",
                   Json("kinetra", false, R"(["Gone"])") + std::string(1, '\0') + "garbage");
    BadgeList badges;
    Vyr::GetThumbnailBadges(u"nimlibraries:lib42", u"/any/where/Title.kngraphic", badges);
    EXPECT_EQ(badges, kBoth);
}

struct LibraryCase {
    const char* name;
    UTF16String container;
    UTF16String key;
};

class GraphicTemplateWithoutSchemaTest : public ThumbnailBadgesTest,
                                         public testing::WithParamInterface<LibraryCase> {};

// The first schema would earn both badges if it were read, so an empty list shows that the
// container or key did not lead to it.
TEST_P(GraphicTemplateWithoutSchemaTest, GetsNoBadge) {
    dir_.WriteFile("cache/lib42/Title.kngraphic/schema.json",
                   Json("kinetra", false, R"(["Gone"])"));
    dir_.WriteFile("cache/lib42/Empty.kngraphic/schema.json", "");
    dir_.WriteFile("cache/secret/schema.json", Json("kinetra", false, "[]"));
    BadgeList badges;
    Vyr::GetThumbnailBadges(GetParam().container, GetParam().key, badges);
    EXPECT_TRUE(badges.empty());
}

// "nimlib" is shorter than the "nimlibraries:" prefix, lib7 has no folder in the cache, and "/x/"
// ends in a slash and so leaves an empty last element.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicTemplateWithoutSchemaTest,
    testing::Values(LibraryCase{"ContainerShorterThanRoot", u"nimlib", u"Title.kngraphic"},
                    LibraryCase{"OtherLibrary", u"nimlibraries:lib7", u"Title.kngraphic"},
                    LibraryCase{"EmptySchemaFile", u"nimlibraries:lib42", u"Empty.kngraphic"},
                    LibraryCase{"LibraryIdEscapingTheCache", u"nimlibraries:..",
                                u"secret.kngraphic"},
                    LibraryCase{"EmptyElementName", u"nimlibraries:lib42", u"/x/"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other tests spell the badge names out as literals, so this one ties the constants to the
// same texts.
TEST(ThumbnailBadgeNamesTest, AreTheExportedTexts) {
    EXPECT_EQ(Badges::kBadgeIconMissingFonts, "MissingFont_17x15");
    EXPECT_EQ(Badges::kBadgeIconNeedingKine, "NeedingKine_17x15");
    EXPECT_EQ(Badges::kBadgeIconNotForMobile, "NotForMobile_17x15");
}

}  // namespace
