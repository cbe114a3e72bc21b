/*
 * Lists projects and bins through a real provider against a scripted live link, and checks the
 * rows, columns, thumbnails, path parsing and folder watching built on them. A listing goes
 * through create server, connect, open project, get container and get source, and blocks its
 * caller while the answers arrive on other threads. The live link can fail, hold or count any of
 * those steps, which is how the failure, abort and concurrency tests steer a read. Expected row
 * counts mostly rest on the small project that the TethraBaseTest fixture sets up.
 */
#include "providers/projects/livelink/tethra_base.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "framework/directory_contents.h"
#include "framework/theme_thumbnails.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/trace.h"
#include "providers/projects/livelink/provider_stravo_project.h"
#include "tests/support/case_names.h"
#include "tests/support/idle_request.h"
#include "tests/support/live_link_fixture.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using oxucore::utility::Guid;
using tethra::LiveLinkService;
using Step = tethra::LiveLinkService::Step;
using Answer = tethra::LiveLinkService::Answer;
using Vyr::Provider;
using vyrtest::ClipInfo;
using vyrtest::SequenceInfo;

constexpr const char* kProject = "/projects/show.stvproj";

// Builds the item path a bin row carries: kind word, at sign, project file, slash, GUID. The
// project path brings its own leading slash, so none is added after the at sign.
std::string BinPath(const std::string& project, const Guid& guid) {
    return "TtSource://Bin@" + project + "/" + guid.AsUTF8String();
}

std::set<std::string> Keys(const Provider::ContentMap& content) {
    std::set<std::string> keys;
    for (const auto& [key, row] : content) keys.insert(key);
    return keys;
}

// A missing row gives a readable marker instead of an exception, so the failed comparison shows
// what happened. A row without a Name field still throws from at().
std::string Name(const Provider::ContentMap& content, const Guid& guid) {
    auto found = content.find(guid.AsUTF8String());
    return found == content.end() ? "<missing>" : found->second.at("Name").get<std::string>();
}

// The project holds four items at its top level: the bins Dailies and Selects, the clip A001 and
// the sequence Edit. Dailies holds one more clip, B002. Many tests below count on these figures: 4
// rows for the project, 2 of them bins, and 1 row for Dailies.
class TethraBaseTest : public vyrtest::LiveLinkTest {
  protected:
    void SetUp() override {
        LiveLinkTest::SetUp();
        project = liveLink->AddProject(u"/projects/show.stvproj");
        dailies = project->AddBin({}, u"Dailies");
        smart = project->AddBin({}, u"Selects", tethra::kItemKind_SmartBin);
        clip = project->AddSource({}, ClipInfo(u"A001"));
        sequence = project->AddSource({}, SequenceInfo(u"Edit"));
        // With these two flags the clip is listed with the audio icon, which the bin listing test
        // relies on.
        inner = project->AddSource(dailies, ClipInfo(u"B002", false, true));
    }

    // Passes a null request, so a listing made this way cannot be aborted and runs until the live
    // link has answered.
    Provider::ContentMap List(const std::string& path) const {
        return provider.GetContent(path, {}, {}, nullptr);
    }

    Vyr::ProviderStravoProject provider;
    std::shared_ptr<tethra::ProjectContents> project;
    Guid dailies, smart, clip, sequence, inner;
};

TEST_F(TethraBaseTest, ProjectFileListsTheTopLevelKeyedByGuid) {
    const Provider::ContentMap content = List(kProject);
    // B002 is absent, since it sits inside Dailies: a listing covers one level and does not
    // descend.
    EXPECT_EQ(Keys(content), (std::set<std::string>{dailies.AsUTF8String(), smart.AsUTF8String(),
                                                    clip.AsUTF8String(), sequence.AsUTF8String()}));
    EXPECT_EQ(Name(content, dailies), "Dailies");
    EXPECT_EQ(Name(content, clip), "A001");
    EXPECT_EQ(content.at(sequence.AsUTF8String()).at("State").get<Vyr::IconType>(),
              Vyr::kIconType_Sequence);
    EXPECT_EQ(content.at(smart.AsUTF8String()).at("State").get<Vyr::IconType>(),
              Vyr::kIconType_SmartBin);
    EXPECT_EQ(content.at(clip.AsUTF8String()).at("Path").get<std::string>(),
              "TtSource://Asset@/projects/show.stvproj/" + clip.AsUTF8String());
    // Bins cost no source request.
    EXPECT_EQ(liveLink->RequestCount(Step::kGetSource), 2u);
}

TEST_F(TethraBaseTest, BinItemPathListsThatBin) {
    const Provider::ContentMap content = List(BinPath(kProject, dailies));
    EXPECT_EQ(Keys(content), std::set<std::string>{inner.AsUTF8String()});
    EXPECT_EQ(content.at(inner.AsUTF8String()).at("State").get<Vyr::IconType>(),
              Vyr::kIconType_Audio);
}

TEST_F(TethraBaseTest, ServersAreCreatedAndConnectedWithTheHostsConnectionTypes) {
    List(kProject);
    // One listing records two values in call order: 0 for creating the server, then -1 for
    // connecting to it.
    EXPECT_EQ(liveLink->ConnectionTypes(), (std::vector<int32_t>{0, -1}));
}

TEST_F(TethraBaseTest, CompositingProjectIsReadFromTheCompositingServer) {
    auto kine = liveLink->AddProject(u"/projects/spot.knp", LiveLinkService::kKinetra);
    const Guid composition =
        kine->AddSource({}, SequenceInfo(u"Comp", R"({"projectcomment":"x"})"));
    const Provider::ContentMap content = List("/projects/spot.knp");
    ASSERT_EQ(Keys(content), std::set<std::string>{composition.AsUTF8String()});
    // The metadata holds a "projectcomment" key, which must not be taken for the comment column,
    // so the row has no such field at all.
    EXPECT_FALSE(content.at(composition.AsUTF8String()).contains("comment"));
}

// The file has the .stvproj extension but is registered with the compositing server. The extension
// decides which server is asked, so the project is not found and the listing stays empty.
TEST_F(TethraBaseTest, ProjectOfTheOtherApplicationIsNotOpened) {
    liveLink->AddProject(u"/projects/other.stvproj", LiveLinkService::kKinetra)
        ->AddSource({}, ClipInfo(u"X"));
    EXPECT_TRUE(List("/projects/other.stvproj").empty());
}

struct UnlistedPathCase {
    const char* name;
    std::string path;
};

class UnlistedPathTest : public TethraBaseTest,
                         public testing::WithParamInterface<UnlistedPathCase> {};

// An empty result alone could also come from a failed read. The zero count proves that the path
// was turned down before the first step.
TEST_P(UnlistedPathTest, ListsNothingWithoutContactingTheLiveLink) {
    EXPECT_TRUE(List(GetParam().path).empty());
    EXPECT_EQ(liveLink->RequestCount(Step::kCreateServer), 0u);
}

// The bin cases share a valid project path and differ in the tail. A tail that does not parse, an
// empty one, "0" and the written-out null GUID must all be refused, because a null container id
// would otherwise stand for the top level.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlistedPathTest,
    testing::Values(UnlistedPathCase{"Relative", "projects/show.stvproj"},
                    UnlistedPathCase{"DoubleSlash", "//projects/show.stvproj"},
                    UnlistedPathCase{"TrailingSlash", "/projects/show.stvproj/"},
                    UnlistedPathCase{"Empty", ""}, UnlistedPathCase{"VirtualRoot", "favorites:"},
                    // Regression: a bin path whose tail names no bin listed the
                    // project's whole top level.
                    UnlistedPathCase{"BinTailNotAGuid",
                                     "TtSource://Bin@/projects/show.stvproj/not-a-guid"},
                    UnlistedPathCase{"BinTailEmpty", "TtSource://Bin@/projects/show.stvproj/"},
                    UnlistedPathCase{"BinTailZero", "TtSource://Bin@/projects/show.stvproj/0"},
                    UnlistedPathCase{"BinTailNullGuid",
                                     "TtSource://Bin@/projects/show.stvproj/"
                                     "00000000-0000-0000-0000-000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs one step of the read with the answer it gets, and gives the number of rows that must
// remain out of the four at the top level.
struct FailureCase {
    const char* name;
    Step step;
    Answer answer;
    size_t rows;
};

class FailureTest : public TethraBaseTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, EndsTheReadWithWhatWasStored) {
    liveLink->SetAnswer(GetParam().step, GetParam().answer);
    EXPECT_EQ(List(kProject).size(), GetParam().rows);
}

// Up to and including the container step a bad answer leaves 0 rows, even if a result comes along
// with the failure status. Sources differ: the bins are stored without asking for any, so no
// source at all leaves 2 rows, while a source delivered with a failure status is still used,
// giving 2 + 2 = 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureTest,
    testing::Values(
        FailureCase{"ServerNotCreated", Step::kCreateServer, Answer::kFail, 0},
        FailureCase{"ServerCreatedAsNothing", Step::kCreateServer, Answer::kNothing, 0},
        FailureCase{"ServerCreatedWithFailureStatus", Step::kCreateServer, Answer::kFailWithResult,
                    0},
        FailureCase{"ConnectFails", Step::kConnect, Answer::kFail, 0},
        FailureCase{"ConnectGivesNothing", Step::kConnect, Answer::kNothing, 0},
        FailureCase{"OpenFails", Step::kOpenProject, Answer::kFail, 0},
        FailureCase{"OpenGivesNothing", Step::kOpenProject, Answer::kNothing, 0},
        FailureCase{"ContainerFails", Step::kGetContainer, Answer::kFail, 0},
        FailureCase{"ContainerFailsEvenWithOne", Step::kGetContainer, Answer::kFailWithResult, 0},
        FailureCase{"ContainerGivesNothing", Step::kGetContainer, Answer::kNothing, 0},
        FailureCase{"SourcesGiveNothingLeavesTheBins", Step::kGetSource, Answer::kNothing, 2},
        FailureCase{"SourceFailureStatusStillAddsTheRow", Step::kGetSource, Answer::kFailWithResult,
                    4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TethraBaseTest, FailedServerCreationDoesNotConnect) {
    liveLink->SetAnswer(Step::kCreateServer, Answer::kFail);
    List(kProject);
    EXPECT_EQ(liveLink->RequestCount(Step::kConnect), 0u);
}

TEST_F(TethraBaseTest, EmptyBinListsNothing) {
    const Guid empty = project->AddBin({}, u"Empty");
    EXPECT_TRUE(List(BinPath(kProject, empty)).empty());
}

// A level made only of bins has no source answer to wait for, so the listing has to finish on the
// container answer alone.
TEST_F(TethraBaseTest, BinOfBinsListsEachWithoutAskingForSources) {
    const Guid parent = project->AddBin({}, u"Parent");
    const Guid plain = project->AddBin(parent, u"Plain");
    const Guid chosen = project->AddBin(parent, u"Chosen", tethra::kItemKind_SmartBin);
    const Provider::ContentMap content = List(BinPath(kProject, parent));
    EXPECT_EQ(Keys(content), (std::set<std::string>{plain.AsUTF8String(), chosen.AsUTF8String()}));
    EXPECT_EQ(content.at(plain.AsUTF8String()).at("State").get<Vyr::IconType>(),
              Vyr::kIconType_Folder);
    EXPECT_EQ(content.at(chosen.AsUTF8String()).at("State").get<Vyr::IconType>(),
              Vyr::kIconType_SmartBin);
    EXPECT_EQ(liveLink->RequestCount(Step::kGetSource), 0u);
}

// The GUID is well formed but names no bin in the project. Unlike the malformed tails above, it
// cannot be refused from the path.
TEST_F(TethraBaseTest, BinOfAnotherGuidListsNothing) {
    EXPECT_TRUE(List(BinPath(kProject, Guid::CreateUnique())).empty());
}

// Rows are keyed by GUID, so two items sharing one collapse into a single row, and the later item
// overwrites the earlier. Both are added as bins under the clip's GUID, so their names come from
// the items and not from a source.
TEST_F(TethraBaseTest, SameGuidTwiceLeavesTheRowWrittenLast) {
    const Guid bin = project->AddBin({}, u"Twice");
    project->AddItem(bin, {u"First", clip, tethra::kItemKind_Bin});
    project->AddItem(bin, {u"Second", clip, tethra::kItemKind_Bin});
    const Provider::ContentMap content = List(BinPath(kProject, bin));
    EXPECT_EQ(content.size(), 1u);
    EXPECT_EQ(Name(content, clip), "Second");
}

// A cycle is harmless because each listing reads a single level: the bin shows itself as one row,
// and following that row's path gives the same one row again.
TEST_F(TethraBaseTest, HostileBinHoldingItselfListsItselfOnce) {
    const Guid loop = project->AddBin({}, u"Loop");
    project->AddItem(loop, {u"Loop", loop, tethra::kItemKind_Bin});
    const Provider::ContentMap once = List(BinPath(kProject, loop));
    EXPECT_EQ(Keys(once), std::set<std::string>{loop.AsUTF8String()});
    // Descending into it again and again is one level each time.
    EXPECT_EQ(List(once.at(loop.AsUTF8String()).at("Path").get<std::string>()).size(), 1u);
}

// The ghost item refers to a source that the project does not have. Its request must still count
// as answered, or the listing would never end; only the row for "Real" appears.
TEST_F(TethraBaseTest, HostileSourceNamingNothingAddsNoRow) {
    const Guid bin = project->AddBin({}, u"Dangling");
    project->AddItem(bin, {u"Ghost", Guid::CreateUnique(), 7});
    project->AddSource(bin, ClipInfo(u"Real"));
    EXPECT_EQ(List(BinPath(kProject, bin)).size(), 1u);
}

// Adds five items more than the limit and expects exactly the limit, so the surplus is dropped and
// the level is not rejected as a whole.
TEST_F(TethraBaseTest, HostileHugeLevelIsReadUpToTheBound) {
    const Guid bin = project->AddBin({}, u"Huge");
    for (size_t i = 0; i < Vyr::SourceNode::kMaxLevelItems + 5; ++i)
        project->AddItem(bin, {u"b", Guid::CreateUnique(), tethra::kItemKind_Bin});
    EXPECT_EQ(List(BinPath(kProject, bin)).size(), Vyr::SourceNode::kMaxLevelItems);
}

// A progress text is a localisation key with a fallback after the equals sign. The first key has a
// translation, so "Opening ^0 of ^1" with the arguments "show" and "two" becomes "Opening show of
// two". The second has none and falls back to "Done".
TEST_F(TethraBaseTest, ProgressIsLocalisedWithItsArgumentsOnALiveLinkThread) {
    oxucore::config::Localizer::Get().SetTranslation("$$$/Test/Opening", u"Opening ^0 of ^1");
    liveLink->SetProgressReports(
        {{"$$$/Test/Opening=x", 0.25, {u"show", u"two"}}, {"$$$/Test/Done=Done", 1.0, {}}});
    std::mutex lock;
    std::vector<std::pair<UTF16String, double>> reports;
    std::atomic<bool> onTestThread{false};
    const std::thread::id testThread = std::this_thread::get_id();
    provider.SetGetContentProgressCallback(std::make_shared<Provider::ProgressCallback>(
        [&](const UTF16String& text, const double& progress) {
            // The callback runs on a thread of the live link, so the vector needs the lock. The
            // flag is atomic and is read after the listing has returned.
            std::lock_guard guard(lock);
            reports.emplace_back(text, progress);
            if (std::this_thread::get_id() == testThread) onTestThread = true;
        }));
    List(kProject);
    // The callback refers to locals of this test, so the provider must let go of it before they
    // are destroyed.
    provider.SetGetContentProgressCallback(nullptr);
    EXPECT_EQ(reports, (std::vector<std::pair<UTF16String, double>>{{u"Opening show of two", 0.25},
                                                                    {u"Done", 1.0}}));
    EXPECT_FALSE(onTestThread);
}

// The first listing runs at the default trace level and must leave no line. Only after the
// category is raised to 6 does the second one write its parsing time.
TEST_F(TethraBaseTest, ParsingTimeIsTracedAtLevelSixWhenEnabled) {
    oxucore::debug::TraceCapture capture;
    List(kProject);
    EXPECT_FALSE(capture.Contains("ProjectProvider", "Project parsing time: "));
    oxucore::debug::SetTraceLevel("ProjectProvider", 6);
    List(kProject);
    ASSERT_TRUE(capture.Contains("ProjectProvider", "Project parsing time: "));
    for (const oxucore::debug::TraceLine& line : capture.Lines()) {
        if (line.category == "ProjectProvider") {
            EXPECT_EQ(line.level, 6);
        }
    }
}

// The listing runs on a second thread because it blocks there. Still waiting after 50 ms shows
// that it does not return early with a partial result, and the release then lets it deliver all
// four rows.
TEST_F(TethraBaseTest, ListingBlocksUntilTheLiveLinkAnswers) {
    liveLink->HoldAnswers();
    auto listing = std::async(std::launch::async, [&] { return List(kProject); });
    EXPECT_EQ(listing.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    liveLink->ReleaseAnswers();
    EXPECT_EQ(listing.get().size(), 4u);
}

// Regression: with the peer holding its answers an aborted listing never
// returned, so its request never replied.
class HeldListingTest : public TethraBaseTest, public testing::WithParamInterface<Step> {};

// Runs once for each step of the read, so an abort is tried while the listing waits at every one
// of them. The listing must return empty although the peer has still not answered.
TEST_P(HeldListingTest, ConcurrencyAnAbortedListingEndsWhileThePeerHoldsItsAnswers) {
    liveLink->SetProgressReports({{"$$$/Test/Step=Step", 0.5, {}}});
    std::atomic<int> progress{0};
    provider.SetGetContentProgressCallback(std::make_shared<Provider::ProgressCallback>(
        [&](const UTF16String&, const double&) { ++progress; }));
    liveLink->HoldAnswers(GetParam());
    const auto request = vyrtest::IdleRequest::Create();
    auto listing = std::async(std::launch::async,
                              [&] { return provider.GetContent(kProject, {}, {}, request.Get()); });
    // Waits until the held step has really been requested. Without this the abort could land
    // before the read got that far, and the case would test an earlier step.
    ASSERT_TRUE(vyrtest::AwaitLiveLinkRequest(*liveLink, GetParam()));
    EXPECT_EQ(listing.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout)
        << "no time limit while not aborted";
    request->Abort();
    // The ten seconds are only a ceiling that keeps a hanging listing from blocking the test
    // before the check fails; an aborted listing is expected to end by itself.
    ASSERT_EQ(listing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(listing.get().empty());
    const int progressBefore = progress.load();
    // What the peer answers late reaches neither the ended listing nor the
    // progress callback; the provider lists on.
    liveLink->ReleaseAnswers();
    EXPECT_EQ(List(kProject).size(), 4u);
    // The new listing may report its own single step, hence the one extra call. Anything above
    // that would come from the aborted listing, whose late reports must be swallowed.
    EXPECT_LE(progress.load(), progressBefore + 1);
    provider.SetGetContentProgressCallback(nullptr);
}

// Indexes the names by the numeric value of the step, so the array must keep the order of the Step
// enum and grow with it.
std::string StepName(const testing::TestParamInfo<Step>& info) {
    static const char* const kNames[] = {"CreateServer", "Connect", "OpenProject", "GetContainer",
                                         "GetSource"};
    return kNames[size_t(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Steps, HeldListingTest,
                         testing::Values(Step::kCreateServer, Step::kConnect, Step::kOpenProject,
                                         Step::kGetContainer, Step::kGetSource),
                         StepName);

// Eight listings overlap on one provider, odd ones reading the project and even ones the Dailies
// bin. Each must get its own level, 4 rows or 1, so no container or result map may be shared
// between them.
TEST_F(TethraBaseTest, ConcurrencyTwoListingsOfOneProviderEachGetTheirLevel) {
    std::vector<std::future<Provider::ContentMap>> listings;
    for (int i = 0; i < 8; ++i)
        listings.push_back(std::async(std::launch::async, [&, i] {
            return List(i % 2 ? std::string(kProject) : BinPath(kProject, dailies));
        }));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(listings[i].get().size(), i % 2 ? 4u : 1u) << i;
}

// Stopping the monitoring drops the reader that listings use, so doing it in a tight loop beside
// them shows that a running read keeps alive what it needs.
TEST_F(TethraBaseTest, ConcurrencyListingsBesideStopMonitoringAndProgress) {
    liveLink->SetProgressReports({{"$$$/Test/Step=Step", 0.5, {}}});
    std::atomic<int> progress{0};
    provider.SetGetContentProgressCallback(std::make_shared<Provider::ProgressCallback>(
        [&](const UTF16String&, const double&) { ++progress; }));
    std::atomic<bool> listing{true};
    std::thread stopper([&] {
        while (listing) provider.StopMonitoringPath(u"/projects/show.stvproj", {});
    });
    std::vector<std::future<size_t>> listings;
    for (int i = 0; i < 4; ++i)
        listings.push_back(std::async(std::launch::async, [&] {
            size_t rows = 0;
            for (int j = 0; j < 10; ++j) rows += List(kProject).size();
            return rows;
        }));
    // Each task lists ten times with 4 rows, giving 40. Across the four tasks that is 40 listings
    // with one progress report each, which is the total checked below.
    for (auto& rows : listings) EXPECT_EQ(rows.get(), 40u);
    // Has to come before the join, since the stopper thread loops until this flag turns false.
    listing = false;
    stopper.join();
    EXPECT_EQ(progress, 40);
    provider.SetGetContentProgressCallback(nullptr);
}

// The default list is ordered and is compared as a vector, while the full list is a set of the
// same six names. Labels are returned as untranslated keys with their fallback text, not as
// finished column titles.
TEST_F(TethraBaseTest, ColumnsAreTheSixOfTheCrossReference) {
    const std::vector<std::string> columns = {"Name",           "comment",         "videoFrameRate",
                                              "videoFrameSize", "audioSampleRate", "duration"};
    EXPECT_EQ(provider.GetDefaultFieldList(), columns);
    EXPECT_EQ(provider.GetFieldList(), std::set<std::string>(columns.begin(), columns.end()));
    const auto labels = provider.GetFieldLabelList();
    EXPECT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels.at("videoFrameRate"),
              "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFrameRate=Frame Rate");
    EXPECT_EQ(labels.at("comment"), "$$$/Stravo/Provider/XMPFilesMetadata/Column/comment=Comment");
}

TEST_F(TethraBaseTest, ConstantAnswers) {
    EXPECT_TRUE(provider.IsDefaultDirectoryAssetProvider());
    EXPECT_TRUE(provider.IsProjectBasedProvider());
    EXPECT_FALSE(provider.ShouldCheckFilter());
    EXPECT_FALSE(provider.IsRestrictedToMediaOnlyViews());
    // Permission is granted without looking at the path: neither this project nor its folder
    // exists.
    EXPECT_TRUE(provider.PathHasAccessPermission("TtSource://Bin@/nowhere/x.stvproj/1"));
    EXPECT_TRUE(provider.ShouldMonitorPath(u"favorites:"));
    EXPECT_EQ(provider.GetMaximumThumbnailHeight(123), 123u);
    Vyr::ProjectItemProviderInterface& items = provider;
    // The value does not fit a positive int32_t, so the cast keeps its bit pattern and makes it
    // negative, the form in which the method returns it.
    EXPECT_EQ(items.UnsupportedProjectItemOperation(), int32_t(0xA00F000C));
    EXPECT_FALSE(items.HasProjectItemCapability1());
    EXPECT_TRUE(items.HasProjectItemCapability2());
    EXPECT_FALSE(items.HasProjectItemCapability3());
}

struct ClipItemCase {
    const char* name;
    UTF16String path;
    any_value_t state;
    bool clip;
};

class ClipItemTest : public testing::TestWithParam<ClipItemCase> {};

// The path is judged first: a bin path is never a clip, even with a video state. For an asset path
// only the two sequence states say no, so a state of another type, or even the folder state, still
// counts as a clip.
TEST_P(ClipItemTest, TellsClipsFromBinsAndSequences) {
    Vyr::ProviderStravoProject provider;
    EXPECT_EQ(provider.IsClipItem(GetParam().path, GetParam().state), GetParam().clip);
}

// Shared by the asset cases, so that only the state differs between them.
const UTF16String kAssetPath =
    u"TtSource://Asset@/p/show.stvproj/0A1B2C3D-0000-4000-8000-00000000ABCD";

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipItemTest,
    testing::Values(ClipItemCase{"BinPathEvenWithVideoState", u"TtSource://Bin@/p/show.stvproj/X",
                                 Vyr::kIconType_Video, false},
                    ClipItemCase{"NoIconType", kAssetPath, any_value_t(std::string("x")), true},
                    ClipItemCase{"Video", kAssetPath, Vyr::kIconType_Video, true},
                    ClipItemCase{"AudioVideo", kAssetPath, Vyr::kIconType_AudioVideo, true},
                    ClipItemCase{"Sequence", kAssetPath, Vyr::kIconType_Sequence, false},
                    ClipItemCase{"MultiCam", kAssetPath, Vyr::kIconType_MultiCamSequence, false},
                    ClipItemCase{"FolderStateOnAsset", kAssetPath, Vyr::kIconType_Folder, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BinPathCase {
    const char* name;
    std::string path;
    bool bin;
};

class BinSourcePathTest : public testing::TestWithParam<BinPathCase> {};

TEST_P(BinSourcePathTest, ReadsTheKindWord) {
    EXPECT_EQ(Vyr::TethraBase::IsBinSourcePath(GetParam().path), GetParam().bin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinSourcePathTest,
    testing::Values(BinPathCase{"Bin", "TtSource://Bin@/p/x.stvproj/G", true},
                    BinPathCase{"Asset", "TtSource://Asset@/p/x.stvproj/G", false},
                    BinPathCase{"KindRunsToTheEndWithoutAt", "TtSource://Bin", true},
                    BinPathCase{"ShorterThanThePrefix", "TtSource:/", false},
                    BinPathCase{"LongerKind", "TtSource://Bins@/p/x/G", false},
                    BinPathCase{"AtInsideThePrefixIsIgnored", "Tt@ource://Bin", true},
                    BinPathCase{"PrefixIsCountedNotCompared", "XxXxXxXx://Bin@/p/x/G", true},
                    BinPathCase{"EmptyKind", "TtSource://@/p/x/G", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The project is the text between the at sign and the last slash, and the GUID is what follows
// that slash. A tail that is no GUID gives a null one, and a path with no at sign, or with no
// slash after it, gives an empty project.
TEST(TethraBasePaths, ProjectAndContainerComeFromTheItemPath) {
    const Guid guid = Guid::CreateUnique();
    const std::string path = "TtSource://Bin@/p/a b/x.stvproj/" + guid.AsUTF8String();
    EXPECT_EQ(Vyr::TethraBase::ProjectPathFromSourcePath(path), u"/p/a b/x.stvproj");
    EXPECT_EQ(Vyr::TethraBase::ContainerIdFromSourcePath(path), guid);
    EXPECT_TRUE(
        Vyr::TethraBase::ContainerIdFromSourcePath("TtSource://Bin@/p/x/nonsense").IsNull());
    EXPECT_EQ(Vyr::TethraBase::ProjectPathFromSourcePath("TtSource://Bin"), u"");
    EXPECT_EQ(Vyr::TethraBase::ProjectPathFromSourcePath("/a/b@c"), u"");
}

// The GUID list is appended to, so the a it starts with stays in front. The first path has no
// project part and adds nothing, the second sets the project and adds b, the third has an unusable
// tail, and the fourth adds a again although its project differs. The result is a, b, a with the
// project of the second path.
TEST(TethraBasePaths, ParseSourcePathsTakesTheFirstProjectAndEveryGuid) {
    const Guid a = Guid::CreateUnique(), b = Guid::CreateUnique();
    UTF16String project = u"";
    std::vector<Guid> guids = {a};
    Vyr::TethraBase::ParseSourcePaths(
        {u"TtSource://Asset", u"TtSource://Asset@/p/one.stvproj/" + b.AsUTF16String(),
         u"TtSource://Bin@/p/two.stvproj/not-a-guid",
         u"TtSource://Bin@/p/two.stvproj/" + a.AsUTF16String()},
        project, guids);
    EXPECT_EQ(project, u"/p/one.stvproj");
    EXPECT_EQ(guids, (std::vector<Guid>{a, b, a}));
}

struct FolderCase {
    const char* name;
    UTF16String path;
    UTF16String candidate;
    bool same;
};

class CurrentDirectoryTest : public testing::TestWithParam<FolderCase> {};

// Despite the method's name, a folder below the project's own is not accepted, and neither is one
// above it.
TEST_P(CurrentDirectoryTest, IsTheProjectFolderOnly) {
    Vyr::ProviderStravoProject provider;
    EXPECT_EQ(provider.IsCurrentOrDescendentDirectory(GetParam().path, GetParam().candidate),
              GetParam().same);
}

// A trailing slash on the candidate makes no difference, and an item path is first reduced to its
// project file, so both kinds of path lead to "/p". The comparison is exact, so "/P" is another
// folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentDirectoryTest,
    testing::Values(FolderCase{"FolderWithSlash", u"/p/show.stvproj", u"/p/", true},
                    FolderCase{"FolderWithoutSlash", u"/p/show.stvproj", u"/p", true},
                    FolderCase{"SubFolder", u"/p/show.stvproj", u"/p/sub", false},
                    FolderCase{"FolderAbove", u"/p/show.stvproj", u"/", false},
                    FolderCase{"ItemPathsFolder", u"TtSource://Bin@/p/show.stvproj/G", u"/p", true},
                    FolderCase{"CaseCounts", u"/p/show.stvproj", u"/P", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Project path and bin path both resolve to the folder that holds the project file. Two requests
// for it are passed on as two, not merged, so each caller has to stop its own watch.
TEST_F(TethraBaseTest, WatchesTheProjectFilesFolder) {
    vyrtest::RecordingDirectoryChangeMonitor monitor;
    const UTF16String item = oxucore::string::UTF8to16(BinPath(kProject, dailies));
    provider.MonitorPath(u"/projects/show.stvproj", {});
    provider.MonitorPath(item, {});
    provider.StopMonitoringPath(item, {});
    EXPECT_EQ(monitor.Calls(),
              (std::vector<vyrtest::MonitorCall>{vyrtest::MonitorCall::Monitor(u"/projects/"),
                                                 vyrtest::MonitorCall::Monitor(u"/projects/"),
                                                 vyrtest::MonitorCall::Stop(u"/projects/")}));
}

// The listing reports its one step once. Stopping then drops the reader while the callback is
// still set, and the callback is cleared afterwards because it refers to a local counter.
TEST_F(TethraBaseTest, StopMonitoringDropsTheReaderAndItsProgressCallback) {
    liveLink->SetProgressReports({{"$$$/Test/Step=Step", 0.5, {}}});
    std::atomic<int> calls{0};
    provider.SetGetContentProgressCallback(std::make_shared<Provider::ProgressCallback>(
        [&](const UTF16String&, const double&) { ++calls; }));
    List(kProject);
    EXPECT_EQ(calls, 1);
    provider.StopMonitoringPath(u"/projects/show.stvproj", {});
    provider.SetGetContentProgressCallback(nullptr);
}

// Adds the theme image provider to the project fixture. It is started after the base set-up and
// shut down before the base tear-down, so the two nest.
class TethraThumbnailTest : public TethraBaseTest {
  protected:
    void SetUp() override {
        TethraBaseTest::SetUp();
        Vyr::InitializeThumbnailImageProvider();
    }
    void TearDown() override {
        Vyr::ShutdownThumbnailImageProvider();
        TethraBaseTest::TearDown();
    }

    // Wraps the returned pixels in a buffer object that tests false when nothing was drawn, so
    // callers check it before comparing. The key is a fixed word, as the image is chosen from the
    // container and the state.
    vyrtest::KpixBuffer Thumbnail(const std::string& container, const any_value_t& state,
                                  unsigned width = 64, unsigned height = 64) const {
        return vyrtest::KpixBuffer(
            provider.GetThumbnail(container, "key", state, width, height, nullptr));
    }
    static vyrtest::KpixBuffer Theme(const UTF16String& name, int width = 64, int height = 64) {
        return vyrtest::KpixBuffer(Vyr::RenderPNGToThumbnail(name, width, height));
    }

    // A member of the fixture, so it spans the whole test body and goes only after TearDown, when
    // the buffers held by the test are already gone.
    vyrtest::KpixLeakCheck leaks_;
};

// Draws every icon kind through the provider and compares it pixel by pixel with the theme image
// of the expected name at the same size. The fatal check comes first because an empty buffer has
// no pixels to compare.
TEST_F(TethraThumbnailTest, EachKindDrawsItsThemeImage) {
    const std::vector<std::pair<Vyr::IconType, UTF16String>> kinds = {
        {Vyr::kIconType_Folder, u"Folder"},
        {Vyr::kIconType_Video, u"VideoColored"},
        {Vyr::kIconType_Audio, u"SoundWaveCol"},
        {Vyr::kIconType_AudioVideo, u"AudioVideoCol"},
        {Vyr::kIconType_Sequence, u"Sequence"},
        {Vyr::kIconType_MultiCamSequence, u"MultiCamSequence"},
        {Vyr::kIconType_SmartBin, u"SmartBin"}};
    for (const auto& [kind, image] : kinds) {
        vyrtest::KpixBuffer drawn = Thumbnail(kProject, kind), theme = Theme(image);
        ASSERT_TRUE(drawn && theme) << oxucore::string::UTF16to8(image);
        EXPECT_TRUE(vyrtest::SamePixels(drawn.get(), theme.get()))
            << oxucore::string::UTF16to8(image);
    }
}

// The state is the same in all four cases, so the container alone decides: a .knp project gets the
// composition image, whether it is given as a file path or inside a bin path.
TEST_F(TethraThumbnailTest, SequenceOfACompositingProjectIsAComposition) {
    const std::vector<std::pair<std::string, UTF16String>> containers = {
        {kProject, u"Sequence"},
        {BinPath(kProject, dailies), u"Sequence"},
        {"/projects/spot.knp", u"KineCompositions"},
        {"TtSource://Bin@/projects/spot.knp/" + dailies.AsUTF8String(), u"KineCompositions"}};
    for (const auto& [container, image] : containers) {
        vyrtest::KpixBuffer drawn = Thumbnail(container, Vyr::kIconType_Sequence),
                            theme = Theme(image);
        ASSERT_TRUE(drawn && theme) << container;
        EXPECT_TRUE(vyrtest::SamePixels(drawn.get(), theme.get())) << container;
    }
}

// A single zero side replaces both: 120 by 0 is drawn as 48 by 48, not as 120 by 48. The last
// check makes sure that the zero was not simply handed on to the renderer.
TEST_F(TethraThumbnailTest, ZeroSideDrawsAtFortyEight) {
    vyrtest::KpixBuffer drawn = Thumbnail(kProject, Vyr::kIconType_Folder, 120, 0);
    vyrtest::KpixBuffer at48 = Theme(u"Folder", 48, 48), asked = Theme(u"Folder", 120, 0);
    ASSERT_TRUE(drawn && at48 && asked);
    EXPECT_TRUE(vyrtest::SamePixels(drawn.get(), at48.get()));
    EXPECT_FALSE(vyrtest::SamePixels(drawn.get(), asked.get()));
}

// Covers an empty state, a string that merely spells a kind, and icon values outside the known
// kinds on either side. Each must give no image, not a default one.
TEST_F(TethraThumbnailTest, StateThatIsNoKindDrawsNothing) {
    EXPECT_FALSE(Thumbnail(kProject, {}));
    EXPECT_FALSE(Thumbnail(kProject, std::string("Folder")));
    EXPECT_FALSE(Thumbnail(kProject, Vyr::IconType(7)));
    EXPECT_FALSE(Thumbnail(kProject, Vyr::IconType(-1)));
}

}  // namespace
