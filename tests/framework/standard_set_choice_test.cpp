// Provider choice across the whole standard set: every kind of folder a user
// browses, built in a temporary tree, goes to the provider made for it with
// that provider's score, the plain directory provider coming after it, and
// each lists through the asynchronous request path.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/nimlibraries/cloud_library_catalogue.h"
#include "platform/nimlibraries/nim_libraries_local.h"
#include "platform/oxucore/mount_table.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/testing/service_hooks.h"
#include "platform/tethra/live_link_service.h"
#include "tests/support/avchd_cards.h"
#include "tests/support/ex_card_tree.h"
#include "tests/support/live_link_fixture.h"
#include "tests/support/message_recorder.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/registry_test.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"
#include "tests/support/template_folder.h"
#include "tests/support/xdcam_disc_tree.h"
#include "tests/support/xerces_session.h"

namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;
using Vyr::ProviderHost;
using Vyr::ProviderWrapper;
using Strings = std::vector<std::string>;

// The recorder listens on this station and the requests below name it as their target, so both
// have to use the same one or no answer is recorded.
const oxucore::utility::ImmutableString kStation("Test.standardSetChoice");
const std::string kDirectory = "Directory";

// Turns the short names of the table into identifications. Only Directory differs from its own,
// becoming MacProviderDirectory; ProviderP2, for example, is just given the prefix.
std::string Id(const std::string& provider) {
    return "com.vornic.Stravo." + (provider == kDirectory ? "MacProviderDirectory" : provider);
}

// One folder of every kind, each beside the others in one temporary tree.
class StandardSetChoiceTest : public vyrtest::RegistryTest {
  protected:
    // Folders, templates, cache root, cloud libraries and mount table are all in place before
    // Start(), so whatever it reads from them is complete. The favourite is added afterwards
    // through the host, and its messages are delivered before a test begins.
    void SetUp() override {
        RegistryTest::SetUp();
        recorder.emplace(kStation);
        BuildTrees();
        templates_.Register();
        NimLibrariesLocal::SetCacheRoot(cache_.path());
        // One library with one element gives both the list root and the library itself a row; the
        // listing test below rejects empty contents.
        QwixManager::SetCloudLibraries(
            {{"lib1", "Brand", {{"e1", "Lower Third", cache_ / "lib1/p/Lower.kngraphic"}}}});
        // A made-up mount table replaces the machine's own, so the volume roots list the same on
        // every machine. It holds one local disk and one NFS mount, as both the volumes and the
        // network volumes root have to list something.
        oxucore::filesupport::SetMountTablePath(
            dir_.WriteFile("mountinfo",
                           "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
                           "50 32 0:50 / /mnt/nas rw - nfs4 nas:/media rw\n"));
        Start();
        ProviderHost::ModifyFavorites({UTF8to16(dir_ / "plain")}, Vyr::kFavoriteOperation_Add);
        oxucore::messaging::DeliverAll();
    }
    void TearDown() override {
        // Undone before the base class tears down. The mount table path is set through a free
        // function and not kept in the fixture, so without the reset it would still point into
        // this test's tree when the next test runs.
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
        // Three equal cards; the lines after the loop add to two of them what changes the outcome.
        // A foreign file lowers the card's score to 40, while a clip folder of another camera
        // brings in a second provider that comes first.
        for (const char* card : {"p2", "p2extra", "p2red"}) {
            vyrtest::MakeP2Card(dir_, card);
            vyrtest::AddP2Clip(dir_, card, clip);
        }
        dir_.WriteFile("p2extra/notes.txt");
        dir_.WriteFile("p2red/A001.RDC/A001_001.R3D");

        // The card is the folder itself in the first case and its child in the other two. With
        // nothing beside the child, the parent still counts as the card at 100; the notes file
        // added to avchdcrowded leaves the parent to the directory provider alone.
        for (const std::string root : {"avchd", "avchdparent/AVCHD", "avchdcrowded/AVCHD"}) {
            vyrtest::AVCHDCard card(dir_, root);
            card.AddClip("00000");
            card.AddPlaylist("00000.MPL", {{"00000", 1}});
        }
        dir_.WriteFile("avchdcrowded/notes.txt");
        vyrtest::AVCHDCard oddStream(dir_, "avchdextra");
        oddStream.AddClip("00000");
        oddStream.AddPlaylist("00000.MPL", {{"00000", 1}});
        // Here the foreign file lies deep inside the card and not at its root, which lowers the
        // score to 40 but does not cost the card its claim.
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
        // Only ex gets the take folder and so scores 100; exnotakes has the cue file instead and
        // stays at 40.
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
        // Both kinds of frame lie in one folder, so two providers claim it and the table also
        // fixes which of them comes first.
        dir_.WriteFile("dngdpx/A001_000001.DNG");
        dir_.WriteFile("dngdpx/A001_000001.dpx");
        dir_.WriteFile("arri/A001C001.0000001.ari");
        dir_.WriteFile("canonraw/A001_0001.RMF");
        dir_.WriteFile("red/A001.RDC/A001_001.R3D");

        const std::string recording = "VIDEO/HVR/00_0001_2026-12-31_101500.M2T";
        dir_.WriteFile("hdv/" + recording);
        dir_.WriteFile("hdvextra/" + recording);
        // The foreign file sits next to the recording in the innermost folder, the one difference
        // between hdvextra and hdv.
        dir_.WriteFile("hdvextra/VIDEO/HVR/notes.txt");

        // The project needs a source as well as a file, because its listing is expected to hold at
        // least one row.
        const std::string project = dir_.WriteFile("project/edit.knp");
        tethra::GetLiveLinkService()
            ->AddProject(UTF8to16(project), tethra::LiveLinkService::kKinetra)
            ->AddSource({}, vyrtest::SequenceInfo(u"Comp"));

        // One package lies at the top and one in a subfolder, so the templates folder and Titles
        // both have something to list.
        templates_.WritePackage("Title.zandr", "");
        templates_.WritePackage("Titles/Inner.zandr", "");

        // The HOME variable points to this temporary folder, so the cloud-sync root is looked up
        // here and not in the home of whoever runs the tests.
        home_.MakeDir("Dropbox");
    }

    // The path as the table names it: a virtual root or a library key as it
    // is, the templates folder or a path in it, else a path in the tree.
    std::string PathOf(const std::string& entry) const {
        // A colon marks a virtual root or a key below one. Entries for the tree must therefore not
        // contain a colon, or they would be passed on as they stand. For the templates,
        // "<templates>/Titles" becomes the folder's path followed by "/Titles".
        if (entry.find(':') != std::string::npos) return entry;
        if (entry.starts_with(kTemplates))
            return templates_.path() + entry.substr(kTemplates.size());
        return dir_ / entry;
    }

    // The state the row of `path` carries in the listing of `parent`; the
    // empty value when there is no parent.
    static any_value_t StateOf(const std::string& path, const char* parent) {
        // Most rows of the table name no parent, and for them this returns before the host is
        // asked anything.
        if (!parent) return any_value_t();
        const auto claimants = ProviderHost::GetProviderList(UTF8to16(parent), any_value_t());
        if (claimants.empty()) return any_value_t();
        const Vyr::ContentMap rows =
            claimants.front()->GetContent(UTF8to16(parent), any_value_t(), {u"State"}, nullptr);
        // A row that is missing gives the empty value, but a row without a State field makes at()
        // throw, which fails the test instead of hiding the gap.
        const auto row = rows.find(UTF8to16(path));
        return row == rows.end() ? any_value_t() : row->second.at(u"State");
    }

    static Strings Ids(const std::vector<ProviderWrapper*>& claimants) {
        Strings ids;
        for (const ProviderWrapper* wrapper : claimants)
            ids.push_back(UTF16to8(wrapper->GetIdentification()));
        return ids;
    }

    static int Score(const ProviderWrapper& wrapper, const std::string& path,
                     const any_value_t& state) {
        // Fresh contents are made for each call, so the score does not depend on anything an
        // earlier claim has already read.
        Vyr::DirectoryContents contents(UTF8to16(path));
        return wrapper.CanProvideFor(UTF8to16(path), state, contents, {});
    }

    static inline const std::string kTemplates = "<templates>";

    vyrtest::XercesSession xerces_;
    vyrtest::TempDir dir_;
    vyrtest::TempDir home_;
    vyrtest::TempDir cache_;
    vyrtest::TemplateFolder templates_;
    // Takes its value from home_, so it must be declared after it; members are built from top to
    // bottom.
    vyrtest::ScopedEnvironment homeVariable_{"HOME", home_.path()};
    vyrtest::ScopedEnvironment configVariable_{"XDG_CONFIG_HOME", std::nullopt};
    std::optional<vyrtest::MessageRecorder> recorder;
};

// One row of the table that most tests here walk through. A new kind of folder needs a row below
// and its files in BuildTrees.
struct Case {
    const char* kind;
    std::string path;  // in the tree, in the templates folder ("<templates>"), or a root key
    std::string first;
    int score;
    Strings others;  // the later claimants in order; the directory provider last, at 30
    const char* stateFrom = nullptr;  // the listing whose row gives the path's state
};

const Strings kThenDirectory = {kDirectory};

// A score of 100 stands for a full match and 40 for a card with something foreign or missing.
// Virtual roots and the project file have a single claimant, while folders on disk also go to the
// directory provider, which is left alone with a folder inside a card such as p2/CONTENTS.
const Case kCases[] = {
    {"plain folder", "plain", kDirectory, 30, {}},
    {"P2 card", "p2", "ProviderP2", 100, kThenDirectory},
    {"P2 card with a foreign root file", "p2extra", "ProviderP2", 40, kThenDirectory},
    {"P2 card CONTENTS", "p2/CONTENTS", kDirectory, 30, {}},
    {"AVCHD card", "avchd", "ProviderAVCHD", 100, kThenDirectory},
    {"AVCHD card with a stray stream file", "avchdextra", "ProviderAVCHD", 40, kThenDirectory},
    {"folder holding only an AVCHD card", "avchdparent", "ProviderAVCHD", 100, kThenDirectory},
    {"folder holding an AVCHD card and a file", "avchdcrowded", kDirectory, 30, {}},
    {"XDCAM HD classic disc", "classic", "ProviderXDCAM", 100, kThenDirectory},
    {"XDCAM HD classic disc with a foreign entry", "classicextra", "ProviderXDCAM", 40,
     kThenDirectory},
    {"XDCAM HD PROAV disc", "proav", "ProviderXDCAM", 100, kThenDirectory},
    {"XDCAM EX card", "ex", "ProviderXDCAMEX", 100, kThenDirectory},
    {"XDCAM EX card without a take folder", "exnotakes", "ProviderXDCAMEX", 40, kThenDirectory},
    {"Canon XF card", "xf", "ProviderCanonXF", 100, kThenDirectory},
    {"Canon XF card with a foreign root folder", "xfextra", "ProviderCanonXF", 40, kThenDirectory},
    {"Canon XF-HEVC card", "xfhevc", "ProviderCanonXFHEVC", 100, kThenDirectory},
    {"CinemaDNG frames", "dng", "ProviderCinemaDNG", 100, kThenDirectory},
    {"DPX frames", "dpx", "ProviderDPX", 100, kThenDirectory},
    {"CinemaDNG and DPX frames in one folder",
     "dngdpx",
     "ProviderCinemaDNG",
     100,
     {"ProviderDPX", kDirectory}},
    {"ARRIRAW frames", "arri", "ProviderARRIRAW", 100, kThenDirectory},
    {"Canon RAW frames", "canonraw", "ProviderCanonRAW", 100, kThenDirectory},
    {"RED clip folder", "red", "ProviderRED", 100, kThenDirectory},
    {"P2 card holding a RED clip folder", "p2red", "ProviderRED", 100, {"ProviderP2", kDirectory}},
    {"RED .RDC folder itself", "red/A001.RDC", kDirectory, 30, {}},
    {"Sony HDV recordings", "hdv", "ProviderSonyHDV", 100, kThenDirectory},
    {"Sony HDV recordings beside a foreign file", "hdvextra", "ProviderSonyHDV", 40,
     kThenDirectory},
    {"compositing project file", "project/edit.knp", "ProviderKineProject", 100, {}},
    {"templates folder", "<templates>", "ProviderLocalCapsulesDirectory", 100, kThenDirectory},
    {"folder in the templates folder", "<templates>/Titles", "ProviderLocalCapsulesDirectory", 100,
     kThenDirectory},
    {"templates root", "localcapsules:", "ProviderLocalCapsulesDirectory", 100, {}},
    {"cloud-library list root", "nimlibraries:", "ProviderNimlibraries", 100, {}},
    {"cloud library", "nimlibraries:lib1", "ProviderNimlibrary", 100, {}, "nimlibraries:"},
    {"volumes root", "volumes:", "MacProviderVolume", 100, {}},
    {"network volumes root", "networkvolumes:", "MacProviderNetworkVolume", 100, {}},
    {"favourites root", "favorites:", "ProviderFavorites", 100, {}},
    {"cloud-sync root", "cloudsync:", "ProviderCloudSync", 100, {}},
    {"cloud-drive root", "googledrive:", "ProviderGoogleDrive", 100, {}},
};

TEST_F(StandardSetChoiceTest, EachKindOfFolderGoesToItsProviderWithItsScore) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        const std::string path = PathOf(c.path);
        // StateOf gets the table's entry and not the resolved path. That works because the one row
        // with a parent names a library key, which PathOf leaves unchanged.
        const any_value_t state = StateOf(c.path, c.stateFrom);
        const auto claimants = ProviderHost::GetProviderList(UTF8to16(path), state);
        Strings expected{Id(c.first)};
        for (const std::string& other : c.others) expected.push_back(Id(other));
        EXPECT_EQ(Ids(claimants), expected);
        // Expected names hold at least the first provider, so equal sizes also mean there are
        // claimants, and front() and back() below have an element to read. Going on with the next
        // row keeps one bad kind from hiding the others.
        if (claimants.size() != expected.size()) continue;
        std::vector<int> scores;
        for (const ProviderWrapper* wrapper : claimants)
            scores.push_back(Score(*wrapper, path, state));
        EXPECT_EQ(scores.front(), c.score);
        if (!c.others.empty()) {
            EXPECT_EQ(scores.back(), 30);
        }
        // Sorted when read backwards means never rising when read forwards. With three claimants
        // only the ends are fixed, so 100, x, 30 passes for any x from 30 to 100.
        EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()))
            << testing::PrintToString(scores);
    }
}

// The fault: the shared contents read the folder once and the card claims'
// case-blind look-ups read it six times more.
TEST_F(StandardSetChoiceTest, ChoosingAProviderReadsTheFolderOnce) {
    for (const Case& c : kCases) {
        const std::string path = PathOf(c.path);
        // Virtual roots and library keys do not begin with a slash and have no folder on disk
        // whose reads could be counted.
        if (path.empty() || path.front() != '/') continue;
        SCOPED_TRACE(c.kind);
        const any_value_t state = StateOf(c.path, c.stateFrom);
        // Created after the state was fetched and anew for each row, so the count covers just the
        // one choice that follows.
        vyrtest::ScriptedFileSystem disk;
        EXPECT_FALSE(ProviderHost::GetProviderList(UTF8to16(path), state).empty());
        // At most one and not exactly one, since the table also holds the path of a project file,
        // which is no folder to list.
        EXPECT_LE(disk.ListingCount(path), 1);
    }
}

// The fault: every claim asked the disk again about the folder itself and
// about each fixed name of its card, some twenty times the folder's status.
// A plain folder costs its status, the one look-up that finds it not yet
// read, and its read.
TEST_F(StandardSetChoiceTest, ChoosingAProviderForAPlainFolderAsksTheDiskThreeQuestions) {
    const std::string path = PathOf("plain");
    vyrtest::ScriptedFileSystem disk;
    EXPECT_EQ(Ids(ProviderHost::GetProviderList(UTF8to16(path), any_value_t())),
              Strings{Id(kDirectory)});
    // The number of reads is fixed at one, while the total is only an upper limit, so a choice
    // that manages with fewer questions still passes.
    EXPECT_EQ(disk.ListingCount(path), 1);
    EXPECT_LE(disk.CallCount(), 3);
}

TEST_F(StandardSetChoiceTest, EachKindOfFolderListsThroughItsFirstClaimant) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        const UTF16String path = UTF8to16(PathOf(c.path));
        const any_value_t state = StateOf(c.path, c.stateFrom);
        const auto claimants = ProviderHost::GetProviderList(path, state);
        if (claimants.empty()) {
            ADD_FAILURE() << "nothing claims it";
            continue;
        }
        // Emptied for each row, so the count of one below cannot include the answer to an earlier
        // request.
        recorder->Clear();
        auto request =
            claimants.front()->RequestContent(path, state, {u"Name", u"Path"}, kStation, nullptr);
        RunRequests();
        // Ends the test at once, unlike the checks around it, because the message is dereferenced
        // right afterwards.
        ASSERT_EQ(recorder->CountOf<Vyr::GetContentMessage>(), 1u);
        const auto* message = recorder->Last<Vyr::GetContentMessage>();
        EXPECT_EQ(message->result, Vyr::kResultSuccess);
        // The message must name the very wrapper that was asked, compared by address and not by
        // identification.
        EXPECT_EQ(message->provider, claimants.front());
        EXPECT_FALSE(message->contents.empty());
    }
}

// The fault: a folder typed with a last component "." or ".." was taken for
// a hidden entry and claimed by nothing.
TEST_F(StandardSetChoiceTest, RegressionAFolderTypedWithDotComponentsIsTheFolderItNames) {
    // The folder plain/x does not exist, so asking the disk for plain/x/.. would fail; the name
    // has to be resolved from its text. Other rows cover a doubled slash, repeated dots and a way
    // through a sibling folder.
    const struct {
        const char* typed;
        const char* folder;
    } cases[] = {
        {"plain/.", "plain"}, {"p2/.", "p2"},          {"p2extra/../p2", "p2"},  {"ex/./", "ex"},
        {"xf//.", "xf"},      {"plain/x/..", "plain"}, {"p2/CONTENTS/..", "p2"}, {"hdv/.", "hdv"},
    };
    // Returns the contents by value, because the next call clears the recorder that holds the
    // message. No message gives an empty map, which the check for a non-empty listing then
    // catches.
    auto rows = [&](ProviderWrapper& lister, const std::string& path) {
        recorder->Clear();
        auto request = lister.RequestContent(UTF8to16(path), any_value_t(),
                                             {u"Name", u"Path", u"ExtraPath"}, kStation, nullptr);
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetContentMessage>();
        return message ? message->contents : Vyr::ContentMap();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string typed = dir_ / c.typed;
        const std::string folder = dir_ / c.folder;
        const auto claimants = ProviderHost::GetProviderList(UTF8to16(typed), any_value_t());
        const auto expected = ProviderHost::GetProviderList(UTF8to16(folder), any_value_t());
        // Without this, two empty lists would compare equal below, and front() would have nothing
        // to give.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Ids(claimants), Ids(expected));
        EXPECT_TRUE(ProviderHost::HasProvider(UTF8to16(typed), any_value_t(), false));
        // Both spellings are listed by the same provider, so a difference can only come from the
        // path. Keys, Path and ExtraPath are compared too, which means the rows must not carry the
        // dots that were typed.
        const Vyr::ContentMap listed = rows(*expected.front(), typed);
        EXPECT_FALSE(listed.empty());
        EXPECT_EQ(listed, rows(*expected.front(), folder));
    }
}

TEST_F(StandardSetChoiceTest, DefaultContentListsThroughTheNamedOrTheBestClaimant) {
    // The card provider scores higher, but a named claimant is honoured.
    struct Choice {
        UTF16String identification;
        std::string lister;
    };
    // The best-provider constant gives the card provider at 100, naming the directory provider
    // gives that one despite its 30, and a name nobody has falls back to the best claimant instead
    // of failing.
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
        // Asserted first because a null message would be dereferenced on the next line; the same
        // holds for the provider before its identification is read.
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, Vyr::kResultSuccess);
        ASSERT_NE(message->provider, nullptr);
        EXPECT_EQ(UTF16to8(message->provider->GetIdentification()), Id(c.lister));
    }
}

TEST_F(StandardSetChoiceTest, DefaultDirectoryAssetProviderAmongTheStandardSet) {
    EXPECT_TRUE(ProviderHost::IsDefaultDirectoryAssetProvider(UTF8to16(Id(kDirectory))));
    // An identification that no provider carries is answered with false and is not treated as an
    // error.
    EXPECT_FALSE(ProviderHost::IsDefaultDirectoryAssetProvider(u"com.vornic.Stravo.Unknown"));
}

TEST_F(StandardSetChoiceTest, YesNoQueriesAgreeWithTheChoice) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        const UTF16String path = UTF8to16(PathOf(c.path));
        const any_value_t state = StateOf(c.path, c.stateFrom);
        const bool projectBased = c.first == "ProviderKineProject";
        EXPECT_TRUE(ProviderHost::HasProvider(path, state, false));
        // Passing true leaves project-based providers out. The project file has no other claimant,
        // so it is the one row where the answer turns to false.
        EXPECT_EQ(ProviderHost::HasProvider(path, state, true), !projectBased);
        EXPECT_EQ(ProviderHost::HasProjectBasedProvider(path, state), projectBased);
        // Takes no state, only the path. The cloud-sync root and the cloud libraries do not count
        // as cloud storage here; only the cloud-drive root does.
        EXPECT_EQ(ProviderHost::HasCloudStorageProvider(path), c.first == "ProviderGoogleDrive");
    }
}

}  // namespace
