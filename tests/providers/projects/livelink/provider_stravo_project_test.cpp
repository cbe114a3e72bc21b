/*
 * Exercises the Stravo project provider from three sides: how it scores a path, how it presents
 * itself, and how it turns selected item paths into project items. The score cases build real
 * files and folders in a temporary directory, because the answer depends on what is on disk and
 * not on the name alone. The import tests register a project with the live link, keep the GUIDs it
 * hands out, and build item paths from them. Results come back through a caller-owned list plus a
 * return code, so those tests check both.
 */
#include "providers/projects/livelink/provider_stravo_project.h"

#include <gtest/gtest.h>

#include "framework/directory_contents.h"
#include "platform/oxucore/localizer.h"
#include "platform/tethra/tethra_media.h"
#include "providers/standard_provider_set.h"
#include "tests/support/case_names.h"
#include "tests/support/live_link_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using vyrtest::PrintTo;

using oxucore::classref::InterfaceRef;
using oxucore::utility::Guid;

struct ScoreCase {
    const char* name;
    std::string file;  // created in the temporary folder when not empty
    std::string path;  // relative to the temporary folder, or absolute when it starts with '/'
    int score;
};

class StravoProjectScoreTest : public vyrtest::PlatformTest,
                               public testing::WithParamInterface<ScoreCase> {};

// Expects 100 for an existing project file and 0 for everything else. A case with an empty file
// field writes nothing, so its path names something missing, or the folder made below.
TEST_P(StravoProjectScoreTest, ClaimsExistingProjectFilesOnly) {
    vyrtest::TempDir dir;
    if (!GetParam().file.empty()) dir.WriteFile(GetParam().file, "project");
    // Made in every case, so that FolderNamedLikeAProject finds a real directory whose name
    // carries the project extension.
    dir.MakeDir("folder.stvproj");
    const std::string& path = GetParam().path;
    // A path starting with a slash is appended as text, so "/show.stvproj/" keeps its trailing
    // slash behind the temporary folder's path. Other paths are joined with the folder.
    const std::string full = path.empty() || path[0] != '/' ? dir / path : dir.path() + path;
    Vyr::DirectoryContents contents(oxucore::string::UTF8to16(full));
    Vyr::ProviderStravoProject provider;
    // The "rel:" marker is cut off here and the rest is passed as it stands, so
    // "rel:projects/show.stvproj" is scored as "projects/show.stvproj", with no temporary folder
    // in front.
    EXPECT_EQ(
        provider.CanProvideFor(path.starts_with("rel:") ? path.substr(4) : full, {}, contents, {}),
        GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StravoProjectScoreTest,
    testing::Values(ScoreCase{"Existing", "show.stvproj", "show.stvproj", 100},
                    ScoreCase{"UpperCaseExtensionAsTheFileObjectLowersIt", "show.STVPROJ",
                              "show.STVPROJ", 100},
                    ScoreCase{"MissingAlthoughNamedLikeOne", "", "show.stvproj", 0},
                    ScoreCase{"OtherExtension", "show.knp", "show.knp", 0},
                    ScoreCase{"ProjectWithSuffix", "show.stvproj.bak", "show.stvproj.bak", 0},
                    ScoreCase{"FolderNamedLikeAProject", "", "folder.stvproj", 0},
                    ScoreCase{"TrailingSlash", "show.stvproj", "/show.stvproj/", 0},
                    ScoreCase{"Relative", "", "rel:projects/show.stvproj", 0},
                    ScoreCase{"ItemPath", "", "rel:TtSource://Bin@/p/show.stvproj/G", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProviderStravoProject, NamesItself) {
    Vyr::ProviderStravoProject provider;
    EXPECT_EQ(provider.GetIdentification(), "com.vornic.Stravo.ProviderStravoProject");
    EXPECT_EQ(provider.GetUIString(), "Stravo Project");
    EXPECT_TRUE(provider.IsSelectable());
}

TEST(ProviderStravoProject, IsSixthInTheStandardProviderSet) {
    const auto& table = Vyr::StandardProviders();
    // Fatal on purpose: with fewer than six entries, reading table[5] below would run past the
    // end.
    ASSERT_GE(table.size(), 6u);
    EXPECT_EQ(table[5].name, "ProviderStravoProject");
    ASSERT_TRUE(table[5].make);
    EXPECT_EQ(table[5].make()->GetIdentification(), Vyr::ProviderStravoProject::kIdentification);
}

TEST(ProviderStravoProject, DisplayNameIsLocalised) {
    oxucore::config::Localizer::Get().SetTranslation(
        "$$$/Stravo/Libraries/Vyr/StravoProjectUIString", u"Projet Stravo");
    Vyr::ProviderStravoProject provider;
    EXPECT_EQ(provider.GetUIString(), "Projet Stravo");
    // The localizer is shared by the whole process, so the translation has to go again or later
    // tests would see the French name. The check above is non-fatal, so this line runs even when
    // it fails.
    oxucore::config::Localizer::Get().Reset();
}

class StravoProjectImportTest : public vyrtest::LiveLinkTest {
  protected:
    void SetUp() override {
        LiveLinkTest::SetUp();
        auto project = liveLink->AddProject(u"/p/show.stvproj");
        bin = project->AddBin({}, u"Dailies");
        clip = project->AddSource(bin, vyrtest::ClipInfo(u"A001"));
    }

    // Casting to a reference means an item of another type throws std::bad_cast instead of
    // yielding a null pointer.
    static std::vector<Guid> Guids(const std::vector<InterfaceRef<HK::IProjectItem>>& items) {
        std::vector<Guid> guids;
        for (const auto& item : items)
            guids.push_back(
                dynamic_cast<TethraMedia::LinkedProjectItem&>(*item).GetItemInfo().guid);
        return guids;
    }

    Vyr::ProviderStravoProject provider;
    Guid bin, clip;
};

TEST_F(StravoProjectImportTest, SelectedItemsBecomeProjectItemsInOrder) {
    std::vector<InterfaceRef<HK::IProjectItem>> out;
    Vyr::ProjectItemProviderInterface& items = provider;
    EXPECT_EQ(items.GetProjectItems({u"TtSource://Asset@/p/show.stvproj/" + clip.AsUTF16String(),
                                     u"TtSource://Bin@/p/show.stvproj/" + bin.AsUTF16String()},
                                    false, out),
              0);
    // The clip was asked for before the bin, and the output keeps that order.
    EXPECT_EQ(Guids(out), (std::vector<Guid>{clip, bin}));
}

TEST_F(StravoProjectImportTest, ItemsAreAppendedToWhatTheHostHolds) {
    std::vector<InterfaceRef<HK::IProjectItem>> out;
    provider.GetProjectItems({u"TtSource://Asset@/p/show.stvproj/" + clip.AsUTF16String()}, true,
                             out);
    provider.GetProjectItems({u"TtSource://Asset@/p/show.stvproj/" + clip.AsUTF16String()}, true,
                             out);
    // Asking twice for the same clip gives two entries: the list is neither cleared at the start
    // of a call nor stripped of duplicates.
    EXPECT_EQ(Guids(out), (std::vector<Guid>{clip, clip}));
}

TEST_F(StravoProjectImportTest, ResultOfTheMediaLibraryIsAnsweredUnchanged) {
    std::vector<InterfaceRef<HK::IProjectItem>> out;
    // The project "gone" was never registered. The call answers 1, where a successful import
    // answers 0, and leaves the list empty.
    EXPECT_EQ(provider.GetProjectItems(
                  {u"TtSource://Asset@/p/gone.stvproj/" + clip.AsUTF16String()}, false, out),
              1);
    EXPECT_TRUE(out.empty());
}

}  // namespace
