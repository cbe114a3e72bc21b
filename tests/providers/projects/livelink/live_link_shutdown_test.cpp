// The live-link providers as the host reaches them, through requests on the
// registry's executors, with a peer that holds its answers: nothing waits
// past an abort or the library's shut-down.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"
#include "framework/result_codes.h"
#include "platform/oxucore/station.h"
#include "platform/oxucore/ui_queue.h"
#include "providers/projects/livelink/kine_project_import.h"
#include "providers/projects/livelink/live_link_rows.h"
#include "providers/projects/livelink/provider_stravo_project.h"
#include "tests/support/fake_project_model.h"
#include "tests/support/live_link_fixture.h"
#include "tests/support/message_recorder.h"

namespace {

using oxucore::utility::Guid;
using tethra::LiveLinkService;
using Step = tethra::LiveLinkService::Step;

// How long a wait may last before the test takes it for a hang.
constexpr auto kPrompt = std::chrono::seconds(10);

class LiveLinkShutdownTest : public vyrtest::LiveLinkTest {
  protected:
    // The recorder sits in an optional because its station can be registered only after the base
    // SetUp has run.
    void SetUp() override {
        LiveLinkTest::SetUp();
        project = liveLink->AddProject(u"/projects/show.stvproj");
        project->AddSource({}, vyrtest::ClipInfo(u"A001"));
        Vyr::ProviderHost::Initialize();
        recorder.emplace(oxucore::messaging::RegisterUniqueStation());
    }
    // Held answers are released first, so that a test that stopped early leaves no request stuck
    // while the host shuts down. The shut-down test has already called Shutdown by now, so a
    // second call has to be harmless. The recorder goes before the base is torn down.
    void TearDown() override {
        liveLink->ReleaseAnswers();
        Vyr::ProviderHost::Shutdown();
        recorder.reset();
        LiveLinkTest::TearDown();
    }

    // Returns null when no registered provider has this identification.
    static const Vyr::ProviderWrapper* Provider(std::string_view identification) {
        for (const Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders())
            if (wrapper->GetIdentification() == oxucore::string::UTF8to16(identification))
                return wrapper;
        return nullptr;
    }
    // Sends the listing through the host's wrapper, with replies going to the recorder's station.
    // EXPECT with an early return stands in for ASSERT, which googletest allows only in functions
    // returning void; callers check for null.
    oxucore::classref::InterfaceRef<Vyr::ProviderContentRequest> RequestListing() {
        const Vyr::ProviderWrapper* provider =
            Provider(Vyr::ProviderStravoProject::kIdentification);
        EXPECT_TRUE(provider);
        if (!provider) return nullptr;
        return provider->RequestContent(u"/projects/show.stvproj", {}, {}, recorder->Station(),
                                        nullptr);
    }

    std::shared_ptr<tethra::ProjectContents> project;
    std::optional<vyrtest::MessageRecorder> recorder;
};

// Regression: an aborted listing whose peer held its answers never replied.
TEST_F(LiveLinkShutdownTest, ConcurrencyAnAbortedRequestRepliesAbortedWithoutRows) {
    liveLink->HoldAnswers(Step::kGetContainer);
    const auto request = RequestListing();
    ASSERT_TRUE(request);
    // Without this wait the abort could come before the listing has reached the peer, and the case
    // of a pending answer would go untested.
    ASSERT_TRUE(vyrtest::AwaitLiveLinkRequest(*liveLink, Step::kGetContainer));
    request->Abort();
    ASSERT_TRUE(oxucore::messaging::DeliverUntil(
        [&] { return recorder->CountOf<Vyr::GetContentMessage>() > 0; }, 10000));
    const Vyr::GetContentMessage* reply = recorder->Last<Vyr::GetContentMessage>();
    EXPECT_EQ(reply->result, Vyr::kResultAborted);
    EXPECT_TRUE(reply->contents.empty());
}

// Regression: Shutdown waited for ever on a listing whose peer did not answer.
TEST_F(LiveLinkShutdownTest, ConcurrencyShutdownEndsAListingThatWaitsOnThePeer) {
    // Without a step, every answer is held, so the listing already stalls at its first request,
    // the creation of the server.
    liveLink->HoldAnswers();
    const auto request = RequestListing();
    ASSERT_TRUE(request);
    ASSERT_TRUE(vyrtest::AwaitLiveLinkRequest(*liveLink, Step::kCreateServer));
    // Runs on its own thread so that the wait below can put a limit on it.
    auto shutdown = std::async(std::launch::async, [] { Vyr::ProviderHost::Shutdown(); });
    ASSERT_EQ(shutdown.wait_for(kPrompt), std::future_status::ready);
    oxucore::messaging::DeliverAll();
    // A reply is not required here; if one arrived, it must not carry rows.
    for (const Vyr::GetContentMessage* reply : recorder->All<Vyr::GetContentMessage>())
        EXPECT_TRUE(reply->contents.empty());
}

// Regression: an import whose peer did not answer never returned.
TEST_F(LiveLinkShutdownTest, ConcurrencyAnImportWhosePeerDoesNotAnswerEndsAtShutdown) {
    const auto model = vyrtest::InstallFakeProjectModel();
    auto kine = liveLink->AddProject(u"/projects/spot.knp", LiveLinkService::kKinetra);
    const Guid clip = kine->AddSource({}, vyrtest::ClipInfo(u"a"));
    const UTF16String path = oxucore::string::UTF8to16(
        Vyr::LiveLinkUtils::ItemPath(Vyr::LiveLinkUtils::kAssetKind, u"/projects/spot.knp", clip));
    // Repeats the same import with the peer silent at a later step each time: creating the server,
    // opening the project, fetching the source.
    for (const Step held : {Step::kCreateServer, Step::kOpenProject, Step::kGetSource}) {
        liveLink->HoldAnswers(held);
        // Requests are counted over the whole test, so the earlier count is the baseline that
        // tells this round's request from those of previous rounds.
        const uint32_t asked = liveLink->RequestCount(held);
        // Declared before the future, because the import writes to it by reference. The future
        // from std::async waits for its task when destroyed, and it is destroyed first.
        std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>> out;
        auto import = std::async(std::launch::async,
                                 [&] { return Vyr::ImportKineProjectItems({path}, false, out); });
        ASSERT_TRUE(vyrtest::AwaitLiveLinkRequest(*liveLink, held, asked)) << size_t(held);
        // A timeout is the wanted outcome: it shows that the import really is blocked before the
        // host shuts down.
        EXPECT_EQ(import.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
        Vyr::ProviderHost::Shutdown();
        ASSERT_EQ(import.wait_for(kPrompt), std::future_status::ready) << size_t(held);
        EXPECT_EQ(import.get(), Vyr::kResultFailed) << size_t(held);
        EXPECT_TRUE(out.empty()) << size_t(held);
        liveLink->ReleaseAnswers();
        // The next round needs a running host again, and the peer must answer the steps before the
        // one it holds.
        Vyr::ProviderHost::Initialize();
    }
}

}  // namespace
