/*
 * Drives KineBinImport against a fake project model that can be told to withhold single pieces of
 * the host. An import creates its bin at construction, collects additions through QueueAdd, and
 * applies them together in Finish, which hands back the bin or null. The tests flip the model's
 * switches before constructing the import and read results as text such as "Shots[a]".
 */
#include "providers/projects/livelink/kine_bin_import.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/fake_project_model.h"
#include "tests/support/platform_test.h"

namespace {

using vyrtest::PrintTo;

using oxucore::classref::InterfaceRef;
using vyrtest::Describe;

class KineBinImportTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        model = vyrtest::InstallFakeProjectModel();
    }

    // The clip wraps a master clip with a single media, and that media's name is what Describe
    // prints, so Clip("a") appears as "a".
    InterfaceRef<HK::IProjectItem> Clip(const std::string& name) {
        return vyrtest::Make<vyrtest::FakeClipItem>(vyrtest::Make<vyrtest::FakeMasterClip>(
            std::vector<InterfaceRef<HK::IMedia>>{vyrtest::Make<vyrtest::FakeMedia>(name)},
            oxumediatypes::kTimeDisplay_25Timecode));
    }

    std::shared_ptr<vyrtest::FakeProjectModel> model;
};

TEST_F(KineBinImportTest, NothingIsAddedBeforeFinishAndEverythingAfter) {
    Vyr::KineBinImport import(u"Shots");
    // Sub gets its children queued before it is itself queued into the top bin. The result follows
    // the queue order inside each parent.
    auto sub = HK::ProjectItemFactory::CreateBinProjectItem(u"Sub");
    import.QueueAdd(sub, Clip("b"));
    import.QueueAdd(sub, Clip("c"));
    import.QueueAdd(import.Bin(), Clip("a"));
    import.QueueAdd(import.Bin(), sub);
    EXPECT_EQ(Describe(import.Bin()), "Shots[]");
    auto bin = import.Finish();
    EXPECT_EQ(Describe(bin), "Shots[a, Sub[b, c]]");
    auto& fake = dynamic_cast<vyrtest::FakeBin&>(*bin);
    // All four additions run in one execution on the top bin. Its container records just two of
    // them, "a" and Sub, because "b" and "c" go into the container of Sub.
    EXPECT_EQ(fake.executions, 1);
    EXPECT_FALSE(fake.lastFlag);
    EXPECT_EQ(fake.lastValue, 0);
    EXPECT_EQ(fake.container->addFlags, std::vector<bool>({true, true}));
}

TEST_F(KineBinImportTest, AnEmptyBinRunsItsEmptyCompoundAction) {
    Vyr::KineBinImport import(u"Empty");
    auto bin = import.Finish();
    EXPECT_EQ(Describe(bin), "Empty[]");
    EXPECT_EQ(dynamic_cast<vyrtest::FakeBin&>(*bin).executions, 1);
}

// Since expected comes last, a positional initializer has to spell out all three switches, and the
// defaults stay unused in the cases below.
struct MissingCase {
    const char* name;
    bool binsExecute = true;
    bool compoundActionsOfferAction = true;
    bool queueOne = true;
    const char* expected;
};

class KineBinImportFinishCases : public KineBinImportTest,
                                 public ::testing::WithParamInterface<MissingCase> {};

TEST_P(KineBinImportFinishCases, ABinWhoseAddsCannotRunIsNotHandedBack) {
    model->binsExecute = GetParam().binsExecute;
    model->compoundActionsOfferAction = GetParam().compoundActionsOfferAction;
    Vyr::KineBinImport import(u"Bin");
    // The queued addition decides the outcome. If it cannot run, Finish returns null, as the bin
    // would lack a child; with nothing queued, nothing is lost and the empty bin is returned.
    if (GetParam().queueOne) import.QueueAdd(import.Bin(), Clip("a"));
    EXPECT_EQ(Describe(import.Finish()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, KineBinImportFinishCases,
    ::testing::Values(
        // Regression: a bin without an executor was handed back empty although
        // its children were queued.
        MissingCase{"NoExecutorWithQueuedAddsGivesNoBin", false, true, true, "null"},
        MissingCase{"NoActionWithQueuedAddsGivesNoBin", true, false, true, "null"},
        MissingCase{"NoExecutorAndNothingQueuedGivesTheEmptyBin", false, true, false, "Bin[]"},
        MissingCase{"NoActionAndNothingQueuedGivesTheEmptyBin", true, false, false, "Bin[]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KineBinImportTest, NoBinFromTheHostFinishesAsNull) {
    model->makeBins = false;
    Vyr::KineBinImport import(u"Bin");
    // A bin that was never made is reported as null and not by an exception, provided nothing was
    // queued.
    EXPECT_EQ(import.Finish(), nullptr);
}

struct ThrowCase {
    const char* name;
    bool makeCompoundActions = true;
    bool binsHaveContainers = true;
    bool nullParent = false;
};

class KineBinImportThrowCases : public KineBinImportTest,
                                public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(KineBinImportThrowCases, AMissingHostPieceEndsTheImport) {
    model->makeCompoundActions = GetParam().makeCompoundActions;
    model->binsHaveContainers = GetParam().binsHaveContainers;
    // Construction stays outside EXPECT_THROW, so it has to succeed even without a compound action
    // or container. The exception comes from the first QueueAdd, unlike a missing executor, which
    // shows up only as null from Finish.
    Vyr::KineBinImport import(u"Bin");
    auto parent = GetParam().nullParent ? InterfaceRef<HK::IProjectItem>() : import.Bin();
    EXPECT_THROW(import.QueueAdd(parent, Clip("a")), oxucore::classref::NullInterfaceException);
}

INSTANTIATE_TEST_SUITE_P(Hosts, KineBinImportThrowCases,
                         ::testing::Values(ThrowCase{"NoCompoundAction", false, true, false},
                                           ThrowCase{"NoContainer", true, false, false},
                                           ThrowCase{"NoParent", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
