/*
 * Checks how theme images are chosen by height, drawn at their own size, and handed from a worker
 * thread to the main thread. ThemeThumbnailTest starts the image provider before each test and
 * shuts it down afterwards, while ProbeThemeTest passes in a provider of its own that reads
 * pictures written by the test. In the concurrency tests the test's own thread plays the main
 * thread, and a worker asks for a drawing. That drawing is delivered, refused, run too late or
 * dropped, and the worker must come back in each case without leaking a buffer.
 */
#include "framework/theme_thumbnails.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/oxucore/main_thread.h"
#include "platform/oxucore/ui_queue.h"
#include "tests/support/case_names.h"
#include "tests/support/platform_test.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"

namespace {

using vyrtest::PrintTo;

using vyrtest::PixelAt;

using Buffer = vyrtest::KpixBuffer;

// The theme name goes in as UTF-16 and the image name is expected back as UTF-8.
struct NameCase {
    const char* name;
    UTF16String themeName;
    int height;
    UTF8String expected;
};

class ThemeImageNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ThemeImageNameTest, AppendsTheSuffixOfTheHeight) {
    EXPECT_EQ(Vyr::ThemeImageNameForHeight(GetParam().themeName, GetParam().height),
              GetParam().expected);
}

// Heights below 32 take _Sm, 32 to 47 take _Xl, and 48 upwards take _48x48, so the pairs 31/32 and
// 47/48 pin both edges. A name that already holds an underscore is returned unchanged whatever the
// height, even when the underscore is no size suffix, as in "My_Folder".
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeImageNameTest,
    testing::Values(NameCase{"Small", u"Folder", 20, "Folder_Sm"},
                    NameCase{"JustBelowXl", u"Folder", 31, "Folder_Sm"},
                    NameCase{"Xl", u"Folder", 32, "Folder_Xl"},
                    NameCase{"TopOfXl", u"Folder", 47, "Folder_Xl"},
                    NameCase{"Large", u"Folder", 48, "Folder_48x48"},
                    NameCase{"VeryLarge", u"Folder", 1000, "Folder_48x48"},
                    NameCase{"NegativeIsSmall", u"Folder", -5, "Folder_Sm"},
                    NameCase{"UnderscoreKeepsTheName", u"Folder_Xl", 48, "Folder_Xl"},
                    NameCase{"UnderscoreKeepsTheNameWhenSmall", u"Folder_48x48", 10,
                             "Folder_48x48"},
                    NameCase{"AnyUnderscoreKeepsTheName", u"My_Folder", 20, "My_Folder"},
                    NameCase{"Empty", u"", 40, "_Xl"}),
    [](const auto& info) { return std::string(info.param.name); });

class ThemeThumbnailTest : public vyrtest::PlatformTest {
  protected:
    // The base class is set up first and torn down last, so the provider lives entirely within the
    // platform set-up.
    void SetUp() override {
        PlatformTest::SetUp();
        Vyr::InitializeThumbnailImageProvider();
    }
    void TearDown() override {
        Vyr::ShutdownThumbnailImageProvider();
        PlatformTest::TearDown();
    }

  private:
    // Lives from before SetUp until after TearDown, so buffers released during the provider's
    // shutdown are not mistaken for leaks.
    vyrtest::KpixLeakCheck leaks_;
};

struct ArtCase {
    const char* name;
    UTF16String themeName;
};

class ThemeArtTest : public ThemeThumbnailTest, public testing::WithParamInterface<ArtCase> {};

// The height only selects a variant and the picture is not scaled to the request. For example, 40
// selects _Xl, which is 32 x 32, although 500 x 40 was asked for.
TEST_P(ThemeArtTest, EverySizeVariantIsDrawnAtItsOwnSize) {
    for (auto [height, side] : {std::pair{20, 16}, {40, 32}, {64, 48}}) {
        Buffer pix(Vyr::RenderPNGToThumbnail(GetParam().themeName, 500, height));
        ASSERT_TRUE(pix) << height;
        EXPECT_EQ(vyrtest::WidthOf(pix.get()), side);
        EXPECT_EQ(vyrtest::HeightOf(pix.get()), side);
        // Looks at alpha alone because the colours differ from one image to the next.
        EXPECT_GT(PixelAt(pix.get(), side / 2, side / 2).a, 0) << "the middle is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ThemeArtTest,
    testing::Values(ArtCase{"Folder", u"Folder"}, ArtCase{"VideoColored", u"VideoColored"},
                    ArtCase{"SoundWaveCol", u"SoundWaveCol"},
                    ArtCase{"AudioVideoCol", u"AudioVideoCol"}, ArtCase{"Sequence", u"Sequence"},
                    ArtCase{"KineCompositions", u"KineCompositions"},
                    ArtCase{"MultiCamSequence", u"MultiCamSequence"},
                    ArtCase{"SmartBin", u"SmartBin"}, ArtCase{"Still", u"Still"}),
    [](const auto& info) { return std::string(info.param.name); });

// At height 16 the first two names gain _Sm, and the second also tries to step out of the theme
// folder. "Folder_Huge" keeps its name because of the underscore, and no such variant exists.
TEST_F(ThemeThumbnailTest, UnknownOrEscapingNamesGiveNull) {
    EXPECT_EQ(Vyr::RenderPNGToThumbnail(u"NoSuchImage", 16, 16), nullptr);
    EXPECT_EQ(Vyr::RenderPNGToThumbnail(u"../icons/folder", 16, 16), nullptr);
    EXPECT_EQ(Vyr::RenderPNGToThumbnail(u"Folder_Huge", 16, 16), nullptr);
}

// SetUp has already started the provider, so the test shuts it down first to reach the stopped
// state. It must be started again before the end, both for the second drawing and to leave
// TearDown a running provider to shut down.
TEST_F(ThemeThumbnailTest, NothingIsDrawnBeforeStartUpOrAfterShutDown) {
    Vyr::ShutdownThumbnailImageProvider();
    EXPECT_EQ(Vyr::RenderPNGToThumbnail(u"Folder", 16, 16), nullptr);
    Vyr::InitializeThumbnailImageProvider();
    Buffer again(Vyr::RenderPNGToThumbnail(u"Folder", 16, 16));
    EXPECT_TRUE(again) << "a second start-up makes the resources again";
}

// A resource folder of the test's own, with pictures whose orientation shows.
class ProbeThemeTest : public ThemeThumbnailTest {
  protected:
    // The body runs after the members below are made, so dir_ already exists, and provider_ is
    // built before the pictures are there. All names end in _Sm because the tests ask for heights
    // below 32.
    ProbeThemeTest() {
        vyrtest::WriteBytes(
            dir_.WriteFile("theme/Probe_Sm.png"),
            vyrtest::MakePNG(6, 4, [](int, int y) { return vyrtest::TopRedBottomBlue(4, y); }));
        dir_.WriteFile(
            "theme/Vector_Sm.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
            R"(<rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></svg>)");
        dir_.WriteFile("theme/Half_Sm.png");
        vyrtest::WriteBytes(dir_ / "theme/Half_Sm.png", vyrtest::MakePNG(2, 2, [](int, int) {
                                return vyrtest::Rgba{255, 0, 0, 128};
                            }));
    }

    // The order of these members matters: the resource variable needs the folder's path, and the
    // provider keeps to the address of manager_. Destruction runs the other way, so the provider
    // goes before the manager, and the folder goes last.
    vyrtest::TempDir dir_;
    vyrtest::ScopedEnvironment resources_{"VYR_RESOURCE_DIR", dir_.path()};
    oxuui::utility::OS_ResourceManager manager_{oxuui::utility::kLibraryBundleIdentifier};
    oxuui::utility::ImageProvider provider_{&manager_, nullptr, nullptr};
};

// Height 10 turns "Probe" into "Probe_Sm". The result is 6 x 4 as stored, not 64 x 10, with red in
// the first row and blue in the last.
TEST_F(ProbeThemeTest, RasterThemeImageIsUprightAtItsOwnSize) {
    Buffer pix(Vyr::RenderPNGToThumbnail(u"Probe", 64, 10, &provider_));
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 6);
    EXPECT_EQ(vyrtest::HeightOf(pix.get()), 4);
    EXPECT_EQ(PixelAt(pix.get(), 2, 0), vyrtest::kRed);
    EXPECT_EQ(PixelAt(pix.get(), 2, 3), vyrtest::kBlue);
}

// Samples rows 1 and 6, well away from the colour change at row 4, and allows a small difference
// because the picture is rasterised from shapes.
TEST_F(ProbeThemeTest, VectorThemeImageIsUpright) {
    Buffer pix(Vyr::RenderPNGToThumbnail(u"Vector", 64, 10, &provider_));
    ASSERT_TRUE(pix);
    EXPECT_EQ(vyrtest::WidthOf(pix.get()), 8);
    EXPECT_TRUE(vyrtest::Near(PixelAt(pix.get(), 4, 1), vyrtest::kRed));
    EXPECT_TRUE(vyrtest::Near(PixelAt(pix.get(), 4, 6), vyrtest::kBlue));
}

// Stored red 255 with alpha 128 becomes 255 * 128 / 255 = 128 in the buffer. The tolerance of 1
// leaves room for rounding.
TEST_F(ProbeThemeTest, TranslucentThemeImageIsPremultiplied) {
    Buffer pix(Vyr::RenderPNGToThumbnail(u"Half", 16, 16, &provider_));
    ASSERT_TRUE(pix);
    EXPECT_TRUE(vyrtest::Near(PixelAt(pix.get(), 1, 1), vyrtest::Rgba{128, 0, 0, 128}, 1));
}

// Nothing here delivers queued items, so the SVG call has to draw directly on this thread. If it
// queued the work and waited, nobody would be left to run it.
TEST_F(ThemeThumbnailTest, SVGOnTheMainThreadDrawsAtOnce) {
    Buffer png(Vyr::RenderPNGToThumbnail(u"Still", 48, 48));
    Buffer svg(Vyr::RenderSVGToThumbnail(u"Still", 48, 48));
    EXPECT_TRUE(vyrtest::SamePixels(png.get(), svg.get()));
}

TEST_F(ThemeThumbnailTest, ConcurrencySVGFromAWorkerIsDrawnByTheMainThread) {
    Buffer png(Vyr::RenderPNGToThumbnail(u"SmartBin", 40, 40));
    std::atomic<KpixHandle> fromWorker{nullptr};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        fromWorker = Vyr::RenderSVGToThumbnail(u"SmartBin", 40, 40);
        // Set after the handle is stored, so once the main thread sees done, fromWorker holds the
        // result.
        done = true;
    });
    // Delivery must come before the join. The worker waits for this thread to draw, so joining
    // first would leave both waiting for each other.
    EXPECT_TRUE(oxucore::messaging::DeliverUntil([&] { return done.load(); }, 10000));
    worker.join();
    Buffer svg(fromWorker.load());
    EXPECT_TRUE(vyrtest::SamePixels(png.get(), svg.get()));
}

// With no main thread registered there is nobody to hand the drawing to, so the call must return
// null by itself.
TEST_F(ThemeThumbnailTest, ConcurrencyRefusedHandOverGivesNullAtOnce) {
    oxucore::threads::ResetMainThread();
    // Starts as a non-null marker, so the null found later must have been written by the worker.
    // The marker is never used as a buffer.
    KpixHandle result = reinterpret_cast<KpixHandle>(1);
    std::thread worker([&] { result = Vyr::RenderSVGToThumbnail(u"Still", 16, 16); });
    worker.join();
    EXPECT_EQ(result, nullptr);
    // Restores the registration for TearDown. The check above is an EXPECT, so this line is
    // reached even when it fails.
    oxucore::threads::RegisterMainThread();
}

// Joins without delivering anything, so the worker's wait limit of 20 runs out while its drawing
// is still queued. DeliverAll then runs that one item, whose result no longer has a taker.
TEST_F(ThemeThumbnailTest, ConcurrencyDrawingAfterTheWaiterGaveUpIsFreedNotLeaked) {
    KpixHandle result = reinterpret_cast<KpixHandle>(1);
    std::thread worker(
        [&] { result = Vyr::RenderThemeImageOnMainThread(u"Still", 16, 16, nullptr, 20); });
    worker.join();
    EXPECT_EQ(result, nullptr) << "nothing was drawn within the limit";
    // The main thread draws late; the buffer must not outlive the call
    // (the fixture counts live buffers).
    EXPECT_EQ(oxucore::messaging::DeliverAll(), 1u);
}

TEST_F(ThemeThumbnailTest, ConcurrencyHandOverDroppedUnrunEndsTheWaitAtOnce) {
    std::atomic<KpixHandle> result{reinterpret_cast<KpixHandle>(1)};
    // The loop below waits until the drawing is really queued. Without it the shutdown could begin
    // first, and the test would cover a refused hand-over instead of a dropped one.
    std::thread worker([&] { result = Vyr::RenderSVGToThumbnail(u"Still", 16, 16); });
    while (oxucore::messaging::PendingUIItemCount() == 0) std::this_thread::yield();
    {
        // Shutting down drops the queued drawing unrun; the worker must not
        // sit out the whole wait limit.
        oxucore::threads::MainThreadShutdown shuttingDown;
        // Joined inside the scope, so the worker has to finish while the shutdown is still in
        // force.
        worker.join();
    }
    EXPECT_EQ(result.load(), nullptr);
}

}  // namespace
