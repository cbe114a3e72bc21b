#include "providers/projects/nimlibraries/provider_nim_libraries.h"

#include <gtest/gtest.h>

#include "framework/theme_thumbnails.h"
#include "platform/nimlibraries/cloud_library_catalogue.h"
#include "providers/projects/nimlibraries/nim_library_state.h"
#include "tests/support/idle_request.h"
#include "tests/support/platform_test.h"
#include "tests/support/provider_score.h"
#include "tests/support/test_images.h"

namespace {

using Vyr::Provider;

class ProviderNimLibrariesTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        QwixManager::SetCloudLibraries({{"a1", "Brand Kit", {}}, {"b2", "Brand Kit", {}}});
    }
    int Score(const std::string& path) const { return vyrtest::Score(provider_, path); }

    Vyr::ProviderNimLibraries provider_;
};

TEST_F(ProviderNimLibrariesTest, ClaimsExactlyTheRootKey) {
    const struct {
        std::string path;
        int score;
    } cases[] = {{"nimlibraries:", 100},
                 {"nimlibraries:a1", 0},
                 {"Nimlibraries:", 0},
                 {"nimlibraries", 0},
                 {"", 0},
                 {"/", 0}};
    for (const auto& c : cases) EXPECT_EQ(Score(c.path), c.score) << c.path;
}

TEST_F(ProviderNimLibrariesTest, OneRowPerLibraryKeyedByIdWithItsOwnState) {
    const Provider::ContentMap rows =
        provider_.GetContent("ignored", {}, {"Name", "Path"}, nullptr);
    ASSERT_EQ(rows.size(), 2u) << "two libraries with one name give two rows";
    for (const auto& [key, id] : {std::pair{"nimlibraries:a1", "a1"}, {"nimlibraries:b2", "b2"}}) {
        const Provider::Value_t& row = rows.at(key);
        EXPECT_EQ(row.at("Name"), any_value_t(std::string("Brand Kit")));
        EXPECT_EQ(row.at("Path"), any_value_t(std::string(key)));
        const Vyr::NimLibraryState* state = Vyr::GetNimLibraryState(row.at("State"));
        ASSERT_NE(state, nullptr) << key;
        EXPECT_EQ(state->libraryId, id);
        EXPECT_EQ(row.size(), 3u);
    }
    EXPECT_NE(
        rows.at("nimlibraries:a1").at("State"),
        provider_.GetContent("nimlibraries:", {}, {}, nullptr).at("nimlibraries:a1").at("State"))
        << "every listing makes new states";
}

TEST_F(ProviderNimLibrariesTest, StateIsAlwaysThereAndOtherFieldsOnlyWhenWanted) {
    const struct {
        std::set<std::string> wanted;
        std::set<std::string> filled;
    } cases[] = {
        {{}, {"State"}},
        {{"ExtraPath", "name"}, {"ExtraPath", "State"}},
        {{"Name", "Path", "ExtraPath"}, {"Name", "Path", "ExtraPath", "State"}},
    };
    for (const auto& c : cases) {
        for (const auto& [key, row] :
             provider_.GetContent("nimlibraries:", {}, c.wanted, nullptr)) {
            std::set<std::string> filled;
            for (const auto& [field, value] : row) filled.insert(field);
            EXPECT_EQ(filled, c.filled) << key;
            if (row.count("ExtraPath")) {
                EXPECT_TRUE(row.at("ExtraPath").empty());
            }
        }
    }
    QwixManager::ResetCloudLibraries();
    EXPECT_TRUE(provider_.GetContent("nimlibraries:", {}, {"Name"}, nullptr).empty());
}

TEST_F(ProviderNimLibrariesTest, ThumbnailIsTheStillImageUnlessAborted) {
    vyrtest::KpixLeakCheck leaks;
    Vyr::InitializeThumbnailImageProvider();
    const auto aborted = vyrtest::MakeAbortedRequest();
    EXPECT_EQ(provider_.GetThumbnail("nimlibraries:", "nimlibraries:a1", {}, 48, 48, aborted.Get()),
              nullptr);
    vyrtest::KpixBuffer pix(
        provider_.GetThumbnail("nimlibraries:", "nimlibraries:a1", {}, 48, 48, nullptr));
    vyrtest::KpixBuffer still(Vyr::RenderSVGToThumbnail(u"Still", 48, 48));
    ASSERT_NE(pix, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), vyrtest::WidthOf(still.get()));
    EXPECT_EQ(vyrtest::PixelAt(pix.get(), 24, 24), vyrtest::PixelAt(still.get(), 24, 24));
    pix.reset();
    still.reset();
    Vyr::ShutdownThumbnailImageProvider();
}

TEST_F(ProviderNimLibrariesTest, DescriptionsAndFlags) {
    EXPECT_EQ(provider_.GetIdentification(), "com.vornic.Stravo.ProviderNimlibraries");
    EXPECT_EQ(provider_.GetUIString(), "Nimbara Libraries");
    EXPECT_EQ(provider_.GetFieldLabelList(),
              (std::map<std::string, std::string>{
                  {"Name", "$$$/Stravo/Provider/MacVolume/Column/Name=Name"},
                  {"Path", "$$$/Stravo/Provider/MacVolume/Column/Path=Path"}}));
    EXPECT_EQ(provider_.GetDefaultFieldList(), (std::vector<std::string>{"Name", "Path"}));
    EXPECT_TRUE(provider_.IsDefaultDirectoryAssetProvider());
    EXPECT_FALSE(provider_.IsSelectable());
    EXPECT_FALSE(provider_.ShouldCheckFilter());
    EXPECT_TRUE(provider_.PathHasAccessPermission("/root/unreadable"));
}

}  // namespace
