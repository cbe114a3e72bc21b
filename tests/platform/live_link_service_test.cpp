/*
 * Drives the live link service through the tethra client calls and checks which answers come back,
 * on which thread and how often. A request takes a callback that the service normally calls from a
 * thread of its own; Answered turns this into a value the test thread can wait for. The usual path
 * is to create a server, connect it, open a project and ask that project for containers or
 * sources. The fixture's liveLink is the other end, where tests add projects, hold or release
 * answers and read request counts. To take the service down, a test drops liveLink and then calls
 * ResetLiveLinkService.
 */
#include "platform/tethra/live_link_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/oxucore/gate.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/live_link_fixture.h"

namespace {

using oxucore::utility::Guid;
using tethra::ConnectionStatus;
using tethra::LiveLinkService;
using Step = LiveLinkService::Step;

// The answer of one request, waited for on the test thread.
template <class T>
struct Answered {
    std::promise<std::pair<ConnectionStatus, std::shared_ptr<T>>> promise;
    std::atomic<int> calls{0};
    // Written before the promise is set, so it can be read without a lock once Get has returned.
    std::thread::id thread;

    auto Callback() {
        // Captures this, so the Answered object has to outlive the request it was passed to.
        return [this](ConnectionStatus status, std::shared_ptr<T> value) {
            thread = std::this_thread::get_id();
            // A promise can be set once; a second set_value would throw on the answering thread.
            // Later calls are therefore just counted, and tests compare calls with 1.
            if (calls++ == 0) promise.set_value({status, std::move(value)});
        };
    }
    // Works once per object, as get_future throws when called a second time.
    std::pair<ConnectionStatus, std::shared_ptr<T>> Get() { return promise.get_future().get(); }
};

class LiveLinkServiceTest : public vyrtest::LiveLinkTest {
  protected:
    // Creates with connection type 0 and connects with -1; CountsRequestsAndConnectionTypes relies
    // on these numbers and their order.
    std::shared_ptr<tethra::Server> Connect() {
        Answered<tethra::StravoServer> created;
        tethra::StravoServer::CreateTethraServer(created.Callback(), 0);
        auto server = created.Get().second;
        Answered<tethra::Server> connected;
        server->Connect(connected.Callback(), -1);
        return connected.Get().second;
    }
    std::shared_ptr<tethra::Project> Open(const std::shared_ptr<tethra::Server>& server,
                                          const UTF16String& path) {
        Answered<tethra::Project> opened;
        server->OpenProject(opened.Callback(), oxucore::filesupport::File(path));
        return opened.Get().second;
    }
};

TEST_F(LiveLinkServiceTest, AnswersEachRequestOnceOnALiveLinkThread) {
    Answered<tethra::StravoServer> created;
    tethra::StravoServer::CreateTethraServer(created.Callback(), 0);
    auto [status, server] = created.Get();
    EXPECT_EQ(status, tethra::kConnectionStatus_OK);
    ASSERT_TRUE(server);
    EXPECT_NE(created.thread, std::this_thread::get_id());
    liveLink.reset();
    tethra::ResetLiveLinkService();
    EXPECT_EQ(created.calls, 1);
}

TEST_F(LiveLinkServiceTest, ServesContainersAndSourcesOfTheOpenProject) {
    auto contents = liveLink->AddProject(u"/p/show.stvproj");
    // An empty Guid as parent puts the bin directly under the project, and the clip goes inside
    // the bin. The top container below therefore lists one item, not two.
    const Guid bin = contents->AddBin({}, u"Dailies");
    const Guid clip = contents->AddSource(bin, vyrtest::ClipInfo(u"A001"));
    auto project = Open(Connect(), u"/p/show.stvproj");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GetFile().FullPath(), u"/p/show.stvproj");

    Answered<tethra::Container> top;
    // An empty Guid asks for the project's top container, whose name is the file name without its
    // extension.
    project->GetContainer(top.Callback(), Guid());
    auto container = top.Get().second;
    ASSERT_TRUE(container);
    EXPECT_EQ(container->GetName(), u"show");
    ASSERT_EQ(container->GetContainedItems().size(), 1u);
    EXPECT_EQ(container->GetContainedItems()[0].guid, bin);
    EXPECT_EQ(container->GetContainedItems()[0].kind, tethra::kItemKind_Bin);

    Answered<tethra::Source> source;
    project->GetSource(source.Callback(), clip);
    auto found = source.Get().second;
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetSourceInfo().name, u"A001");
    EXPECT_EQ(found->GetParentProjectFile().FullPath(), u"/p/show.stvproj");
    EXPECT_EQ(found->GetFrameRate(), oxumediatypes::kFrameRate_VideoPAL);

    Answered<tethra::Source> missing;
    project->GetSource(missing.Callback(), Guid::CreateUnique());
    // An unknown source is no error: the status is OK and the pointer null, so a caller has to
    // test the pointer.
    EXPECT_EQ(missing.Get(),
              std::make_pair(tethra::kConnectionStatus_OK, std::shared_ptr<tethra::Source>()));
}

TEST_F(LiveLinkServiceTest, ProjectNotServedFailsToOpen) {
    auto [status, project] = [&] {
        Answered<tethra::Project> opened;
        // The server returned by Connect() is a temporary and is released at the end of this
        // statement; the answer must arrive all the same.
        Connect()->OpenProject(opened.Callback(), oxucore::filesupport::File(u"/p/none.stvproj"));
        return opened.Get();
    }();
    EXPECT_EQ(status, tethra::kConnectionStatus_Failed);
    EXPECT_FALSE(project);
}

TEST_F(LiveLinkServiceTest, HeldAnswersWaitForTheRelease) {
    liveLink->HoldAnswers();
    Answered<tethra::KineServer> created;
    // The request count below is read without a wait, so the service has to register the request
    // before this call returns.
    tethra::KineServer::CreateTethraServer(created.Callback(), 0);
    // The request has reached the service, and is not answered.
    EXPECT_EQ(liveLink->RequestCount(LiveLinkService::Step::kCreateServer), 1u);
    EXPECT_EQ(created.calls, 0);
    liveLink->ReleaseAnswers();
    EXPECT_TRUE(created.Get().second);
}

TEST_F(LiveLinkServiceTest, HoldingOneStepAnswersTheOthers) {
    liveLink->AddProject(u"/p/show.stvproj");
    liveLink->HoldAnswers(LiveLinkService::Step::kGetContainer);
    auto project = Open(Connect(), u"/p/show.stvproj");
    ASSERT_TRUE(project) << "the steps before the held one are answered";
    Answered<tethra::Container> top;
    project->GetContainer(top.Callback(), Guid());
    // A request queued after the held one is answered: the answering
    // threads have passed the held answer over.
    Answered<tethra::Source> later;
    project->GetSource(later.Callback(), Guid::CreateUnique());
    later.Get();
    EXPECT_EQ(top.calls, 0);
    liveLink->ReleaseAnswers();
    EXPECT_TRUE(top.Get().second);
}

TEST_F(LiveLinkServiceTest, ResetAnswersTheHeldRequests) {
    liveLink->HoldAnswers();
    Answered<tethra::KineServer> created;
    tethra::KineServer::CreateTethraServer(created.Callback(), 0);
    liveLink.reset();
    // Has to answer the held request before it returns, because the count is read straight
    // afterwards with no wait.
    tethra::ResetLiveLinkService();
    EXPECT_EQ(created.calls, 1);
}

TEST_F(LiveLinkServiceTest, RequestToAServiceThatIsGoneFailsOnTheAskingThread) {
    auto server = Connect();
    liveLink.reset();
    tethra::ResetLiveLinkService();
    Answered<tethra::Project> opened;
    // No link thread is left to answer, so the callback runs inside this call, with the status
    // Failed.
    server->OpenProject(opened.Callback(), oxucore::filesupport::File(u"/p/show.stvproj"));
    EXPECT_EQ(opened.calls, 1);
    EXPECT_EQ(opened.thread, std::this_thread::get_id());
    EXPECT_EQ(opened.Get().first, tethra::kConnectionStatus_Failed);
}

TEST_F(LiveLinkServiceTest, ProgressGoesToTheServersCurrentCallbackOnly) {
    liveLink->AddProject(u"/p/show.stvproj");
    liveLink->SetProgressReports({{"$$$/Key=Text", 0.5, {u"a"}}});
    auto first = Connect(), second = Connect();
    std::atomic<int> firstCalls{0}, secondCalls{0};
    first->SetProgressCallback(
        [&](const std::string&, double, const std::vector<UTF16String>&) { ++firstCalls; });
    second->SetProgressCallback(
        [&](const std::string&, double, const std::vector<UTF16String>&) { ++secondCalls; });
    Open(first, u"/p/show.stvproj");
    // An empty function takes the callback away, so opening through second reports to nobody;
    // firstCalls staying at 1 shows that the report doesn't go to the other server either.
    second->SetProgressCallback({});
    Open(second, u"/p/show.stvproj");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(LiveLinkServiceTest, CountsRequestsAndConnectionTypes) {
    Connect();
    EXPECT_EQ(liveLink->RequestCount(Step::kCreateServer), 1u);
    EXPECT_EQ(liveLink->RequestCount(Step::kConnect), 1u);
    EXPECT_EQ(liveLink->RequestCount(Step::kOpenProject), 0u);
    EXPECT_EQ(liveLink->ConnectionTypes(), (std::vector<int32_t>{0, -1}));
}

TEST_F(LiveLinkServiceTest, ConcurrencyManyRequestsAreEachAnsweredOnce) {
    auto contents = liveLink->AddProject(u"/p/show.stvproj");
    std::vector<Guid> clips;
    for (int i = 0; i < 200; ++i) clips.push_back(contents->AddSource({}, vyrtest::ClipInfo(u"c")));
    auto project = Open(Connect(), u"/p/show.stvproj");
    // Shared with the answers, which may still be returning when the test ends.
    struct Tally {
        std::atomic<int> answers{0};
        oxucore::threads::Gate all;
    };
    auto tally = std::make_shared<Tally>();
    for (const Guid& clip : clips)
        project->GetSource(
            [tally](ConnectionStatus, std::shared_ptr<tethra::Source> source) {
                // A null source isn't counted, so one failed lookup leaves the total at 199 and
                // the gate shut until PassThrough gives up.
                if (source && ++tally->answers == 200) tally->all.Open();
            },
            clip);
    EXPECT_TRUE(tally->all.PassThrough(10000));
    EXPECT_EQ(tally->answers, 200);
}

TEST_F(LiveLinkServiceTest, ItemsForTheMediaLibraryComeInTheOrderAsked) {
    auto contents = liveLink->AddProject(u"/p/show.knp", LiveLinkService::kKinetra);
    const Guid bin = contents->AddBin({}, u"Bin", tethra::kItemKind_SmartBin);
    const Guid clip = contents->AddSource(bin, vyrtest::ClipInfo(u"A"));
    std::vector<tethra::ItemInfo> found;
    // The unknown Guid and the empty one are skipped without an error: four asked, two found. The
    // empty Guid doesn't stand for the top container here, as it does in GetContainer.
    EXPECT_EQ(
        liveLink->GetProjectItems(u"/p/show.knp", {clip, Guid::CreateUnique(), bin, Guid()}, found),
        0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].guid, clip);
    EXPECT_EQ(found[0].kind, tethra::kItemKind_Source);
    EXPECT_EQ(found[1].kind, tethra::kItemKind_SmartBin);
    EXPECT_EQ(liveLink->GetProjectItems(u"/p/other.knp", {clip}, found), 1);
}

TEST_F(LiveLinkServiceTest, AddingToABinThatIsNoneThrows) {
    auto contents = liveLink->AddProject(u"/p/show.stvproj");
    // A parent that is neither empty nor a known bin is refused, not replaced by the top level.
    EXPECT_THROW(contents->AddSource(Guid::CreateUnique(), vyrtest::ClipInfo(u"A")),
                 std::invalid_argument);
}

}  // namespace
