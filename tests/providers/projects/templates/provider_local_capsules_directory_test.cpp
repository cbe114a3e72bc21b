#include "providers/projects/templates/provider_local_capsules_directory.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/kel/directory_registry.h"
#include "platform/oxucore/locale.h"
#include "tests/support/idle_request.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/template_folder.h"
#include "tests/support/test_images.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::Provider;
using vyrtest::MonitorCall;

const std::set<std::string> kNameAndPath = {"Name", "Path"};

class ProviderLocalCapsulesDirectoryTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        vyrtest::PlatformTest::SetUp();
        templates_.Register();
    }
    int Score(const std::string& path) const { return vyrtest::Score(provider_, path); }
    // Name of each listed row, by key.
    std::map<std::string, std::string> Names(const std::string& path) const {
        std::map<std::string, std::string> names;
        for (const auto& [key, row] : provider_.GetContent(path, {}, {"Name"}, nullptr))
            names[key] = row.at("Name").get<std::string>();
        return names;
    }

    vyrtest::TemplateFolder templates_;
    Vyr::ProviderLocalCapsulesDirectory provider_;
};

TEST_F(ProviderLocalCapsulesDirectoryTest, ClaimsTheRootKeyAndPathsInTheTemplatesFolderOnly) {
    templates_.MakeDir("Titles");
    const struct {
        std::string path;
        int score;
    } cases[] = {
        {"localcapsules:", 100},
        {templates_.path(), 100},
        {templates_.path() + "/", 100},
        {templates_ / "Titles", 100},
        {templates_ / "Titles/Gone", 100},  // not asked whether it exists
        {templates_.path() + "2", 0},       // a sibling whose name extends the folder's
        {templates_ / "../elsewhere", 0},   // leaves the folder
        {templates_.outside().path(), 0},
        {"localcapsules:x", 0},
        {"LocalCapsules:", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Score(c.path), c.score) << c.path;
}

TEST_F(ProviderLocalCapsulesDirectoryTest, WithoutATemplatesFolderOnlyTheRootKeyIsClaimed) {
    Kel::DirectoryRegistry::Reset();
    Kel::DirectoryRegistry::RegisterDirectory("capsules", u"");
    EXPECT_EQ(Score("localcapsules:"), 100);
    EXPECT_EQ(Score("/"), 0);
    EXPECT_TRUE(provider_.GetContent("localcapsules:", {}, kNameAndPath, nullptr).empty());
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    provider_.MonitorPath(u"localcapsules:", {});
    provider_.StopMonitoringPath(u"localcapsules:", {});
    EXPECT_TRUE(monitor.Calls().empty()) << "no folder to watch";
}

TEST_F(ProviderLocalCapsulesDirectoryTest, ListsPackagesAndFoldersButNoOtherFiles) {
    const std::string title = templates_.WritePackage("Title.zandr", "");
    const std::string upper = templates_.WritePackage("LOUD.ZANDR", "");
    const std::string folder = templates_.MakeDir("Lower Thirds");
    const std::string dottedFolder = templates_.MakeDir("Odd.zandr");
    templates_.WriteFile("notes.txt", "not a template");
    templates_.WriteFile("fake.mov", "");
    const Provider::ContentMap expected = {
        {title, {{"Name", std::string("Title")}, {"Path", title}}},
        {upper, {{"Name", std::string("LOUD")}, {"Path", upper}}},
        {folder, {{"Name", std::string("Lower Thirds")}, {"Path", folder}}},
        {dottedFolder, {{"Name", std::string("Odd")}, {"Path", dottedFolder}}},
    };
    EXPECT_EQ(provider_.GetContent("localcapsules:", {}, kNameAndPath, nullptr), expected);
    EXPECT_EQ(provider_.GetContent(templates_.path(), {}, kNameAndPath, nullptr), expected);
}

TEST_F(ProviderLocalCapsulesDirectoryTest, APathInsideTheFolderListsThatSubFolder) {
    const std::string inner = templates_.WritePackage("Titles/Inner.zandr", "");
    templates_.WritePackage("Outer.zandr", "");
    EXPECT_EQ(Names(templates_ / "Titles"), (std::map<std::string, std::string>{{inner, "Inner"}}));
    EXPECT_TRUE(provider_.GetContent(templates_ / "Gone", {}, kNameAndPath, nullptr).empty());
}

TEST_F(ProviderLocalCapsulesDirectoryTest, PackagesWhoseDescriptionIsNoTemplateAreLeftOut) {
    const std::string named = templates_.WritePackage(
        "Named.zandr", vyrtest::TemplateFolder::Description({{"en_US", "Intro"}}));
    templates_.WritePackage("NotATemplate.zandr", R"({"something": "else"})");
    templates_.WritePackage("Broken.zandr", "{not json");
    templates_.WriteFile("NotAZip.zandr", "plain text");  // no description: listed
    EXPECT_EQ(Names("localcapsules:"),
              (std::map<std::string, std::string>{{named, "Intro"},
                                                  {templates_ / "NotAZip.zandr", "NotAZip"}}));
}

TEST_F(ProviderLocalCapsulesDirectoryTest, NameFollowsTheApplicationLanguage) {
    using Names_t = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* label;
        Names_t names;
        std::u16string language;
        std::string shown;
    } cases[] = {
        {"language found", {{"de_DE", "Titel"}, {"fr_FR", "Titre"}}, u"fr_FR", "Titre"},
        {"falls back to en_US", {{"de_DE", "Titel"}, {"en_US", "Title"}}, u"fr_FR", "Title"},
        {"else the smallest code", {{"ja_JP", "Taitoru"}, {"de_DE", "Titel"}}, u"fr_FR", "Titel"},
        {"no names keep the file name", {}, u"fr_FR", "File"},
    };
    for (const auto& c : cases) {
        const std::string package =
            templates_.WritePackage("File.zandr", vyrtest::TemplateFolder::Description(c.names));
        oxucore::Locale::SetApplicationLanguage(c.language);
        EXPECT_EQ(Names("localcapsules:"), (std::map<std::string, std::string>{{package, c.shown}}))
            << c.label;
        std::remove(package.c_str());
    }
}

TEST_F(ProviderLocalCapsulesDirectoryTest, OnlyTheWantedFieldsAreFilled) {
    const std::string title = templates_.WritePackage("Title.zandr", "");
    EXPECT_EQ(provider_.GetContent("localcapsules:", {}, {}, nullptr),
              (Provider::ContentMap{{title, {}}}));
    EXPECT_EQ(provider_.GetContent("localcapsules:", {}, {"ExtraPath", "Other"}, nullptr),
              (Provider::ContentMap{{title, {{"ExtraPath", any_value_t()}}}}));
}

TEST_F(ProviderLocalCapsulesDirectoryTest, ThumbnailIsThePackagePicture) {
    const std::string title = templates_.WritePackage(
        "Title.zandr", "", vyrtest::MakePNG(12, 8, [](int, int) { return vyrtest::kRed; }));
    vyrtest::KpixBuffer pix(provider_.GetThumbnail("localcapsules:", title, {}, 64, 64, nullptr));
    ASSERT_NE(pix, nullptr);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 12);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 8);
    EXPECT_EQ(vyrtest::PixelAt(pix.get(), 3, 3), vyrtest::kRed);

    const auto aborted = vyrtest::MakeAbortedRequest();
    EXPECT_EQ(provider_.GetThumbnail("localcapsules:", title, {}, 64, 64, aborted.Get()), nullptr);
}

TEST_F(ProviderLocalCapsulesDirectoryTest, MonitorsAnExistingPathElseTheTemplatesFolder) {
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    const std::string titles = templates_.MakeDir("Titles");
    provider_.MonitorPath(u"localcapsules:", {});
    provider_.MonitorPath(UTF8to16(titles + "/"), {});
    provider_.StopMonitoringPath(UTF8to16(templates_ / "Gone"), {});
    provider_.StopMonitoringPath(UTF8to16(titles), {});
    const UTF16String folder = UTF8to16(templates_.path());
    EXPECT_EQ(monitor.Calls(),
              (std::vector<MonitorCall>{
                  MonitorCall::Monitor(folder), MonitorCall::Monitor(UTF8to16(titles)),
                  MonitorCall::Stop(folder), MonitorCall::Stop(UTF8to16(titles))}));
}

TEST_F(ProviderLocalCapsulesDirectoryTest, DescriptionsAndFlags) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.ProviderLocalCapsulesDirectory");
    EXPECT_EQ(provider_.GetUIString(), "Local Capsules");
    EXPECT_EQ(provider_.GetFieldList(), kNameAndPath);
    EXPECT_EQ(provider_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    EXPECT_EQ(provider_.GetFieldLabelList(),
              (std::map<std::string, std::string>{
                  {"Name", "$$$/Stravo/Provider/MacVolume/Column/Name=Name"},
                  {"Path", "$$$/Stravo/Provider/MacVolume/Column/Path=Path"}}));
    EXPECT_TRUE(provider_.IsDefaultDirectoryAssetProvider());
    EXPECT_FALSE(provider_.IsSelectable());
    EXPECT_FALSE(provider_.ShouldCheckFilter());
    EXPECT_TRUE(provider_.PathHasAccessPermission("/root/unreadable"));
    EXPECT_EQ(provider_.GetMaximumThumbnailHeight(77), 77u);
}

}  // namespace
