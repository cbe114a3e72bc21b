// The host parts of vyr-browse against the real registry, its workers and
// the UI queue, with scripted providers on paths no standard provider
// claims.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_request.h"
#include "framework/provider_wrapper.h"
#include "framework/result_codes.h"
#include "platform/framewick/kpix.h"
#include "tests/support/platform_test.h"
#include "tests/support/png_reader.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/scripted_provider.h"
#include "tests/support/temp_dir.h"
#include "tools/vyr-browse/browse_command.h"
#include "tools/vyr-browse/browse_options.h"
#include "tools/vyr-browse/content_listing.h"
#include "tools/vyr-browse/interrupt.h"
#include "tools/vyr-browse/progress_meter.h"
#include "tools/vyr-browse/provider_claims.h"
#include "tools/vyr-browse/thumbnail_export.h"

namespace {

// The one path that Add gives a score for; the tests repeat it as a UTF-16 literal where the host
// wants one.
constexpr const char* kPlace = "scripted:place";

// Draws every item opaque red, except the item "blank", for which it draws
// nothing.
class DrawingProvider : public vyrtest::ScriptedProvider {
  public:
    using ScriptedProvider::ScriptedProvider;

    // The base class is called first so that the request is recorded, even for "blank"; what it
    // returns is not used.
    Kpix** GetThumbnail(const Path_t& container, const Path_t& key, const any_value_t& state,
                        unsigned width, unsigned height,
                        Vyr::ProviderRequest* request) const override {
        ScriptedProvider::GetThumbnail(container, key, state, width, height, request);
        if (key == "blank") return nullptr;
        // One eighth of each requested side: a request of 256 by 256 gives a pixmap of 32 by 32.
        KpixHandle pix = kpixNew(KpixRect{0, 0, int16_t(height / 8), int16_t(width / 8)});
        kpixLockPixels(pix);
        auto* bgra = static_cast<uint8_t*>(kpixGetPixels(pix));
        for (int32_t i = 0; i < int32_t(width / 8 * height / 8); ++i) {
            // The bytes of a pixel run blue, green, red, alpha. Blue and green are not written, so
            // the opaque red that the export test expects relies on a new pixmap starting out
            // zeroed.
            bgra[4 * i + 2] = 255;
            bgra[4 * i + 3] = 255;
        }
        kpixUnlockPixels(pix);
        return pix;
    }
};

// The registry is shared by the whole process, so every test must leave it empty for the next one.
// Providers are added before the host is initialised, and their pointers are good until it is shut
// down.
class BrowseHostTest : public vyrtest::PlatformTest {
  protected:
    void TearDown() override {
        // Shutdown frees only a started registry; providers added to one that
        // never started go with it too.
        Vyr::ProviderHost::Initialize();
        Vyr::ProviderHost::Shutdown();
        PlatformTest::TearDown();
    }

    template <class Provider = vyrtest::ScriptedProvider>
    Provider* Add(const std::string& identification, int score) {
        // The registry takes the wrapper built around this provider. The returned pointer is only
        // for scripting the provider and reading its recorded calls; a test must not delete it.
        auto* provider = new Provider(identification);
        provider->scores[kPlace] = score;
        Vyr::ProviderHost::RegisterProvider(std::make_unique<Vyr::ProviderWrapper>(provider));
        return provider;
    }

    // The wrapper registered with `identification`.
    static Vyr::ProviderWrapper& Wrapper(const std::string& identification) {
        // Identifications are compared as UTF-16, the form the wrapper gives them in. As a
        // reference is returned, a name that was never added has to throw.
        for (Vyr::ProviderWrapper* wrapper : Vyr::ProviderHost::GetAllProviders())
            if (wrapper->GetIdentification() == oxucore::string::UTF8to16(identification))
                return *wrapper;
        throw std::logic_error("not registered");
    }

    // Turns each claim into text such as "b 100", so that one comparison checks both the order and
    // the scores.
    static std::vector<std::string> Identifications(const std::vector<vyrbrowse::Claim>& claims) {
        std::vector<std::string> ids;
        for (const vyrbrowse::Claim& claim : claims)
            ids.push_back(oxucore::string::UTF16to8(claim.wrapper->GetIdentification()) + " " +
                          std::to_string(claim.score));
        return ids;
    }
};

// With a and c both at 40, a comes first because it was added first, and the provider that scored
// 0 is left out. The chosen wrappers are then compared one by one with the library's own list, so
// the two choices cannot drift apart.
TEST_F(BrowseHostTest, ClaimantsComeByScoreTiesInRegistrationOrder) {
    Add("a", 40);
    Add("none", 0);
    Add("b", 100);
    Add("c", 40);
    Vyr::ProviderHost::Initialize();

    auto claims = vyrbrowse::CollectClaims(u"scripted:place", {}, {});
    EXPECT_EQ(Identifications(claims), (std::vector<std::string>{"b 100", "a 40", "c 40"}));
    std::vector<Vyr::ProviderWrapper*> chosen;
    for (const vyrbrowse::Claim& claim : claims) chosen.push_back(claim.wrapper);
    EXPECT_EQ(chosen, Vyr::ProviderHost::GetProviderList(u"scripted:place", {}));

    // An empty name takes the first claim, which is the best one; a given name finds its claim
    // wherever it stands in the list.
    EXPECT_EQ(vyrbrowse::ChooseClaim(claims, "").wrapper, claims[0].wrapper);
    EXPECT_EQ(vyrbrowse::ChooseClaim(claims, "c").wrapper, claims[2].wrapper);
    // The provider "none" is registered but scored 0, so naming it is a usage error. The message
    // lists the claimants in claim order: b, a, c.
    try {
        vyrbrowse::ChooseClaim(claims, "none");
        FAIL() << "a provider that does not claim the path was chosen";
    } catch (const vyrbrowse::UsageError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "--provider: none does not claim the path; its claimants are b, a, c");
    }
}

// The fault: vyr-browse kept a copy of the choice that left a throwing claim
// out and showed a list the library's own list request fails on.
TEST_F(BrowseHostTest, AClaimThatThrowsFailsTheChoiceAsItFailsTheLibrarysList) {
    // The thrower stands between two working providers, so a choice that merely skipped it would
    // still have claims to show.
    Add("a", 40);
    Add("thrower", 100)->throwWhenScoring = true;
    Add("b", 100);
    Vyr::ProviderHost::Initialize();

    EXPECT_THROW(Vyr::ProviderHost::GetProviderList(u"scripted:place", {}), std::runtime_error);
    EXPECT_THROW(vyrbrowse::CollectClaims(u"scripted:place", {}, {}), std::runtime_error);
}

TEST_F(BrowseHostTest, ABrowseWhoseClaimThrowsExits1AndNamesThePathAndTheFailure) {
    Add("a", 40);
    Add("thrower", 100)->throwWhenScoring = true;
    // Unlike its neighbours this test does not start the host itself: RunBrowse is given a whole
    // command line, with the program's name as its first word.
    const char* const argv[] = {"vyr-browse", kPlace};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = vyrbrowse::RunBrowse(2, argv);
    // Both captures end before the first check, so a failure message goes to the real streams.
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string listing = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, vyrbrowse::kExitFailed);
    EXPECT_EQ(errors,
              "vyr-browse: choosing a provider for scripted:place failed: scoring failed\n");
    EXPECT_EQ(listing, "") << "no choice is shown that the library refuses";
}

// The fault: the shared contents read the folder once and the card claims'
// case-blind look-ups read it again, one read per claim.
TEST_F(BrowseHostTest, TheStandardSetScoresAFolderWithOneReadOfIt) {
    vyrtest::TempDir dir;
    dir.WriteFile("plain/clip.mov");
    dir.WriteFile("plain/private/notes.txt");
    Vyr::ProviderHost::Initialize();
    const std::string folder = dir / "plain";
    // Made after the files are written and the host has started, so that only the scoring below is
    // counted.
    vyrtest::ScriptedFileSystem disk;
    auto claims = vyrbrowse::CollectClaims(oxucore::string::UTF8to16(folder), {}, {});
    // Only the plain directory provider claims this folder, with 30; the subfolder named "private"
    // must not earn it another claim.
    EXPECT_EQ(Identifications(claims),
              (std::vector<std::string>{Vyr::kProviderDirectoryID + " 30"}));
    EXPECT_EQ(disk.ListingCount(folder), 1);
}

TEST_F(BrowseHostTest, ListingGoesThroughTheRequestAndArrivesConverted) {
    auto* provider = Add("lister", 100);
    // The provider answers in UTF-8, C3 A9 for the accented letter. The checks below want U+00E9
    // in both the item's key and its Name, so keys and values are both converted.
    provider->content = {{"caf\xc3\xa9", {{"Name", std::string("caf\xc3\xa9")}}}};
    Vyr::ProviderHost::Initialize();

    vyrbrowse::ContentResult result =
        vyrbrowse::ListContent(Wrapper("lister"), u"scripted:place", {}, {u"Name", u"Size"});
    EXPECT_EQ(result.result, Vyr::kResultSuccess);
    ASSERT_EQ(result.contents.size(), 1u);
    EXPECT_EQ(result.contents.begin()->first, u"caf\u00e9");
    EXPECT_EQ(result.contents.begin()->second.at(u"Name").get<UTF16String>(), u"caf\u00e9");
    auto calls = provider->Calls();
    auto listing = std::find_if(calls.begin(), calls.end(),
                                [](const auto& call) { return call.operation == "GetContent"; });
    ASSERT_NE(listing, calls.end());
    // Column names go the other way: asked for in UTF-16, they reach the provider as UTF-8.
    EXPECT_EQ(listing->fields, (std::set<std::string>{"Name", "Size"}));
    EXPECT_NE(listing->request, nullptr) << "listed through a request, not directly";
}

// An exception thrown while a provider lists does not reach the caller of ListContent. It becomes
// a failed result with no contents.
TEST_F(BrowseHostTest, AProviderThatThrowsWhileListingGivesAFailedResult) {
    Add("broken", 100)->onGetContent = [](Vyr::ProviderRequest*) {
        throw std::runtime_error("disk on fire");
    };
    Vyr::ProviderHost::Initialize();
    vyrbrowse::ContentResult result =
        vyrbrowse::ListContent(Wrapper("broken"), u"scripted:place", {}, {u"Name"});
    EXPECT_EQ(result.result, Vyr::kResultFailed);
    EXPECT_TRUE(result.contents.empty());
}

TEST_F(BrowseHostTest, ListingWithoutTheLibraryRunningIsAnErrorNotAHang) {
    // The host is deliberately not initialised here, so nothing would ever serve the request and
    // waiting for it would not end. TearDown then starts the host just to free this provider.
    Add("idle", 100);
    EXPECT_THROW(vyrbrowse::ListContent(Wrapper("idle"), u"scripted:place", {}, {u"Name"}),
                 std::runtime_error);
}

TEST_F(BrowseHostTest, AnInterruptMidListingAbortsTheRequestAndTheResultSaysSo) {
    // The interrupt flag stays set for the process's life: the test runs in
    // a child process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* provider = Add("slow", 100);
    provider->onGetContent = [](Vyr::ProviderRequest* request) {
        // The signal is raised from inside the listing, so the interrupt surely arrives while the
        // request is running. The loop then waits for the abort to reach the request, and gives up
        // after 20 seconds so that a lost interrupt fails the test instead of hanging it.
        std::raise(SIGINT);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Vyr::IsRequestAborted(request) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // An item that would be listed if the abort were ignored; the child checks that the contents
    // are empty.
    provider->content = {{"never", {}}};
    Vyr::ProviderHost::Initialize();
    // The handler must be in place before the listing starts, or SIGINT's default action would
    // kill the child, which is not an exit with code 0. The child shuts its own host down before
    // exiting, because std::exit skips TearDown.
    EXPECT_EXIT(
        {
            vyrbrowse::CatchInterrupt();
            vyrbrowse::ContentResult result =
                vyrbrowse::ListContent(Wrapper("slow"), u"scripted:place", {}, {u"Name"});
            bool aborted = result.result == Vyr::kResultAborted && result.contents.empty();
            Vyr::ProviderHost::Shutdown();
            std::exit(aborted ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// An image with less than one pixel is returned as it is, so the comparison fails instead of
// reading past the end.
std::vector<uint8_t> FirstPixel(const std::string& file) {
    std::vector<uint8_t> rgba = vyrtest::ReadPNGFile(file).rgba;
    return rgba.size() < 4 ? rgba : std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4);
}

TEST_F(BrowseHostTest, ThumbnailsOfMoreItemsThanRunAtOnceAreAllWrittenOnePNGEach) {
    Add<DrawingProvider>("drawer", 100);
    Vyr::ProviderHost::Initialize();
    Vyr::ContentMap contents;
    // Three full rounds and one item more, so requests must be started again as earlier ones
    // finish. With eight in flight this would be 25 items.
    const size_t count = vyrbrowse::kThumbnailRequestsInFlight * 3 + 1;
    for (size_t i = 0; i < count; ++i)
        contents[u"item" + oxucore::string::UTF8to16(std::to_string(i))] = {};
    contents[u"blank"] = {};
    // Two items named alike must not overwrite each other's file.
    contents[u"x1"] = {{u"Name", UTF16String(u"same")}};
    contents[u"x2"] = {{u"Name", UTF16String(u"same")}};
    vyrtest::TempDir dir;

    testing::internal::CaptureStderr();
    vyrbrowse::ThumbnailExport result =
        vyrbrowse::ExportThumbnails(Wrapper("drawer"), u"scripted:place", contents, dir.path());
    std::string warnings = testing::internal::GetCapturedStderr();

    // The two items named alike are written besides the counted ones. "blank" is not, and it
    // counts as missing, not as failed.
    EXPECT_EQ(result.written.size(), count + 2);
    EXPECT_EQ(result.missing, 1u);
    EXPECT_EQ(result.failed, 0u);
    EXPECT_FALSE(result.aborted);
    EXPECT_NE(warnings.find("no thumbnail for blank"), std::string::npos) << warnings;
    EXPECT_EQ(result.written.count(u"blank"), 0u);
    // An item without a Name column gets its file name from its key.
    EXPECT_EQ(result.written.at(u"item0"), dir / "item0.png");
    EXPECT_NE(result.written.at(u"x1"), result.written.at(u"x2"));
    for (const auto& [key, file] : result.written)
        EXPECT_EQ(FirstPixel(file), (std::vector<uint8_t>{255, 0, 0, 255})) << file;
}

TEST_F(BrowseHostTest, ThumbnailRequestsCarryTheContainerTheKeyAndTheSize) {
    auto* provider = Add<DrawingProvider>("drawer", 100);
    Vyr::ProviderHost::Initialize();
    vyrtest::TempDir dir;
    vyrbrowse::ExportThumbnails(Wrapper("drawer"), u"scripted:place", {{u"k", {}}}, dir.path());
    auto calls = provider->Calls();
    // The recorded calls may include other operations, so the drawing is looked up by name.
    auto drawing = std::find_if(calls.begin(), calls.end(),
                                [](const auto& call) { return call.operation == "GetThumbnail"; });
    ASSERT_NE(drawing, calls.end());
    EXPECT_EQ(drawing->path, kPlace);
    EXPECT_EQ(drawing->itemKey, "k");
    EXPECT_EQ(drawing->width, vyrbrowse::kThumbnailWidth);
    EXPECT_EQ(drawing->height, vyrbrowse::kThumbnailHeight);
}

// The two ticks before the report give two dots, while the two after it show only one. The report
// ends the open line of dots and takes a line of its own, and the meter's destructor ends the last
// line, which is why the output is read after the inner block.
TEST(ProgressMeter, DotsPerSecondAndALineForEachReport) {
    testing::internal::CaptureStderr();
    {
        vyrbrowse::ProgressMeter meter("listing /x");
        meter.Tick();
        meter.Tick();
        meter.Report(u"Reading project", 0.5);
        meter.Tick();
        meter.Tick();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "listing /x ..\nReading project (0.5)\n.\n");
}

// The title waits for the first tick, so a meter destroyed before one leaves no trace, not even a
// line feed.
TEST(ProgressMeter, WorkDoneWithinASecondPrintsNothing) {
    testing::internal::CaptureStderr();
    { vyrbrowse::ProgressMeter meter("listing /x"); }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
