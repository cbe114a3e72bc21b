/*
 * Checks how MakeKineClipItem turns one source of a project file into a clip item by way of an
 * importer. The fake model plays the importer: it answers according to a script stored under the
 * source's name and records the calls and media indices it was asked for. Two kinds of failure are
 * kept apart, a null item for sources that give no usable clip and an exception for importer
 * pieces that are absent.
 */
#include "providers/projects/livelink/kine_clip_item.h"

#include <gtest/gtest.h>

#include "platform/oxucore/class_instance.h"
#include "tests/support/case_names.h"
#include "tests/support/fake_project_model.h"
#include "tests/support/platform_test.h"

namespace {

using vyrtest::PrintTo;

using oxumediatypes::TimeDisplay;
using vyrtest::Describe;
using vyrtest::FakeSourceScript;
using vyrtest::SettingsOf;

class KineClipItemTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        model = vyrtest::InstallFakeProjectModel();
    }

    // The source name travels inside the settings and selects the script. A name without a script
    // behaves like a plain source with one media, and the resulting clip is described by that
    // name.
    std::string Import(const std::string& source) {
        return Describe(Vyr::MakeKineClipItem(u"/projects/show.knp", SettingsOf(source),
                                              TimeDisplay(oxumediatypes::kTimeDisplay_25Timecode)));
    }

    std::shared_ptr<vyrtest::FakeProjectModel> model;
};

struct ClipCase {
    const char* name;
    FakeSourceScript script;
    const char* expected;
    std::vector<std::uint32_t> mediaIndices;
};

class KineClipItemCases : public KineClipItemTest,
                          public ::testing::WithParamInterface<ClipCase> {};

TEST_P(KineClipItemCases, MakesAClipOnlyFromExactlyOneMedia) {
    model->sources["src"] = GetParam().script;
    EXPECT_EQ(Import("src"), GetParam().expected);
    // Comparing the indices as well as the item shows how far the media were read before the
    // source was accepted or refused.
    EXPECT_EQ(model->mediaIndices, GetParam().mediaIndices);
}

// A negative importer result ends the attempt before any media is requested, while a positive one
// such as 3 counts as success. With a count of 2, media 0 and 1 are both requested and the clip is
// then refused. A count of 4000000000 gives the same {0, 1}, so the work does not grow with the
// number claimed.
INSTANTIATE_TEST_SUITE_P(
    Sources, KineClipItemCases,
    ::testing::Values(
        ClipCase{"OneMedia", {}, "src", {0}},
        ClipCase{"ImporterFails", {.infoResult = -5}, "null", {}},
        ClipCase{"ImporterWarnsButSucceeds", {.infoResult = 3}, "src", {0}},
        ClipCase{"NoMedia", {.mediaCount = 0}, "null", {}},
        ClipCase{"TwoMedia", {.mediaCount = 2}, "null", {0, 1}},
        // A foreign project may claim any number: making stops at the second.
        ClipCase{"HugeMediaCountStopsAtTheSecond", {.mediaCount = 4000000000u}, "null", {0, 1}},
        ClipCase{"FileMediaFails", {.failMediaAt = 0}, "null", {0}},
        ClipCase{"SecondFileMediaFails", {.mediaCount = 2, .failMediaAt = 1}, "null", {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KineClipItemTest, AsksTheImporterWithTheFixedDefaults) {
    ASSERT_EQ(Import("src"), "src");
    // Has to stop the test on a wrong count, since the next line takes the first element.
    ASSERT_EQ(model->importerCalls.size(), 1u);
    const vyrtest::FakeImporterCall& call = model->importerCalls[0];
    EXPECT_EQ(call.filePath, u"/projects/show.knp");
    EXPECT_EQ(call.secondText, u"");
    EXPECT_EQ(call.videoRate, oxumediatypes::kFrameRate_VideoNTSC);
    EXPECT_EQ(call.audioRate, oxumediatypes::kFrameRate_Audio48000);
    EXPECT_EQ(call.defaults.start, 0);
    EXPECT_EQ(call.defaults.first, 24);
    EXPECT_EQ(call.defaults.second, 24);
    EXPECT_EQ(call.pixelAspectRatio, u"1.0000");
    EXPECT_EQ(call.settings, "src");
    EXPECT_EQ(call.value1, 0);
    EXPECT_EQ(call.value2, 1);
    EXPECT_EQ(call.value3, 0);
    EXPECT_TRUE(call.flagGiven);
}

TEST_F(KineClipItemTest, TheMasterClipTakesTheSourcesTimeDisplay) {
    // Uses a different time display from the 25 timecode in Import, so a fixed value inside the
    // function would not pass.
    auto item = Vyr::MakeKineClipItem(u"/p.knp", SettingsOf("src"),
                                      TimeDisplay(oxumediatypes::kTimeDisplay_2997DropTimecode));
    auto& clip = dynamic_cast<vyrtest::FakeClipItem&>(*item);
    EXPECT_EQ(clip.masterClip->timeDisplay, oxumediatypes::kTimeDisplay_2997DropTimecode);
}

TEST_F(KineClipItemTest, AnImporterThatCannotBeMadeThrows) {
    model->registerImporter = false;
    EXPECT_THROW(Import("src"), oxucore::classref::NullInterfaceException);
}

TEST_F(KineClipItemTest, SuccessWithoutMediaInformationThrows) {
    // The importer reports success here but delivers no information object. That throws, whereas a
    // reported failure just gives null.
    model->sources["src"] = {.deliverInfo = false};
    EXPECT_THROW(Import("src"), oxucore::classref::NullInterfaceException);
}

TEST_F(KineClipItemTest, AHostWithoutAProjectModelMakesNoItem) {
    // Taking the model away after SetUp leaves the host without one. The result is null and not
    // the exception that a missing importer causes.
    HK::SetProjectModel(nullptr);
    EXPECT_EQ(Import("src"), "null");
}

}  // namespace
