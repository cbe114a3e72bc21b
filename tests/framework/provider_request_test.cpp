/*
 * Follows requests from creation to the message that reports their result: content, thumbnails,
 * provider lists, default content and the possible-content question. In the RequestTest fixture a
 * request is queued when it is made and does its work in RunRequests, so a test can abort it
 * before, during or after the run and then read the recorded message. Tables set each request's
 * result code against what it carries, as the kinds differ in how they report an abort. The last
 * tests use the real worker pool to let reuse and aborts race with the worker.
 */
#include "framework/provider_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include <boost/make_shared.hpp>

#include "framework/provider_constants.h"
#include "framework/provider_content_request.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_thumbnail_request.h"
#include "framework/registry_requests.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/ui_queue.h"
#include "platform/quormedia/video_frame.h"
#include "platform/tethra/platform_utils.h"
#include "tests/support/message_recorder.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::classref::InterfaceID;
using oxucore::classref::InterfaceRef;
using Vyr::kResultAborted;
using Vyr::kResultFailed;
using Vyr::kResultSuccess;
using Vyr::ProviderContentRequest;
using Vyr::ProviderHost;
using vyrtest::MessageRecorder;

const oxucore::utility::ImmutableString kStation("Test.requester");

// The smallest entry a provider lists. The texts go in as narrow strings, while the messages carry
// them as UTF-16, so the conversion is covered on the way.
Vyr::Provider::Value_t Item(const std::string& name, const std::string& path) {
    Vyr::Provider::Value_t item;
    item["Name"] = name;
    item["Path"] = path;
    return item;
}

// One provider that scores 100 and lists a single file, plus a recorder on the station the replies
// go to. The host is not started here, so a test can still add providers ahead of the standard set
// or leave the executors out.
class RequestTest : public vyrtest::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // After the platform reset, which forgets every listener.
        recorder.emplace(kStation);
        provider = AddProvider("com.vornic.Stravo.Fake", 100);
        provider.provider->content = {{"a.mov", Item("a.mov", "/media/a.mov")}};
    }

    // Passes null as the request to reuse, so each call makes a new request and queues it if the
    // host is running.
    InterfaceRef<ProviderContentRequest> RequestContent() {
        return provider.wrapper->RequestContent(u"/media", any_value_t(), {u"Name"}, kStation,
                                                nullptr);
    }

    // Takes the size unchecked, so that a test can hand over a zero or oversized side and see the
    // request refuse it.
    boost::shared_ptr<Vyr::ProviderThumbnailRequestData> ThumbnailData(uint32_t width,
                                                                       uint32_t height) {
        auto data = boost::make_shared<Vyr::ProviderThumbnailRequestData>();
        data->containerPath = u"/media";
        data->itemKey = u"a.mov";
        data->width = width;
        data->height = height;
        return data;
    }

    void DrawThumbnails() {
        provider.provider->makeThumbnail = [](unsigned width, unsigned height) {
            // The rectangle takes its height before its width. Swapped, a 16 by 8 request would
            // give an 8 by 16 frame, which the size checks of the thumbnail table would catch.
            return kpixNew(KpixRect{0, 0, int16_t(height), int16_t(width)});
        };
    }

    // The host owns the provider and its wrapper; once a started host has been shut down, these
    // pointers must not be followed.
    Registered provider{};
    // Optional because it has to be made after the base SetUp, later than the fixture's own
    // construction.
    std::optional<MessageRecorder> recorder;
};

TEST(RequestAbortTest, NoRequestIsNeverAborted) {
    // Code that was given no request may poll in the same way as code that has one; null simply
    // means nobody can abort.
    EXPECT_FALSE(Vyr::IsRequestAborted(nullptr));
}

// Asking does not use the flag up and a second Abort does not take it back, so each is done twice.
TEST_F(RequestTest, AbortIsStickyAndOnlyAfterAbort) {
    auto request = RequestContent();
    EXPECT_FALSE(request->GetAbort());
    EXPECT_FALSE(request->GetAbort());
    request->Abort();
    request->Abort();
    EXPECT_TRUE(request->GetAbort());
    EXPECT_TRUE(request->GetAbort());
    EXPECT_TRUE(Vyr::IsRequestAborted(request.Get()));
}

// A content request answers to its own id, the high-priority one and the common base. A thumbnail
// request knows only the base, which is how the two kinds can be told apart through this call.
TEST_F(RequestTest, QueryInterfaceOffersTheClassAndItsBases) {
    Start();
    auto content = RequestContent();
    auto thumbnail = provider.wrapper->RequestThumbnail(ThumbnailData(8, 8), kStation);
    struct Case {
        Vyr::ProviderRequest* request;
        InterfaceID id;
        int32_t answer;
    };
    for (const Case& c : {
             Case{content.Get(), ProviderContentRequest::kInterfaceID, kResultSuccess},
             Case{content.Get(), Vyr::HighPriorityProviderRequest::kInterfaceID, kResultSuccess},
             Case{content.Get(), Vyr::ProviderRequest::kInterfaceID, kResultSuccess},
             Case{thumbnail.Get(), Vyr::ProviderRequest::kInterfaceID, kResultSuccess},
             Case{thumbnail.Get(), Vyr::HighPriorityProviderRequest::kInterfaceID,
                  Vyr::kResultNoInterface},
             Case{thumbnail.Get(), ProviderContentRequest::kInterfaceID, Vyr::kResultNoInterface},
         }) {
        // Starts as a non-null junk value, so a refused query passes only if it really writes null
        // to the output.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.request->QueryInterface(c.id, &out), c.answer);
        // Each accepted id yields the same address, so a caller gets one object whichever base it
        // asked for.
        EXPECT_EQ(out, c.answer == kResultSuccess ? static_cast<void*>(c.request) : nullptr);
    }
    RunRequests();
}

TEST_F(RequestTest, InterfaceIdsAreTheStoredBytes) {
    EXPECT_EQ(Vyr::ProviderRequest::kInterfaceID.bytes[0], 0x46);
    EXPECT_EQ(Vyr::ProviderRequest::kInterfaceID.bytes[15], 0xcb);
    EXPECT_EQ(Vyr::HighPriorityProviderRequest::kInterfaceID.bytes[0], 0xa3);
    EXPECT_EQ(ProviderContentRequest::kInterfaceID.bytes[15], 0xd7);
}

TEST_F(RequestTest, ContentIsListedAndPostedOnce) {
    Start();
    auto request = RequestContent();
    // Nothing may be posted by making the request; the message comes out of the run below.
    EXPECT_EQ(recorder->Count(), 0u);
    RunRequests();
    ASSERT_EQ(recorder->CountOf<Vyr::GetContentMessage>(), 1u);
    const auto* message = recorder->Last<Vyr::GetContentMessage>();
    EXPECT_EQ(message->result, kResultSuccess);
    EXPECT_EQ(message->path, u"/media");
    EXPECT_EQ(message->fields, std::set<UTF16String>{u"Name"});
    EXPECT_EQ(message->provider, provider.wrapper);
    EXPECT_EQ(message->request.Get(), request.Get());
    ASSERT_EQ(message->contents.count(u"a.mov"), 1u);
    EXPECT_EQ(message->contents.at(u"a.mov").at(u"Name").get<UTF16String>(), u"a.mov");
    // Once its run is over the request no longer counts as running, which is the state in which it
    // can be offered for reuse.
    EXPECT_FALSE(request->IsRunning());
}

// An abort before the run means the provider is not asked. One during the listing lets the
// provider finish but throws its entries away. One after the run changes nothing, as the result
// has already gone out. In each case exactly one message arrives.
TEST_F(RequestTest, ContentAbortTable) {
    enum When { kBefore, kDuring, kAfter };
    for (When when : {kBefore, kDuring, kAfter}) {
        SCOPED_TRACE(when);
        recorder->Clear();
        // The host stays up for all three rounds, so it is started in the first one only.
        if (!ProviderHost::GetProviderExecutor()) Start();
        provider.provider->onGetContent = [when](Vyr::ProviderRequest* request) {
            if (when == kDuring) request->Abort();
        };
        // The call log grows over the rounds, so the check compares it with its length at the
        // start of this round.
        const size_t callsBefore = provider.provider->Calls().size();
        auto request = RequestContent();
        if (when == kBefore) request->Abort();
        RunRequests();
        if (when == kAfter) request->Abort();
        const auto* message = recorder->Last<Vyr::GetContentMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(recorder->Count(), 1u);
        EXPECT_EQ(message->result, when == kAfter ? kResultSuccess : kResultAborted);
        EXPECT_EQ(message->contents.empty(), when != kAfter);
        EXPECT_EQ(provider.provider->Calls().size() > callsBefore, when != kBefore)
            << "the provider is not asked once the abort is known";
    }
}

// An exception from the provider ends in the worker. The requester still gets its one message,
// with a failed result and no contents, and is not left waiting.
TEST_F(RequestTest, ProviderExceptionBecomesAFailedResult) {
    Start();
    provider.provider->onGetContent = [](Vyr::ProviderRequest*) {
        throw std::runtime_error("disk gone");
    };
    RequestContent();
    RunRequests();
    const auto* message = recorder->Last<Vyr::GetContentMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->result, kResultFailed);
    EXPECT_TRUE(message->contents.empty());
}

TEST_F(RequestTest, ReuseKeepsTheObjectAndItsAbort) {
    Start();
    auto first = RequestContent();
    RunRequests();
    // Aborted after its run, so the first result stands. Reuse takes over the new path but does
    // not clear the abort, hence /other is answered as aborted. A requester that wants a real
    // answer has to pass null instead of an aborted request.
    first->Abort();
    auto again = provider.wrapper->RequestContent(u"/other", any_value_t(), {}, kStation, first);
    EXPECT_EQ(again.Get(), first.Get());
    RunRequests();
    const auto* message = recorder->Last<Vyr::GetContentMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->path, u"/other");
    EXPECT_EQ(message->result, kResultAborted);
}

TEST_F(RequestTest, RunningRequestOfferedForReuseIsLeftAlone) {
    Start();
    // Counts as running from the moment it is queued, although no work has been done before
    // RunRequests.
    auto running = RequestContent();
    // Reuse would overwrite the path of a run still to come. A second request is made instead, so
    // /media and /other each get their own message.
    auto fresh = provider.wrapper->RequestContent(u"/other", any_value_t(), {}, kStation, running);
    EXPECT_NE(fresh.Get(), running.Get());
    EXPECT_EQ(running->GetPath(), u"/media");
    RunRequests();
    EXPECT_EQ(recorder->CountOf<Vyr::GetContentMessage>(), 2u);
}

// Without executors the request object is still returned, but it is not queued, and Start reports
// false. A requester that waits for a message would wait for nothing here.
TEST_F(RequestTest, WithoutExecutorsRequestsNeverRunNorPost) {
    auto content = RequestContent();
    auto thumbnail = provider.wrapper->RequestThumbnail(ThumbnailData(8, 8), kStation);
    EXPECT_TRUE(content);
    EXPECT_TRUE(thumbnail);
    EXPECT_FALSE(content->Start());
    RunRequests();
    EXPECT_EQ(recorder->Count(), 0u);
    // Starting and stopping the host shows that the missing executor counts at the time of the
    // call: the request still exists, but Start is refused again after Shutdown.
    Start();
    ProviderHost::Shutdown();
    EXPECT_FALSE(content->Start());
}

TEST_F(RequestTest, MessageKeepsTheRequestAlive) {
    Start();
    RequestContent();  // the creator drops its reference at once
    RunRequests();
    const auto* message = recorder->Last<Vyr::GetContentMessage>();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->request);
    // The request can still be read through the message, since the message holds a counted
    // reference and is now its only known user here.
    EXPECT_EQ(message->request->GetPath(), u"/media");
}

// Drawing nothing, a zero side and an oversized side are all failures. An abort during the drawing
// reports aborted but still delivers the finished frame, unlike a content request, which drops its
// entries. So a receiver must not take an aborted result to mean that there is no frame.
TEST_F(RequestTest, ThumbnailTable) {
    struct Case {
        const char* name;
        uint32_t width, height;
        bool draws;
        bool abortWhileDrawing;
        bool abortBefore;
        int32_t result;
        bool frame;
    };
    // One past the limit, the smallest width that has to be refused.
    const uint32_t tooBig = Vyr::ProviderThumbnailRequest::kMaxThumbnailSide + 1;
    for (const Case& c : {
             Case{"drawn", 16, 8, true, false, false, kResultSuccess, true},
             Case{"provider draws nothing", 16, 8, false, false, false, kResultFailed, false},
             Case{"zero size", 0, 8, true, false, false, kResultFailed, false},
             Case{"oversized", tooBig, 8, true, false, false, kResultFailed, false},
             Case{"aborted while drawing keeps the frame", 16, 8, true, true, false, kResultAborted,
                  true},
             Case{"aborted before", 16, 8, true, false, true, kResultAborted, false},
         }) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        if (!ProviderHost::GetProviderExecutor()) Start();
        provider.provider->makeThumbnail = nullptr;
        if (c.draws) DrawThumbnails();
        const size_t callsBefore = provider.provider->Calls().size();
        auto request =
            provider.wrapper->RequestThumbnail(ThumbnailData(c.width, c.height), kStation);
        if (c.abortBefore) request->Abort();
        if (c.abortWhileDrawing) {
            // The drawing function is copied before it is replaced. Calling the member from inside
            // the new lambda would make it call itself without end.
            auto draw = provider.provider->makeThumbnail;
            // The lambda holds a reference to this round's request, which is released when the
            // next round clears makeThumbnail.
            provider.provider->makeThumbnail = [draw, request](unsigned w, unsigned h) {
                request->Abort();
                return draw(w, h);
            };
        }
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetThumbnailMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, c.result);
        EXPECT_EQ(bool(message->frame), c.frame);
        if (c.frame) {
            EXPECT_EQ(message->frame->GetWidth(), int32_t(c.width));
            EXPECT_EQ(message->frame->GetHeight(), int32_t(c.height));
        }
        EXPECT_EQ(message->data->itemKey, u"a.mov");
        const bool asked = provider.provider->Calls().size() > callsBefore;
        // The provider is asked only for a request that is not yet aborted and whose width lies
        // between 1 and the limit. For a width of 0 or tooBig the request fails without reaching
        // it.
        EXPECT_EQ(asked, !c.abortBefore && c.width && c.width < tooBig);
    }
}

// Badges come from the item on disk and not from the drawing, so the same one is expected whether
// the provider draws, returns nothing or throws. Only the result and the frame follow the drawing.
TEST_F(RequestTest, BadgesOfTheItemComeWhateverTheDrawingGives) {
    // A template that needs the compositing application, which is missing.
    vyrtest::TempDir dir;
    ASSERT_TRUE(oxucapsule::WriteCapsuleZip(
        dir / "T.zandr",
        R"({"capsuleName": {"en_US": "T"}, "authorApp": "kinetra", "canUseKineLib": false})", {}));
    // States that the application is not installed, so the outcome does not depend on the machine
    // that runs the test.
    oxucore::debug::DebugDatabase::SetEntry(tethra::platformutils::kLatestKinetraInstalledKey,
                                            "false");
    Start();
    enum Drawing { kDraws, kDrawsNothing, kThrows };
    struct Case {
        const char* name;
        Drawing drawing;
        int32_t result;
    };
    for (const Case& c : {Case{"drawn", kDraws, kResultSuccess},
                          Case{"nothing drawn", kDrawsNothing, kResultFailed},
                          Case{"RegressionProviderThrowsWhileDrawing", kThrows, kResultFailed}}) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        provider.provider->makeThumbnail = nullptr;
        if (c.drawing == kDraws) DrawThumbnails();
        if (c.drawing == kThrows)
            provider.provider->makeThumbnail = [](unsigned, unsigned) -> Kpix** {
                throw std::runtime_error("decoder failed");
            };
        auto data = ThumbnailData(16, 8);
        // Points the request at the real folder with the template in it; the /media path of the
        // other tests would offer no file to read a badge from.
        data->containerPath = oxucore::string::UTF8to16(dir.path());
        data->itemKey = u"T.zandr";
        provider.wrapper->RequestThumbnail(data, kStation);
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetThumbnailMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, c.result);
        EXPECT_EQ(bool(message->frame), c.drawing == kDraws);
        EXPECT_EQ(message->badges, std::vector<UTF8String>{"NeedingKine_17x15"});
    }
}

// The names are the mangled type names of the Itanium C++ ABI: N3Vyr17GetContentMessageE is the
// 3-letter namespace Vyr and the 17-letter class GetContentMessage. Renaming or moving a message
// class therefore changes its id, and this table shows it.
TEST_F(RequestTest, MessageIdsAreTheHashesOfTheTypeNames) {
    using oxucore::messaging::HashMessageTypeNameToMessageID;
    struct Case {
        oxucore::messaging::MessageID id;
        const char* name;
    };
    for (const Case& c : {
             Case{Vyr::GetContentMessage::ID(), "N3Vyr17GetContentMessageE"},
             Case{Vyr::GetThumbnailMessage::ID(), "N3Vyr19GetThumbnailMessageE"},
             Case{Vyr::GetProviderListMessage::ID(), "N3Vyr22GetProviderListMessageE"},
             Case{Vyr::HasPossibleDirectoryContentMessage::ID(),
                  "N3Vyr34HasPossibleDirectoryContentMessageE"},
             Case{Vyr::GetDefaultContentMessage::ID(), "N3Vyr24GetDefaultContentMessageE"},
             Case{Vyr::FavoritesChanged::ID(), "N3Vyr16FavoritesChangedE"},
             Case{Vyr::RequestForceUpdateMessage::ID(), "N3Vyr25RequestForceUpdateMessageE"},
         })
        EXPECT_EQ(c.id, HashMessageTypeNameToMessageID(c.name)) << c.name;
    EXPECT_NE(Vyr::GetContentMessage::ID(), Vyr::GetDefaultContentMessage::ID());
}

// A frame that counts its references, so that a message copy is seen to
// take one and give it back.
class CountedFrame : public QM::IVideoFrame {
  public:
    void AddRef() override { ++references; }
    // Counts down without deleting at zero, so the frame can be a local variable of the test.
    void Release() override { --references; }
    int32_t QueryInterface(const InterfaceID&, void** out) override {
        *out = nullptr;
        return Vyr::kResultNoInterface;
    }
    int32_t GetWidth() const override { return 1; }
    int32_t GetHeight() const override { return 1; }
    int32_t GetRowBytes() const override { return 4; }
    const uint8_t* GetPixels() const override { return pixel; }
    uint8_t* GetMutablePixels() override { return pixel; }

    int references = 0;
    uint8_t pixel[4] = {};
};

TEST_F(RequestTest, ThumbnailMessageCopiesShareTheFrame) {
    CountedFrame counted;
    QM::VideoFrameRef frame(&counted);
    Vyr::GetThumbnailMessage message(frame, ThumbnailData(4, 4), {"badge"}, kResultSuccess);
    // The count is read here and not assumed, as the frame reference and the message both hold
    // some. What matters is the difference: one more while the copy lives, and the same as before
    // once it is gone.
    const int held = counted.references;
    {
        Vyr::GetThumbnailMessage copy(message);
        EXPECT_EQ(copy.frame.Get(), frame.Get());
        EXPECT_EQ(copy.badges, std::vector<UTF8String>{"badge"});
        EXPECT_EQ(counted.references, held + 1);
    }
    EXPECT_EQ(counted.references, held);
    Vyr::GetThumbnailMessage empty(nullptr, nullptr, {}, kResultFailed);
    // Copying a message without a frame must not try to add a reference through null.
    EXPECT_FALSE(Vyr::GetThumbnailMessage(empty).frame);
}

// Registry requests -----------------------------------------------------

TEST_F(RequestTest, ProviderListTable) {
    AddProvider("com.vornic.Stravo.Second", 40);
    Start();
    // Two scripted providers claim fake:x, with 100 and 40, so the one with 100 leads the list. An
    // empty path is a failure. An aborted request says aborted and lists nobody.
    struct Case {
        const char16_t* path;
        bool abort;
        int32_t result;
        size_t providers;
    };
    for (const Case& c :
         {Case{u"fake:x", false, kResultSuccess, 2}, Case{u"", false, kResultFailed, 0},
          Case{u"fake:x", true, kResultAborted, 0}}) {
        recorder->Clear();
        auto request = ProviderHost::RequestProviderList(c.path, any_value_t(), kStation);
        if (c.abort) request->Abort();
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetProviderListMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, c.result);
        EXPECT_EQ(message->providers.size(), c.providers);
        if (c.providers) {
            EXPECT_EQ(message->providers.front(), provider.wrapper);
        }
    }
}

TEST_F(RequestTest, ProviderListAbortedDuringTheWalkDropsTheClaimsFound) {
    auto second = AddProvider("com.vornic.Stravo.Second", 40);
    Start();
    auto request = ProviderHost::RequestProviderList(u"fake:x", any_value_t(), kStation);
    // The first provider has already claimed the path when the second is scored and aborts the
    // request. That claim must be dropped, since a partial list could pass for a complete one. The
    // callback can be set after the request is made because nothing runs before RunRequests.
    second.provider->onScore = [&] { request->Abort(); };
    RunRequests();
    const auto* message = recorder->Last<Vyr::GetProviderListMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->result, kResultAborted);
    EXPECT_TRUE(message->providers.empty());
}

TEST_F(RequestTest, DefaultContentKeepsOpenableEntriesOnly) {
    auto opener = AddProvider("com.vornic.Stravo.Opener");
    // Each entry meets one reason to stay or go. a.mov is claimed by the opener and stays;
    // denied.mov is claimed too, but its path is denied; nobody.mov has no claimant. The opener's
    // 0 for project.prproj leaves it to the project provider alone, so this entry depends on the
    // exclude flag.
    opener.provider->scores = {
        {"/media/a.mov", 30}, {"/media/denied.mov", 30}, {"/media/project.prproj", 0}};
    auto project = AddProvider("com.vornic.Stravo.Project");
    project.provider->projectBased = true;
    project.provider->scores = {{"/media/project.prproj", 100}};
    // The listing provider claims the folder and nothing else. With its usual score of 100 it
    // would claim its own entries, and none would lack a claimant.
    provider.provider->score = 0;
    provider.provider->scores = {{"fake:media", 100}};
    provider.provider->deniedPaths = {"/media/denied.mov"};
    // Three entries without a usable path: the field is missing, is an empty string, or holds the
    // number 5. They are left out and do not fail the request.
    Vyr::Provider::Value_t noPath;
    noPath["Name"] = std::string("nopath");
    Vyr::Provider::Value_t emptyPath = Item("empty", "");
    Vyr::Provider::Value_t numberPath;
    numberPath["Path"] = 5;
    provider.provider->content = {
        {"a.mov", Item("a.mov", "/media/a.mov")},
        {"denied.mov", Item("denied.mov", "/media/denied.mov")},
        {"nobody.mov", Item("nobody.mov", "/media/nobody.mov")},
        {"project.prproj", Item("project.prproj", "/media/project.prproj")},
        {"nopath", noPath},
        {"empty", emptyPath},
        {"number", numberPath},
    };
    Start();
    for (bool exclude : {false, true}) {
        recorder->Clear();
        ProviderHost::RequestDefaultProviderContent(
            boost::make_shared<Vyr::DefaultContentRequestData>(
                u"fake:media", any_value_t(), ProviderHost::sBestProvider, exclude),
            kStation);
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetDefaultContentMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, kResultSuccess);
        EXPECT_EQ(message->provider, provider.wrapper);
        // The request names no fields itself; the name and the path are what it asks the provider
        // for.
        EXPECT_EQ(message->fields, (std::set<UTF16String>{u"Name", u"Path"}));
        std::set<UTF16String> keys;
        for (const auto& [key, entry] : message->contents) keys.insert(key);
        std::set<UTF16String> expected{u"a.mov"};
        // The project file counts as openable only while project-based providers are allowed, so
        // the expected keys shrink from two to one.
        if (!exclude) expected.insert(u"project.prproj");
        EXPECT_EQ(keys, expected) << "exclude " << exclude;
    }
}

TEST_F(RequestTest, DefaultContentAbortedWhileEntriesAreScoredStopsAndIsEmpty) {
    auto opener = AddProvider("com.vornic.Stravo.Opener");
    provider.provider->score = 0;
    provider.provider->scores = {{"fake:media", 100}};
    provider.provider->content = {{"a.mov", Item("a.mov", "/media/a.mov")},
                                  {"b.mov", Item("b.mov", "/media/b.mov")}};
    Start();
    auto request = ProviderHost::RequestDefaultProviderContent(
        boost::make_shared<Vyr::DefaultContentRequestData>(u"fake:media", any_value_t(),
                                                           ProviderHost::sBestProvider, false),
        kStation);
    int scored = 0;
    opener.provider->onScore = [&] {
        ++scored;
        request->Abort();
    };
    RunRequests();
    const auto* message = recorder->Last<Vyr::GetDefaultContentMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->result, kResultAborted);
    EXPECT_TRUE(message->contents.empty());
    EXPECT_EQ(scored, 1) << "the filter stops at the first entry after the abort";
}

// The identification is a wish, not a condition. The named provider is chosen with a score of 30
// over one with 100, while a name that no claimant carries falls back to the best score.
TEST_F(RequestTest, DefaultContentChoosesTheNamedClaimant) {
    auto named = AddProvider("com.vornic.Stravo.Named", 30);
    named.provider->content = {{"b", Item("b", "/media/b")}};
    named.provider->scores = {{"fake:media", 30}, {"/media/b", 30}};
    Start();
    struct Case {
        UTF16String identification;
        Vyr::ProviderWrapper* chosen;
    };
    for (const Case& c : {Case{ProviderHost::sBestProvider, provider.wrapper},
                          Case{u"com.vornic.Stravo.Named", named.wrapper},
                          Case{u"com.vornic.Stravo.Nobody", provider.wrapper}}) {
        recorder->Clear();
        ProviderHost::RequestDefaultProviderContent(
            boost::make_shared<Vyr::DefaultContentRequestData>(u"fake:media", any_value_t(),
                                                               c.identification, false),
            kStation);
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetDefaultContentMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->provider, c.chosen);
    }
}

TEST_F(RequestTest, DefaultContentWithoutClaimantOrAborted) {
    provider.provider->score = 0;
    Start();
    for (bool abort : {false, true}) {
        recorder->Clear();
        // In the abort round the provider does claim the path, so the missing contents are due to
        // the abort and not to a lack of claimants. In both rounds the message names no provider
        // and no fields, so a receiver has to check for null.
        provider.provider->score = abort ? 100 : 0;
        auto request = ProviderHost::RequestDefaultProviderContent(
            boost::make_shared<Vyr::DefaultContentRequestData>(u"fake:media", any_value_t(),
                                                               ProviderHost::sBestProvider, false),
            kStation);
        if (abort) request->Abort();
        RunRequests();
        const auto* message = recorder->Last<Vyr::GetDefaultContentMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, abort ? kResultAborted : kResultFailed);
        EXPECT_TRUE(message->contents.empty());
        EXPECT_TRUE(message->fields.empty());
        EXPECT_EQ(message->provider, nullptr);
    }
}

// An abort is reported here as success with the answer false, where the other requests say
// aborted. Failure is kept for a path that nobody claims. With a claimant, the result is success
// and the answer carries what the provider said.
TEST_F(RequestTest, PossibleContentTable) {
    Start();
    enum Abort { kNoAbort, kBefore, kWhileScoring };
    struct Case {
        const char* name;
        int score;
        bool possible;
        Abort abort;
        int32_t result;
        bool answer;
    };
    for (const Case& c :
         {Case{"claimed", 100, true, kNoAbort, kResultSuccess, true},
          Case{"claimed, nothing there", 100, false, kNoAbort, kResultSuccess, false},
          Case{"nobody claims", 0, true, kNoAbort, kResultFailed, false},
          Case{"aborted before", 100, true, kBefore, kResultSuccess, false},
          // The walk goes on to the standard providers after this one and
          // meets the abort there.
          Case{"RegressionAbortedDuringTheWalkIsNoFailure", 0, true, kWhileScoring, kResultSuccess,
               false}}) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        provider.provider->score = c.score;
        provider.provider->possibleContent = c.possible;
        auto data = boost::make_shared<Vyr::HasPossibleDirectoryContentRequestData>();
        data->path = u"fake:media";
        auto request = ProviderHost::RequestHasPossibleDirectoryContent(data, kStation);
        // Removes the callback of an earlier row, which would otherwise abort that row's request
        // again and keep it alive.
        provider.provider->onScore = nullptr;
        // The score of 0 in this row means that the walk finds no claimant before it stops.
        // Without a look at the abort, that would be taken for a failure.
        if (c.abort == kWhileScoring) provider.provider->onScore = [request] { request->Abort(); };
        if (c.abort == kBefore) request->Abort();
        RunRequests();
        const auto* message = recorder->Last<Vyr::HasPossibleDirectoryContentMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->result, c.result);
        EXPECT_EQ(message->answer, c.answer);
        EXPECT_EQ(message->path, u"fake:media");
        // The very object the caller passed comes back, so a requester can match the reply to its
        // question by pointer.
        EXPECT_EQ(message->data, data);
    }
}

// Abort from many threads while the provider polls: the state is one atomic,
// and the answer, once true, stays true.
TEST(RequestAbortConcurrencyTest, AbortFromManyThreadsWhileProviderPolls) {
    // There is no fixture and no running host in this test; the request is made directly and is
    // never started, so only its abort flag is at work.
    vyrtest::ResetPlatform();
    auto request = ProviderContentRequest::Create();
    std::atomic<bool> seen{false};
    std::thread poller([&] {
        // Polls hard for a limited number of rounds to meet the aborts as they happen, then waits
        // politely. The second loop ends because an abort, once made, stays.
        for (int i = 0; i < 200000 && !seen; ++i)
            if (Vyr::IsRequestAborted(request.Get())) seen = true;
        while (!Vyr::IsRequestAborted(request.Get())) std::this_thread::yield();
        seen = true;
    });
    std::vector<std::thread> aborters;
    for (int i = 0; i < 4; ++i) aborters.emplace_back([&] { request->Abort(); });
    // The aborting threads are joined first. After that the flag is certain to be set, so the
    // poller is bound to finish and its join cannot hang.
    for (auto& t : aborters) t.join();
    poller.join();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(request->GetAbort());
}

// Requests on the real worker pool, with scripted providers registered ahead
// of the standard set.
class RequestConcurrencyTest : public vyrtest::PlatformTest {
  protected:
    void TearDown() override {
        // The host goes down before the platform beneath it, as its requests still use the workers
        // and stations.
        ProviderHost::Shutdown();
        PlatformTest::TearDown();
    }
    // Must be called before Initialize to put the provider ahead of the standard set. The host
    // takes ownership; the pointer returned and the one kept in wrappers_ are for use until
    // Shutdown.
    vyrtest::ScriptedProvider* Register(const std::string& identification, int score) {
        auto* fake = new vyrtest::ScriptedProvider(identification);
        fake->score = score;
        auto wrapper = std::make_unique<Vyr::ProviderWrapper>(fake);
        wrappers_.push_back(wrapper.get());
        ProviderHost::RegisterProvider(std::move(wrapper));
        return fake;
    }
    std::vector<Vyr::ProviderWrapper*> wrappers_;
};

// A request offered for reuse the moment its run ends: the worker is still
// posting that run's result while the requester sets a new station and new
// parameters. Each result must reach the station of its own run.
TEST_F(RequestConcurrencyTest, RegressionResultOfAReusedRequestGoesToItsOwnStation) {
    Register("com.vornic.Stravo.Fake", 100);
    ProviderHost::Initialize();
    const oxucore::utility::ImmutableString stations[] = {"Test.reuseEven", "Test.reuseOdd"};
    const UTF16String paths[] = {u"/even", u"/odd"};
    MessageRecorder even(stations[0]);
    MessageRecorder odd(stations[1]);
    constexpr int kRuns = 400;
    InterfaceRef<ProviderContentRequest> request;
    for (int run = 0; run < kRuns; ++run) {
        // Even runs ask for /even and odd ones for /odd, each with its own station, so a result
        // that picks up the next run's settings lands in the wrong place. The first call passes a
        // null request; later ones offer the one before.
        request = wrappers_[0]->RequestContent(paths[run % 2], any_value_t(), {}, stations[run % 2],
                                               request);
        while (request->IsRunning()) std::this_thread::yield();
    }
    // Results are posted from worker threads, so the test waits for all 400, up to a limit that
    // keeps a lost message from hanging it.
    ASSERT_TRUE(oxucore::messaging::DeliverUntil(
        [&] { return even.Count() + odd.Count() >= size_t(kRuns); }, 20000));
    // Fetches whatever is still queued, so a result posted twice would raise a count above the
    // expected 200.
    oxucore::messaging::DeliverAll();
    EXPECT_EQ(even.CountOf<Vyr::GetContentMessage>(), size_t(kRuns / 2));
    EXPECT_EQ(odd.CountOf<Vyr::GetContentMessage>(), size_t(kRuns / 2));
    // Counts alone would miss a message that reached the right station with the other run's path,
    // so each one is looked at.
    for (const auto* message : even.All<Vyr::GetContentMessage>())
        EXPECT_EQ(message->path, paths[0]);
    for (const auto* message : odd.All<Vyr::GetContentMessage>())
        EXPECT_EQ(message->path, paths[1]);
}

// Aborts that land anywhere in a possible-content request's run, the walk
// over the providers included: none of them is answered as a failure.
TEST_F(RequestConcurrencyTest, RegressionPossibleContentAbortedDuringTheWalkIsNoFailure) {
    // A slow first provider that claims nothing keeps the walk going long
    // enough for the abort to land in it.
    std::atomic<bool> scoring{false};
    Register("com.vornic.Stravo.Slow", 0)->onScore = [&scoring] {
        scoring = true;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    };
    // Lets a walk that no abort cuts short find a claimant. Without one, such a run would rightly
    // fail and the final check could not ask for success throughout.
    Register("com.vornic.Stravo.Claimant", 100);
    ProviderHost::Initialize();
    MessageRecorder replies(kStation);
    constexpr int kRuns = 200;
    auto data = boost::make_shared<Vyr::HasPossibleDirectoryContentRequestData>();
    data->path = u"fake:media";
    for (int run = 0; run < kRuns; ++run) {
        // Cleared before the request is made, because the worker may enter the walk at once;
        // clearing it later could wipe out that signal and leave the loop below waiting.
        scoring = false;
        auto request = ProviderHost::RequestHasPossibleDirectoryContent(data, kStation);
        // Every other abort waits for the walk; the rest land wherever the
        // worker happens to be.
        if (run % 2)
            while (!scoring) std::this_thread::yield();
        request->Abort();
    }
    ASSERT_TRUE(
        oxucore::messaging::DeliverUntil([&] { return replies.Count() >= size_t(kRuns); }, 20000));
    oxucore::messaging::DeliverAll();
    // Only the result is checked. Whether the answer is true or false depends on where the abort
    // landed, which differs from run to run.
    for (const auto* message : replies.All<Vyr::HasPossibleDirectoryContentMessage>())
        EXPECT_EQ(message->result, kResultSuccess);
}

}  // namespace
