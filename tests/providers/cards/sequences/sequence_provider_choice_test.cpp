/*
 * Checks which registered providers claim a folder of DPX frames, Cinema DNG frames or RED clips,
 * and in what order. The tests write the folders, call Start() and compare the identifiers
 * returned by the provider host with an ordered list. The specific provider must come before the
 * general directory provider, which claims these folders as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "providers/cards/red/provider_red.h"
#include "providers/cards/sequences/provider_cinema_dng.h"
#include "providers/cards/sequences/provider_dpx.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::ProviderHost;

class SequenceProviderChoiceTest : public vyrtest::RegistryTest {
  protected:
    std::vector<std::string> Claimants(const std::string& path) {
        std::vector<std::string> ids;
        // Keeps the host's order, because the tests check precedence and not just membership.
        for (auto* wrapper : ProviderHost::GetProviderList(UTF8to16(path), any_value_t()))
            ids.push_back(UTF16to8(wrapper->GetIdentification()));
        return ids;
    }
    vyrtest::TempDir dir_;
};

TEST_F(SequenceProviderChoiceTest, FrameAndClipFoldersGoToTheirProvidersFirst) {
    dir_.WriteFile("dpx/reel_0001.dpx");
    dir_.WriteFile("dng/A001_000001.DNG");
    dir_.WriteFile("red/A001.RDC/A001_001.R3D");
    Start();
    const std::string directory = Vyr::kProviderDirectoryID;
    const std::string dpx(Vyr::ProviderDPX::kIdentification);
    const std::string dng(Vyr::ProviderCinemaDNG::kIdentification);
    const std::string red(Vyr::ProviderRED::kIdentification);
    EXPECT_EQ(Claimants(dir_ / "dpx"), (std::vector<std::string>{dpx, directory}));
    EXPECT_EQ(Claimants(dir_ / "dng"), (std::vector<std::string>{dng, directory}));
    EXPECT_EQ(Claimants(dir_ / "red"), (std::vector<std::string>{red, directory}));
}

TEST_F(SequenceProviderChoiceTest, MinimalSetLeavesFrameFoldersToTheDirectoryProvider) {
    dir_.WriteFile("dpx/reel_0001.dpx");
    // The minimal set is chosen before Start(). The DPX provider then no longer appears, and the
    // same frame folder that it claimed in the test above is left to the directory provider alone.
    ASSERT_TRUE(ProviderHost::SetToUseMinimalProviders(true));
    Start();
    EXPECT_EQ(Claimants(dir_ / "dpx"), (std::vector<std::string>{Vyr::kProviderDirectoryID}));
}

}  // namespace
