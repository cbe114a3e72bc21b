// Provider choice across the whole standard set: every kind of folder a user
// browses, built in a temporary tree, goes to the provider made for it with
// that provider's score, the plain directory provider coming after it, and
// each lists through the asynchronous request path.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "framework/directory_contents.h"
#include "framework/provider_constants.h"
#include "framework/provider_content_request.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/registry_requests.h"
#include "platform/oxucore/mount_table.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/message_recorder.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/registry_test.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::ProviderHost;
using Vyr::ProviderWrapper;
using Strings = std::vector<std::string>;

const oxucore::utility::ImmutableString kStation("Test.standardSetChoice");
const std::string kDirectory = "Directory";

std::string Id(const std::string& provider) {
    return "com.vornic.Stravo." + (provider == kDirectory ? "MacProviderDirectory" : provider);
}

// One folder of every kind, each beside the others in one temporary tree.
class StandardSetChoiceTest : public vyrtest::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        recorder.emplace(kStation);
        BuildTrees();
        oxucore::filesupport::SetMountTablePath(
            dir_.WriteFile("mountinfo",
                           "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
                           "50 32 0:50 / /mnt/nas rw - nfs4 nas:/media rw\n"));
        Start();
        ProviderHost::ModifyFavorites({UTF8to16(dir_ / "plain")}, Vyr::kFavoriteOperation_Add);
        oxucore::messaging::DeliverAll();
    }
    void TearDown() override {
        recorder.reset();
        oxucore::filesupport::ResetMountTablePath();
        RegistryTest::TearDown();
    }

    void BuildTrees() {
        dir_.WriteFile("plain/clip.mov");

        vyrtest::P2Clip clip;
        clip.name = "0001AB";
        clip.globalClipID = "ID-0001AB";
        clip.duration = 300;
        clip.top = {"0001AB", "ID-0001AB"};
        for (const char* card : {"p2", "p2extra"}) {
            vyrtest::MakeP2Card(dir_, card);
            vyrtest::AddP2Clip(dir_, card, clip);
        }
        dir_.WriteFile("p2extra/notes.txt");

        for (const std::string root : {"avchd", "avchdparent/AVCHD"}) {
            vyrtest::AVCHDCard card(dir_, root);
            card.AddClip("00000");
            card.AddPlaylist("00000.MPL", {{"00000", 1}});
        }
        vyrtest::AVCHDCard oddStream(dir_, "avchdextra");
        oddStream.AddClip("00000");
        oddStream.AddPlaylist("00000.MPL", {{"00000", 1}});
        oddStream.Write("STREAM/notes.txt");

        for (const char* disc : {"classic", "classicextra"}) {
            vyrtest::MakeClassicDisc(dir_, disc);
            vyrtest::AddClassicClip(dir_, disc, "C0001");
        }
        dir_.WriteFile("classicextra/notes.txt");
        vyrtest::MakeProavDisc(dir_, "proav");
        vyrtest::AddProavClip(dir_, "proav", "C0001");

        for (const char* card : {"ex", "exnotakes"}) {
            vyrtest::WriteExClip(dir_, card, "100_0001_01");
            vyrtest::WriteExCardIndex(dir_, card,
                                      {vyrtest::ExClipMaterial("100_0001_01", "UMID-0001")});
        }
        dir_.MakeDir("ex/BPAV/TAKR");
        dir_.WriteFile("exnotakes/BPAV/CUEUP.XML");

        for (const std::string card : {"xf", "xfextra"}) {
            dir_.WriteFile(card + "/CONTENTS/CLIPS001/INDEX.MIF");
            dir_.WriteFile(card + "/CONTENTS/CLIPS001/AA0001/AA000101.MXF");
        }
        dir_.MakeDir("xfextra/Other");
        dir_.WriteFile("xfhevc/CONTENTS/HEVC_001/INDEX.MIF");
        dir_.WriteFile("xfhevc/CONTENTS/HEVC_001/A001C001_220101AB_CANON_01.MXF");

        dir_.WriteFile("dng/A001_000001.DNG");
        dir_.WriteFile("dpx/reel_0001.dpx");
        dir_.WriteFile("arri/A001C001.0000001.ari");
        dir_.WriteFile("canonraw/A001_0001.RMF");
        dir_.WriteFile("red/A001.RDC/A001_001.R3D");

        home_.MakeDir("Dropbox");
    }

    // The path as the table names it: a virtual root as it is, else a folder
    // of the tree.
    std::string PathOf(const std::string& entry) const {
        return entry.ends_with(":") ? entry : dir_ / entry;
    }

    static Strings Ids(const std::vector<ProviderWrapper*>& claimants) {
        Strings ids;
        for (const ProviderWrapper* wrapper : claimants)
            ids.push_back(UTF16to8(wrapper->GetIdentification()));
        return ids;
    }

    static int Score(const ProviderWrapper& wrapper, const std::string& path) {
        Vyr::DirectoryContents contents(UTF8to16(path));
        return wrapper.CanProvideFor(UTF8to16(path), any_value_t(), contents, {});
    }

    vyrtest::XercesSession xerces_;
    vyrtest::TempDir dir_;
    vyrtest::TempDir home_;
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
    std::optional<vyrtest::MessageRecorder> recorder;
};

struct Case {
    const char* kind;
    std::string path;  // under the tree, or a virtual root
    std::string first;
    int score;
    bool directoryAfter;  // the plain directory provider claims it too, at 30
};

const Case kCases[] = {
    {"plain folder", "plain", kDirectory, 30, false},
    {"P2 card", "p2", "ProviderP2", 100, true},
    {"P2 card with a foreign root file", "p2extra", "ProviderP2", 40, true},
    {"P2 card CONTENTS", "p2/CONTENTS", kDirectory, 30, false},
    {"AVCHD card", "avchd", "ProviderAVCHD", 100, true},
    {"AVCHD card with a stray stream file", "avchdextra", "ProviderAVCHD", 40, true},
    {"folder holding only an AVCHD card", "avchdparent", "ProviderAVCHD", 100, true},
    {"XDCAM HD classic disc", "classic", "ProviderXDCAM", 100, true},
    {"XDCAM HD classic disc with a foreign entry", "classicextra", "ProviderXDCAM", 40, true},
    {"XDCAM HD PROAV disc", "proav", "ProviderXDCAM", 100, true},
    {"XDCAM EX card", "ex", "ProviderXDCAMEX", 100, true},
    {"XDCAM EX card without a take folder", "exnotakes", "ProviderXDCAMEX", 40, true},
    {"Canon XF card", "xf", "ProviderCanonXF", 100, true},
    {"Canon XF card with a foreign root folder", "xfextra", "ProviderCanonXF", 40, true},
    {"Canon XF-HEVC card", "xfhevc", "ProviderCanonXFHEVC", 100, true},
    {"CinemaDNG frames", "dng", "ProviderCinemaDNG", 100, true},
    {"DPX frames", "dpx", "ProviderDPX", 100, true},
    {"ARRIRAW frames", "arri", "ProviderARRIRAW", 100, true},
    {"Canon RAW frames", "canonraw", "ProviderCanonRAW", 100, true},
    {"RED clip folder", "red", "ProviderRED", 100, true},
    {"RED .RDC folder itself", "red/A001.RDC", kDirectory, 30, false},
    {"volumes root", "volumes:", "MacProviderVolume", 100, false},
    {"network volumes root", "networkvolumes:", "MacProviderNetworkVolume", 100, false},
    {"favourites root", "favorites:", "ProviderFavorites", 100, false},
    {"cloud-sync root", "cloudsync:", "ProviderCloudSync", 100, false},
    {"cloud-drive root", "googledrive:", "ProviderGoogleDrive", 100, false},
};

TEST_F(StandardSetChoiceTest, EachKindOfFolderGoesToItsProviderWithItsScore) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        const std::string path = PathOf(c.path);
        const auto claimants = ProviderHost::GetProviderList(UTF8to16(path), any_value_t());
        Strings expected{Id(c.first)};
        if (c.directoryAfter) expected.push_back(Id(kDirectory));
        EXPECT_EQ(Ids(claimants), expected);
        if (claimants.size() != expected.size()) continue;
        EXPECT_EQ(Score(*claimants.front(), path), c.score);
        if (c.directoryAfter) {
            EXPECT_EQ(Score(*claimants.back(), path), 30);
        }
    }
}

TEST_F(StandardSetChoiceTest, EachKindOfFolderListsThroughItsFirstClaimant) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        const UTF16String path = UTF8to16(PathOf(c.path));
        const auto claimants = ProviderHost::GetProviderList(path, any_value_t());
        if (claimants.empty()) {
            ADD_FAILURE() << "nothing claims it";
            continue;
        }
        recorder->Clear();
        auto request = claimants.front()->RequestContent(path, any_value_t(), {u"Name", u"Path"},
                                                         kStation, nullptr);
        RunRequests();
        ASSERT_EQ(recorder->CountOf<Vyr::GetContentMessage>(), 1u);
        const auto* message = recorder->Last<Vyr::GetContentMessage>();
        EXPECT_EQ(message->result, Vyr::kResultSuccess);
        EXPECT_EQ(message->provider, claimants.front());
        EXPECT_FALSE(message->contents.empty());
    }
}

TEST_F(StandardSetChoiceTest, DefaultContentListsThroughTheNamedOrTheBestClaimant) {
    // The card provider scores higher, but a named claimant is honoured.
    struct Choice {
        UTF16String identification;
        std::string lister;
    };
    for (const Choice& c : {Choice{ProviderHost::sBestProvider, "ProviderP2"},
                            Choice{UTF8to16(Id(kDirectory)), kDirectory},
                            Choice{u"com.vornic.Stravo.Nobody", "ProviderP2"}}) {
        SCOPED_TRACE(c.lister);
        recorder->Clear();
        ProviderHost::RequestDefaultProviderContent(
            boost::make_shared<Vyr::DefaultContentRequestData>(UTF8to16(dir_ / "p2"), any_value_t(),
                                                               c.identification, false),
            kStation);
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetDefaultContentMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, Vyr::kResultSuccess);
        ASSERT_NE(message->provider, nullptr);
        EXPECT_EQ(UTF16to8(message->provider->GetIdentification()), Id(c.lister));
    }
}

TEST_F(StandardSetChoiceTest, DefaultDirectoryAssetProviderAmongTheStandardSet) {
    EXPECT_TRUE(ProviderHost::IsDefaultDirectoryAssetProvider(UTF8to16(Id(kDirectory))));
    EXPECT_FALSE(ProviderHost::IsDefaultDirectoryAssetProvider(u"com.vornic.Stravo.Unknown"));
}

}  // namespace
