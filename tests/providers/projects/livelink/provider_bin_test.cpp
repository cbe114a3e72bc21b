/*
 * Tests the provider for bins inside a project, from its claim on a path to listing, import and
 * thumbnails. The score tests need only path text, while the listing and import tests put bins
 * into a fake live link and address them by GUID. One provider object serves both kinds of
 * project, and the count of requests at the fake shows which import route a selection took. The
 * thumbnail tests also start and stop the thumbnail image provider around each test.
 */
#include "providers/projects/livelink/provider_bin.h"

#include <gtest/gtest.h>

#include "framework/directory_contents.h"
#include "framework/theme_thumbnails.h"
#include "providers/standard_provider_set.h"
#include "tests/support/case_names.h"
#include "tests/support/live_link_fixture.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using oxucore::classref::InterfaceRef;
using oxucore::utility::Guid;
using Step = tethra::LiveLinkService::Step;

// A path and the score it has to get; 0 means that the provider does not claim it.
struct ScoreCase {
    const char* name;
    std::string path;
    int score;
};

class BinScoreTest : public vyrtest::PlatformTest, public testing::WithParamInterface<ScoreCase> {};

// Nothing is created on disk or in a live link, so the score has to come from the path's text.
TEST_P(BinScoreTest, ClaimsBinItemPathsOnly) {
    Vyr::DirectoryContents contents(oxucore::string::UTF8to16(GetParam().path));
    Vyr::ProviderBin provider;
    EXPECT_EQ(provider.CanProvideFor(GetParam().path, {}, contents, {}), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinScoreTest,
    testing::Values(ScoreCase{"HostEditorBin", "TtSource://Bin@/p/show.stvproj/G", 100},
                    ScoreCase{"CompositingBin", "TtSource://Bin@/p/spot.knp/G", 100},
                    ScoreCase{"KindWithoutAnythingAfterIt", "TtSource://Bin", 100},
                    ScoreCase{"Asset", "TtSource://Asset@/p/show.stvproj/G", 0},
                    ScoreCase{"OtherSchemeWithBinWord", "XxSource://Bin@/p/show.stvproj/G", 0},
                    ScoreCase{"ProjectFile", "/p/show.stvproj", 0}, ScoreCase{"Empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins positions in the table, so a provider inserted before these two breaks the test. Index 7 is
// the eighth entry, and the size is asserted first because the table is then indexed directly.
TEST(ProviderBin, IsEighthInTheStandardProviderSetAfterTheCompositingProjects) {
    const auto& table = Vyr::StandardProviders();
    ASSERT_GE(table.size(), 8u);
    EXPECT_EQ(table[6].name, "ProviderKineProject");
    EXPECT_TRUE(table[6].make);
    EXPECT_EQ(table[7].name, "ProviderBin");
    ASSERT_TRUE(table[7].make);
    EXPECT_EQ(table[7].make()->GetIdentification(), Vyr::ProviderBin::kIdentification);
}

TEST(ProviderBin, NamesItself) {
    Vyr::ProviderBin provider;
    EXPECT_EQ(provider.GetIdentification(), "com.vornic.Stravo.ProviderBin");
    EXPECT_EQ(provider.GetUIString(), "Tethra Bin");
    EXPECT_FALSE(provider.IsSelectable());
    EXPECT_TRUE(provider.IsProjectBasedProvider());
}

class ProviderBinTest : public vyrtest::LiveLinkTest {
  protected:
    Vyr::ProviderBin provider;
};

// The two bins hold different numbers of sources, one and two, so a listing taken from the wrong
// project shows up in the row count.
TEST_F(ProviderBinTest, ListsTheBinOfEitherApplication) {
    auto host = liveLink->AddProject(u"/p/show.stvproj");
    const Guid hostBin = host->AddBin({}, u"Dailies");
    host->AddSource(hostBin, vyrtest::ClipInfo(u"A"));
    auto kine = liveLink->AddProject(u"/p/spot.knp", tethra::LiveLinkService::kKinetra);
    const Guid kineBin = kine->AddBin({}, u"Comps");
    kine->AddSource(kineBin, vyrtest::SequenceInfo(u"C1"));
    kine->AddSource(kineBin, vyrtest::SequenceInfo(u"C2"));
    EXPECT_EQ(
        provider
            .GetContent("TtSource://Bin@/p/show.stvproj/" + hostBin.AsUTF8String(), {}, {}, nullptr)
            .size(),
        1u);
    EXPECT_EQ(
        provider.GetContent("TtSource://Bin@/p/spot.knp/" + kineBin.AsUTF8String(), {}, {}, nullptr)
            .size(),
        2u);
}

// A .stvproj selection has to make exactly one kGetProjectItems request; the test below expects
// none for a .knp path.
TEST_F(ProviderBinTest, HostEditorSelectionGoesThroughTheMediaLibrary) {
    auto host = liveLink->AddProject(u"/p/show.stvproj");
    const Guid bin = host->AddBin({}, u"Dailies");
    std::vector<InterfaceRef<HK::IProjectItem>> out;
    EXPECT_EQ(provider.GetProjectItems({u"TtSource://Bin@/p/show.stvproj/" + bin.AsUTF16String()},
                                       false, out),
              0);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(liveLink->RequestCount(Step::kGetProjectItems), 1u);
}

TEST_F(ProviderBinTest, CompositingSelectionGoesThroughItsOwnImport) {
    auto kine = liveLink->AddProject(u"/p/spot.knp", tethra::LiveLinkService::kKinetra);
    const Guid bin = kine->AddBin({}, u"Comps");
    std::vector<InterfaceRef<HK::IProjectItem>> out;
    // The result is not looked at, since only the route matters. No kGetProjectItems request but
    // at least one for a server means that the Kinetra import ran.
    provider.GetProjectItems({u"TtSource://Bin@/p/spot.knp/" + bin.AsUTF16String()}, false, out);
    EXPECT_EQ(liveLink->RequestCount(Step::kGetProjectItems), 0u);
    EXPECT_GT(liveLink->RequestCount(Step::kCreateServer), 0u);
}

// Thumbnails need the image provider, which is started after the live-link fixture and stopped
// before it.
class BinThumbnailTest : public ProviderBinTest {
  protected:
    void SetUp() override {
        ProviderBinTest::SetUp();
        Vyr::InitializeThumbnailImageProvider();
    }
    void TearDown() override {
        Vyr::ShutdownThumbnailImageProvider();
        ProviderBinTest::TearDown();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so it spans the image
    // provider's lifetime and the buffers made in the test body.
    vyrtest::KpixLeakCheck leaks_;
};

TEST_F(BinThumbnailTest, DrawsKindsInsideBinsOnly) {
    vyrtest::KpixBuffer inBin(provider.GetThumbnail("TtSource://Bin@/p/show.stvproj/G", "k",
                                                    Vyr::kIconType_Folder, 48, 48, nullptr));
    vyrtest::KpixBuffer folder(Vyr::RenderPNGToThumbnail(u"Folder", 48, 48));
    // Both must exist before their raw pointers are compared pixel by pixel.
    ASSERT_TRUE(inBin && folder);
    EXPECT_TRUE(vyrtest::SamePixels(inBin.get(), folder.get()));
    // Same icon and size, but the path is a project file and not an item in a bin, so no image
    // comes back.
    EXPECT_FALSE(vyrtest::KpixBuffer(
        provider.GetThumbnail("/p/show.stvproj", "k", Vyr::kIconType_Folder, 48, 48, nullptr)));
}

}  // namespace
