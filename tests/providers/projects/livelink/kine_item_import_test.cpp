/*
 * Tests ImportKineItems, which walks chosen project items and appends the resulting bins and clips
 * to an output list. FakeKineProject supplies containers and clips by GUID and logs each request,
 * while the clips themselves are built by the real MakeKineClipItem on the fake host model. A
 * parameterized suite compares result code and item tree for small projects. The remaining tests
 * fix the request order, the limits on depth and on the number of requests, and what is left in
 * the output when the host fails.
 */
#include "providers/projects/livelink/kine_item_import.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/result_codes.h"
#include "providers/projects/livelink/kine_clip_item.h"
#include "tests/support/case_names.h"
#include "tests/support/fake_project_model.h"
#include "tests/support/platform_test.h"

namespace {

using vyrtest::PrintTo;

using oxucore::classref::InterfaceRef;
using oxucore::utility::Guid;
using vyrtest::Describe;

// A GUID for each name, the same for the same name.
Guid Id(const std::string& name) {
    // The map lives as long as the process, so a name keeps its GUID across tests. try_emplace
    // stores a placeholder first, and a unique GUID is created only when the name is new.
    static std::map<std::string, Guid> ids;
    auto [it, added] = ids.try_emplace(name, Guid());
    if (added) it->second = Guid::CreateUnique();
    return it->second;
}

// A project as the live link would deliver it: bins by name with their items
// (name and kind), and sources by name. A source's clip is named after it.
class FakeKineProject : public Vyr::KineProjectSource {
  public:
    std::map<std::string, std::vector<std::pair<std::string, std::uint32_t>>> bins;
    std::set<std::string> sources;
    // Both kinds of request go into one list, and each is logged before the lookup, so requests
    // that find nothing are counted too.
    std::vector<std::string> requests;

    std::shared_ptr<tethra::Container> GetContainer(const Guid& id) override {
        const std::string name = NameOf(id);
        requests.push_back("container " + name);
        auto found = bins.find(name);
        if (found == bins.end()) return nullptr;
        // The item name is deliberately useless. A nested bin can get its right name only from its
        // own container, which is fetched by GUID.
        std::vector<tethra::ItemInfo> items;
        for (const auto& [item, kind] : found->second)
            items.push_back({u"ignored", Id(item), kind});
        return std::make_shared<tethra::Container>(oxucore::string::UTF8to16(name),
                                                   std::move(items));
    }

    // A listed source can still give null: "twomedia" is known here, but its two media make the
    // clip maker refuse it.
    InterfaceRef<HK::IProjectItem> CreateClipItem(const Guid& id) override {
        const std::string name = NameOf(id);
        requests.push_back("source " + name);
        if (!sources.count(name)) return nullptr;
        return Vyr::MakeKineClipItem(
            u"/projects/show.knp", vyrtest::SettingsOf(name),
            oxumediatypes::TimeDisplay(oxumediatypes::kTimeDisplay_25Timecode));
    }

  private:
    // GUIDs cannot be turned back into names directly, so the known names are tried one by one. An
    // id found among neither bins nor sources, such as "nothing" in the cases below, is logged as
    // "?".
    std::string NameOf(const Guid& id) const {
        for (const auto& [name, bin] : bins)
            if (Id(name) == id) return name;
        for (const std::string& name : sources)
            if (Id(name) == id) return name;
        return "?";
    }
};

constexpr std::uint32_t kSource = tethra::kItemKind_Source;
constexpr std::uint32_t kBin = tethra::kItemKind_Bin;
constexpr std::uint32_t kSmart = tethra::kItemKind_SmartBin;

class KineItemImportTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        model = vyrtest::InstallFakeProjectModel();
        // This script makes "twomedia" the one source that exists but never becomes a clip. Names
        // without a script get a single media.
        model->sources["twomedia"] = {.mediaCount = 2};
    }

    // Results are appended to out, which is not cleared here, so a test can fill it beforehand and
    // see what survives.
    std::int32_t Import(const std::vector<std::string>& names) {
        std::vector<Guid> ids;
        for (const std::string& name : names) ids.push_back(Id(name));
        return Vyr::ImportKineItems(project, ids, out);
    }

    std::shared_ptr<vyrtest::FakeProjectModel> model;
    FakeKineProject project;
    std::vector<InterfaceRef<HK::IProjectItem>> out;
};

// Children carry a kind, but the chosen ids do not, so the import has to find out for itself
// whether an id is a bin or a source. The result defaults to success, which also covers partial
// imports.
struct ImportCase {
    const char* name;
    std::map<std::string, std::vector<std::pair<std::string, std::uint32_t>>> bins;
    std::set<std::string> sources;
    std::vector<std::string> ids;
    const char* expected;
    std::int32_t result = Vyr::kResultSuccess;
};

class KineItemImportCases : public KineItemImportTest,
                            public ::testing::WithParamInterface<ImportCase> {};

TEST_P(KineItemImportCases, BuildsTheChosenItemsWithTheirSubtrees) {
    project.bins = GetParam().bins;
    project.sources = GetParam().sources;
    EXPECT_EQ(Import(GetParam().ids), GetParam().result);
    EXPECT_EQ(Describe(out), GetParam().expected);
}

// Only a run that brings nothing over and had a failure reports kResultFailed. Items of kinds 7
// and 3 are skipped although "x" and "y" exist as sources, so it is the kind that rules them out.
// A bin is refused only while it is still open above itself: in Top, Sub, Top the second Top is
// dropped, giving "Top[Sub[a]]". Leaf under both L and R is kept twice, since the first visit has
// ended before the second begins.
INSTANTIATE_TEST_SUITE_P(
    Projects, KineItemImportCases,
    ::testing::Values(
        ImportCase{"BinThenClip",
                   {{"Shots", {{"a", kSource}}}},
                   {"a", "b"},
                   {"Shots", "b"},
                   "Shots[a], b"},
        ImportCase{"ClipThenBin",
                   {{"Shots", {{"a", kSource}}}},
                   {"a", "b"},
                   {"b", "Shots"},
                   "b, Shots[a]"},
        ImportCase{
            "NestedBins",
            {{"Shots", {{"a", kSource}, {"Sub", kBin}}}, {"Sub", {{"b", kSource}, {"c", kSource}}}},
            {"a", "b", "c"},
            {"Shots"},
            "Shots[a, Sub[b, c]]"},
        ImportCase{"SmartBinsAreBinsToo",
                   {{"Shots", {{"Smart", kSmart}}}, {"Smart", {{"a", kSource}}}},
                   {"a"},
                   {"Shots"},
                   "Shots[Smart[a]]"},
        ImportCase{"EmptyBin", {{"Empty", {}}}, {}, {"Empty"}, "Empty[]"},
        ImportCase{"SameBinTwiceGivesTwoBins",
                   {{"Shots", {{"a", kSource}}}},
                   {"a"},
                   {"Shots", "Shots"},
                   "Shots[a], Shots[a]"},
        ImportCase{"OtherKindsAreSkippedAtEveryDepth",
                   {{"Shots", {{"x", 7}, {"Sub", kBin}}}, {"Sub", {{"y", 3}, {"a", kSource}}}},
                   {"a", "x", "y"},
                   {"Shots"},
                   "Shots[Sub[a]]"},
        ImportCase{
            "TwoMediaGiveNoClipAndTheImportGoesOn", {}, {"twomedia", "a"}, {"twomedia", "a"}, "a"},
        // Regression: an import that brought items over reported failure
        // because something beside them was left out.
        ImportCase{"RegressionPartialImportIsASuccess", {}, {"a"}, {"nothing", "a"}, "a"},
        ImportCase{"AClipLeftOutOfABinLeavesTheRestOfIt",
                   {{"Shots", {{"twomedia", kSource}, {"a", kSource}}}},
                   {"twomedia", "a"},
                   {"Shots"},
                   "Shots[a]"},
        ImportCase{"AMissingSubBinIsLeftOut",
                   {{"Shots", {{"gone", kBin}, {"a", kSource}}}},
                   {"a"},
                   {"Shots"},
                   "Shots[a]"},
        ImportCase{"NothingComesOverAndSomethingFailed",
                   {},
                   {"twomedia"},
                   {"nothing", "twomedia"},
                   "",
                   Vyr::kResultFailed},
        // Regression: a bin that holds itself recursed without end.
        ImportCase{"ABinHoldingItselfDoesNotLoop",
                   {{"Loop", {{"a", kSource}, {"Loop", kBin}}}},
                   {"a"},
                   {"Loop"},
                   "Loop[a]"},
        ImportCase{"ABinHoldingItsAncestorDoesNotLoop",
                   {{"Top", {{"Sub", kBin}}}, {"Sub", {{"a", kSource}, {"Top", kBin}}}},
                   {"a"},
                   {"Top"},
                   "Top[Sub[a]]"},
        ImportCase{"SiblingBinsMayShareABin",
                   {{"Top", {{"L", kBin}, {"R", kBin}}},
                    {"L", {{"Leaf", kBin}}},
                    {"R", {{"Leaf", kBin}}},
                    {"Leaf", {{"a", kSource}}}},
                   {"a"},
                   {"Top"},
                   "Top[L[Leaf[a]], R[Leaf[a]]]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KineItemImportTest, RequestsGoDepthFirstInItemOrder) {
    project.bins = {{"Top", {{"Sub", kBin}, {"b", kSource}}}, {"Sub", {{"a", kSource}}}};
    project.sources = {"a", "b", "c"};
    Import({"Top", "c"});
    // A child with a known kind costs one request. The chosen id "c" has no kind, so it is first
    // asked for as a container and, when that gives nothing, as a source. Sub is finished, with
    // "source a", before its sibling "b" is requested.
    EXPECT_EQ(project.requests,
              std::vector<std::string>({"container Top", "container Sub", "source a", "source b",
                                        "container c", "source c"}));
}

TEST_F(KineItemImportTest, BinsDeeperThanTheBoundAreLeftOut) {
    // The chain goes on beyond the limit, so its end comes from the bound and not from the project
    // running out of bins.
    const std::size_t levels = Vyr::kMaxKineBinDepth + 5;
    for (std::size_t level = 0; level < levels; ++level)
        project.bins["B" + std::to_string(level)] = {{"B" + std::to_string(level + 1), kBin}};
    EXPECT_EQ(Import({"B0"}), Vyr::kResultSuccess);
    ASSERT_EQ(out.size(), 1u);
    std::string expected = "B0[";
    // B0 sits at depth 0, so the bins run from B0 to the one numbered kMaxKineBinDepth, one more
    // than the bound, and that many brackets close. With a bound of 2 the text would be
    // "B0[B1[B2[]]]": the deepest bin is kept but stays empty.
    for (std::size_t level = 1; level <= Vyr::kMaxKineBinDepth; ++level)
        expected += "B" + std::to_string(level) + "[";
    EXPECT_EQ(Describe(out), expected + std::string(Vyr::kMaxKineBinDepth + 1, ']'));
}

TEST_F(KineItemImportTest, AFanOutOfSharedBinsStopsAtTheRequestBound) {
    // Ten sub-bins per level, each the same bin, seven levels down: ten
    // million requests unbounded.
    for (int level = 0; level < 7; ++level)
        project.bins["L" + std::to_string(level)] =
            std::vector<std::pair<std::string, std::uint32_t>>(
                10, {"L" + std::to_string(level + 1), kBin});
    // L7 has no container, but asking for it is still a request, so the last level alone would
    // account for the ten million. Reaching the bound ends the walk without turning the import
    // into a failure, because L0 still comes over as a bin, possibly incomplete.
    EXPECT_EQ(Import({"L0"}), Vyr::kResultSuccess);
    EXPECT_EQ(project.requests.size(), Vyr::kMaxKineImportRequests);
    EXPECT_EQ(out.size(), 1u);
}

// Regression: the items imported before the host lacked a piece were taken
// out of the output again.
TEST_F(KineItemImportTest, RegressionAMissingHostPieceKeepsTheItemsImportedBeforeIt) {
    project.bins = {{"Shots", {{"a", kSource}}}};
    project.sources = {"a", "b"};
    out.push_back(nullptr);  // what the caller held before
    model->makeCompoundActions = false;
    // "b" is a lone clip and needs no compound action, so it is appended first. Shots then throws
    // when its child is queued, and the final "a" is not reached. The output keeps the earlier
    // null entry and "b", with no half-built Shots.
    EXPECT_THROW(Import({"b", "Shots", "a"}), oxucore::classref::NullInterfaceException);
    EXPECT_EQ(Describe(out), "null, b");
}

TEST_F(KineItemImportTest, ABinTheHostCannotMakeIsReportedWithoutWalkingIt) {
    project.bins = {{"Shots", {{"a", kSource}}}};
    project.sources = {"a"};
    // The container is found but the host gives no bin for it. This is an ordinary failure without
    // an exception, and the single logged request shows that neither the child "a" nor Shots as a
    // source was tried.
    model->makeBins = false;
    EXPECT_EQ(Import({"Shots"}), Vyr::kResultFailed);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(project.requests, std::vector<std::string>({"container Shots"}));
}

}  // namespace
