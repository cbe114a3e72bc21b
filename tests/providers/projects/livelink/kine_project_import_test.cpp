/*
 * Drives the Kinetra import against a fake live link and a fake project model, then compares the
 * resulting item tree as text. Each test builds item paths from the GUIDs of a small project made
 * in SetUp, runs the import into one shared result list and checks three things: the result code,
 * the tree, and how far the requests to the live link got. The fake importer names clips by GUID,
 * so the fixture records a readable name for each item it adds and swaps it in before comparing.
 * Items added directly through the project, and not through the fixture's helpers, have no such
 * name.
 */
#include "providers/projects/livelink/kine_project_import.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/result_codes.h"
#include "providers/projects/livelink/live_link_rows.h"
#include "providers/projects/livelink/provider_kine_project.h"
#include "tests/support/case_names.h"
#include "tests/support/fake_project_model.h"
#include "tests/support/live_link_fixture.h"

namespace {

using vyrtest::PrintTo;

using oxucore::classref::InterfaceRef;
using oxucore::utility::Guid;
using tethra::LiveLinkService;

constexpr char16_t kProject[] = u"/projects/spot.knp";

class KineProjectImportTest : public vyrtest::LiveLinkTest {
  protected:
    // Builds the tree the expectations are written against: Shots[a, Sub[b, c]] with d beside it.
    // The base SetUp has to run first, because liveLink is used right after it. Changing a name or
    // the order of these lines changes the expected texts of most tests below.
    void SetUp() override {
        LiveLinkTest::SetUp();
        model = vyrtest::InstallFakeProjectModel();
        project = liveLink->AddProject(kProject, LiveLinkService::kKinetra);
        shots = Bin({}, u"Shots");
        a = Source(shots, u"a");
        sub = Bin(shots, u"Sub");
        b = Source(sub, u"b");
        c = Source(sub, u"c");
        d = Source({}, u"d");
    }

    // Records the name under the id's UTF-8 text, the same form that Imported searches for. An
    // empty parent id is what SetUp passes for items outside any bin.
    Guid Bin(const Guid& parent, const UTF16String& name) {
        const Guid id = project->AddBin(parent, name);
        names[id.AsUTF8String()] = oxucore::string::UTF16to8(name);
        return id;
    }
    Guid Source(const Guid& parent, const UTF16String& name) {
        const Guid id = project->AddSource(parent, vyrtest::ClipInfo(name));
        names[id.AsUTF8String()] = oxucore::string::UTF16to8(name);
        return id;
    }

    static UTF16String PathOf(std::string_view kind, const Guid& id,
                              const UTF16String& projectPath = kProject) {
        return oxucore::string::UTF8to16(Vyr::LiveLinkUtils::ItemPath(kind, projectPath, id));
    }

    // Results land in the fixture's out, which is not emptied between calls. A test that imports
    // twice has to clear it itself.
    std::int32_t Import(const std::vector<UTF16String>& paths) {
        return Vyr::ImportKineProjectItems(paths, false, out);
    }

    // The imported items with every clip named after its source (the fake
    // importer names media by their settings, the source's GUID text).
    std::string Imported() const {
        std::string text = vyrtest::Describe(out);
        // The inner loop replaces every occurrence, since one source can come over more than once.
        // It ends only because no recorded name contains the GUID it stands for.
        for (const auto& [guid, name] : names)
            for (size_t at; (at = text.find(guid)) != std::string::npos;)
                text.replace(at, guid.size(), name);
        return text;
    }

    std::shared_ptr<vyrtest::FakeProjectModel> model;
    std::shared_ptr<tethra::ProjectContents> project;
    std::map<std::string, std::string> names;
    Guid shots, a, sub, b, c, d;
    std::vector<InterfaceRef<HK::IProjectItem>> out;
};

TEST_F(KineProjectImportTest, ABinComesWithItsSubtreeAndAClipBesideIt) {
    EXPECT_EQ(Import({PathOf("Bin", shots), PathOf("Asset", d)}), Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), "Shots[a, Sub[b, c]], d");
}

// d was added last but is chosen first, so the expected text can only follow the selection and not
// the project's order. Sub also arrives without its parent Shots, which was not chosen.
TEST_F(KineProjectImportTest, TheOrderOfThePathsIsKept) {
    EXPECT_EQ(Import({PathOf("Asset", d), PathOf("Bin", sub)}), Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), "d, Sub[b, c]");
}

TEST_F(KineProjectImportTest, TheImporterOpensTheProjectWithTheSourcesSettings) {
    ASSERT_EQ(Import({PathOf("Asset", d)}), Vyr::kResultSuccess);
    // Asserted, not merely expected, because the next lines index the first call.
    ASSERT_EQ(model->importerCalls.size(), 1u);
    EXPECT_EQ(model->importerCalls[0].filePath, kProject);
    EXPECT_EQ(model->importerCalls[0].settings, d.AsUTF8String());
    // The clip's time display follows the source's 25 frame/s.
    auto& clip = dynamic_cast<vyrtest::FakeClipItem&>(*out.at(0));
    EXPECT_EQ(clip.masterClip->timeDisplay, oxumediatypes::kTimeDisplay_25Timecode);
}

// The second path names another project, but its id is looked up in spot.knp, where it does not
// exist. It adds nothing, and the call still succeeds because d came over.
TEST_F(KineProjectImportTest, EveryIdIsLookedUpInTheFirstPathsProject) {
    auto other = liveLink->AddProject(u"/projects/other.knp", LiveLinkService::kKinetra);
    const Guid elsewhere = other->AddSource({}, vyrtest::ClipInfo(u"e"));
    EXPECT_EQ(Import({PathOf("Asset", d), PathOf("Asset", elsewhere, u"/projects/other.knp")}),
              Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), "d");
}

// Failure depends on the whole selection: one unusable path beside a good one still gives success,
// while an unusable path beside an unknown GUID leaves nothing and gives kResultFailed.
TEST_F(KineProjectImportTest, APathWithoutAGuidContributesNothing) {
    EXPECT_EQ(Import({u"TtSource://Asset@/projects/spot.knp/not-a-guid", PathOf("Asset", d)}),
              Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), "d");
    // Drops the clip of the first call, so that the final check speaks of the second call alone.
    out.clear();
    EXPECT_EQ(Import({u"TtSource://Asset@/projects/spot.knp/not-a-guid",
                      PathOf("Asset", Guid::CreateUnique())}),
              Vyr::kResultFailed)
        << "nothing came over and something failed";
    EXPECT_TRUE(out.empty());
}

// Lists 50 clips and expects them in the order they were added, although the answers arrive from
// other threads. The bin is chosen twice and must come over twice in full, so repeated paths are
// not merged.
TEST_F(KineProjectImportTest, ConcurrencyAnswersFromLiveLinkThreadsReachTheWaitingImport) {
    const Guid many = Bin({}, u"Many");
    std::string expected = "Many[";
    for (int i = 0; i < 50; ++i) {
        const std::string name = "s" + std::to_string(i);
        Source(many, oxucore::string::UTF8to16(name));
        expected += (i ? ", " : "") + name;
    }
    // The text in expected is still open at this point, "Many[s0, s1, ..., s49", and gets its
    // closing bracket in the comparison.
    EXPECT_EQ(Import({PathOf("Bin", many), PathOf("Bin", many)}), Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), expected + "], " + expected + "]");
}

// Puts Shots inside its own descendant Sub, which would make a plain recursion endless. The inner
// occurrence is left out altogether, not shown as an empty bin. The same bin chosen by two
// separate paths does appear twice, as the test above expects.
TEST_F(KineProjectImportTest, ABinHoldingItselfComesOverOnce) {
    project->AddItem(sub, {u"Shots again", shots, tethra::kItemKind_Bin});
    EXPECT_EQ(Import({PathOf("Bin", shots)}), Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), "Shots[a, Sub[b, c]]");
}

// One way for the connection to break: the step that goes wrong and the kind of answer the fake
// gives there.
struct UnreachableCase {
    const char* name;
    LiveLinkService::Step step;
    LiveLinkService::Answer answer;
};

class KineProjectImportUnreachable : public KineProjectImportTest,
                                     public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(KineProjectImportUnreachable, AppendsNothingAndReportsIt) {
    liveLink->SetAnswer(GetParam().step, GetParam().answer);
    // Starts as success so that an import that throws, and so never assigns a result, also fails
    // the next check.
    std::int32_t result = Vyr::kResultSuccess;
    EXPECT_NO_THROW(result = Import({PathOf("Bin", shots), PathOf("Asset", d)}));
    EXPECT_EQ(result, Vyr::kResultFailed);
    EXPECT_TRUE(out.empty());
    // No container may be requested, which shows that the import stopped before it began to walk
    // the chosen bin.
    EXPECT_EQ(liveLink->RequestCount(LiveLinkService::Step::kGetContainer), 0u);
}

// Covers an outright failure and an answer without a result, for the connection as well as for the
// project. ProjectFailsWithAProject delivers both an error and a project, and the error has to
// win.
INSTANTIATE_TEST_SUITE_P(
    LiveLink, KineProjectImportUnreachable,
    ::testing::Values(UnreachableCase{"NoServer", LiveLinkService::Step::kCreateServer,
                                      LiveLinkService::Answer::kFail},
                      UnreachableCase{"NoConnection", LiveLinkService::Step::kConnect,
                                      LiveLinkService::Answer::kFail},
                      UnreachableCase{"NoConnectedServer", LiveLinkService::Step::kConnect,
                                      LiveLinkService::Answer::kNothing},
                      UnreachableCase{"ProjectFails", LiveLinkService::Step::kOpenProject,
                                      LiveLinkService::Answer::kFail},
                      UnreachableCase{"ProjectFailsWithAProject",
                                      LiveLinkService::Step::kOpenProject,
                                      LiveLinkService::Answer::kFailWithResult},
                      UnreachableCase{"NoProject", LiveLinkService::Step::kOpenProject,
                                      LiveLinkService::Answer::kNothing}),
    [](const auto& info) { return std::string(info.param.name); });

// The project part lacks its leading slash. The count of zero server requests shows that the path
// is turned down before any connection is tried, and since nothing came over the result is a
// failure.
TEST_F(KineProjectImportTest, ARelativeProjectPathNeverReachesTheLiveLink) {
    EXPECT_EQ(Import({u"TtSource://Asset@projects/spot.knp/" + d.AsString()}), Vyr::kResultFailed);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(liveLink->RequestCount(LiveLinkService::Step::kCreateServer), 0u);
}

// An empty selection is a success, unlike a selection from which nothing could be imported. It
// must not cost a connection either.
TEST_F(KineProjectImportTest, NothingChosenIsNothingToDo) {
    EXPECT_EQ(Import({}), Vyr::kResultSuccess);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(liveLink->RequestCount(LiveLinkService::Step::kCreateServer), 0u);
}

TEST_F(KineProjectImportTest, TheProviderImportsThroughItsImportFace) {
    Vyr::ProviderKineProject provider;
    // Calling through the base reference takes the route of a caller that knows only the
    // interface.
    Vyr::ProjectItemProviderInterface& face = provider;
    EXPECT_EQ(face.GetProjectItems({PathOf("Bin", sub)}, true, out), Vyr::kResultSuccess);
    EXPECT_EQ(Imported(), "Sub[b, c]");
}

}  // namespace
