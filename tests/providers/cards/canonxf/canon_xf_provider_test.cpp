/*
 * Checks what the two Canon XF providers offer besides the listing itself: thumbnails, column
 * descriptions, names, use from several threads and the choice of provider for a card. The
 * thumbnail tests share one fixture, whose card holds both kinds of container, and run a table of
 * keys and sizes against each provider. The typed tests put the same questions to both classes.
 * The last test starts the registry and asks the host which provider claims a card, so there the
 * trees must exist before the question is put.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "framework/directory_contents.h"
#include "framework/provider_host.h"
#include "framework/provider_wrapper.h"
#include "framework/xmp_cross_reference.h"
#include "platform/framewick/kpix.h"
#include "providers/cards/canonxf/provider_canon_xf.h"
#include "providers/cards/canonxf/provider_canon_xf_hevc.h"
#include "tests/providers/cards/canonxf/card_tree.h"
#include "tests/support/registry_test.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_images.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using namespace Vyr;

// Two span digits after it make the 26-unit key that both providers accept.
const std::string kLong = "A001C001_220101AB_CANON_";  // 24 code units

// A key with the largest width and height asked for, and the side of the square picture that
// should come back.
struct ThumbnailCase {
    const char* name;
    std::string key;
    unsigned width, height;
    int side;  // 0: no thumbnail
};

std::ostream& operator<<(std::ostream& out, const ThumbnailCase& c) {
    return out << c.name;
}

// Its card has a CLIPS001 and an HEVC_001 container, and the same long clip name lies in both.
// Each provider is therefore tested with files of the other kind present.
class ThumbnailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The count is taken before a picture is made, so TearDown compares against this test's
        // own start and not against zero.
        live_ = FW::LiveKpixCount();
        canonxftest::MakeTree(
            root_,
            {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/AA000101.MXF",
             "CONTENTS/CLIPS001/bb0001/bb000101.mxf", "CONTENTS/CLIPS001/" + kLong + "01.MXF",
             "CONTENTS/HEVC_001/INDEX.MIF", "CONTENTS/HEVC_001/" + kLong + "01.MXF",
             "CONTENTS/HEVC_001/" + kLong + "02.mxf"});
    }
    // Runs after the test body, when the buffer in Check has been destroyed, so a picture still
    // alive at this point was not released.
    void TearDown() override { EXPECT_EQ(FW::LiveKpixCount(), live_) << "pixel buffers leaked"; }

    // The returned picture goes straight into a KpixBuffer, which gives it up on each way out,
    // including the early return and a failed ASSERT.
    void Check(const Provider& provider, const ThumbnailCase& c) const {
        vyrtest::KpixBuffer pix(
            provider.GetThumbnail(root_.path(), c.key, {}, c.width, c.height, nullptr));
        if (c.side == 0) {
            EXPECT_FALSE(pix);
            return;
        }
        ASSERT_TRUE(pix);
        EXPECT_EQ(vyrtest::WidthOf(pix.get()), c.side);
        EXPECT_EQ(vyrtest::HeightOf(pix.get()), c.side);
    }

    vyrtest::TempDir root_;

  private:
    size_t live_ = 0;
};

class CanonXFThumbnailTest : public ThumbnailTest,
                             public ::testing::WithParamInterface<ThumbnailCase> {};

// The span files are empty, so the picture cannot come from their contents. Its side is the
// smallest of width, height and 16: 100 by 100 gives 16, 100 by 8 gives 8, and 4 by 100 gives 4.
TEST_P(CanonXFThumbnailTest, IsTheIconOfTheFirstSpanFile) {
    Check(ProviderCanonXF(), GetParam());
}

// A 6-unit clip name leads to its span 01, while keys of 7 and 28 units fit no title length.
// "AA/../01" has the 8 units of a short title, and "../CLIPS001/AA0001/AA000101" has 27, also a
// length that a title may have. Length alone would let both pass, so they must fail for the
// separators in them, although the second one leads to a file that exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanonXFThumbnailTest,
    ::testing::Values(ThumbnailCase{"clip_folder_key", "AA000101", 100, 100, 16},
                      ThumbnailCase{"clip_name_key_gets_first_span", "AA0001", 100, 100, 16},
                      ThumbnailCase{"file_in_other_letter_case", "BB000101", 100, 100, 16},
                      ThumbnailCase{"small_height", "AA000101", 100, 8, 8},
                      ThumbnailCase{"small_width", "AA000101", 4, 100, 4},
                      ThumbnailCase{"flat_long_key", kLong + "01", 100, 100, 16},
                      ThumbnailCase{"missing_span_file", "AA000102", 100, 100, 0},
                      ThumbnailCase{"key_of_7_units", "AA00010", 100, 100, 0},
                      ThumbnailCase{"key_of_28_units", kLong + "0101", 100, 100, 0},
                      ThumbnailCase{"key_naming_another_folder", "AA/../01", 100, 100, 0},
                      ThumbnailCase{"long_key_holding_separators_is_no_path_of_its_own",
                                    "../CLIPS001/AA0001/AA000101", 100, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class CanonXFHEVCThumbnailTest : public ThumbnailTest,
                                 public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(CanonXFHEVCThumbnailTest, IsTheIconOfTheFirstSpanFile) {
    Check(ProviderCanonXFHEVC(), GetParam());
}

// This provider takes the 26-unit key or the 24-unit clip name alone. AA000101 is on the same
// card, under CLIPS001, but is no key for it, and 27 units, which the other provider would read,
// are refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanonXFHEVCThumbnailTest,
    ::testing::Values(ThumbnailCase{"key", kLong + "01", 100, 100, 16},
                      ThumbnailCase{"clip_name_key_gets_first_span", kLong, 100, 100, 16},
                      ThumbnailCase{"other_span_in_other_letter_case", kLong + "02", 100, 100, 16},
                      ThumbnailCase{"short_key", "AA000101", 100, 100, 0},
                      ThumbnailCase{"key_of_27_units", kLong + "011", 100, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

template <class P>
class CanonXFProvidersTest : public ::testing::Test {};
using CanonXFProviders = ::testing::Types<ProviderCanonXF, ProviderCanonXFHEVC>;
// Each TYPED_TEST below runs once for each of the two classes, with TypeParam standing for the
// class.
TYPED_TEST_SUITE(CanonXFProvidersTest, CanonXFProviders);

// There are fewer labels than fields: ExtraPath is a field that can be asked for, but it has no
// label.
TYPED_TEST(CanonXFProvidersTest, DescribeTheCardColumns) {
    const TypeParam provider;
    const std::set<std::string> fields = provider.GetFieldList();
    EXPECT_EQ(fields.size(), XMPSupport::kXMPCrossReferenceCount);
    for (const char* field : {"Name", "Path", "ExtraPath"}) EXPECT_EQ(fields.count(field), 1u);
    EXPECT_EQ(provider.GetDefaultFieldList(),
              (std::vector<std::string>{"Name", "CreateDate", "startTimecode", "videoFrameRate",
                                        "duration", "good", "comment"}));
    const std::map<std::string, std::string> labels = provider.GetFieldLabelList();
    EXPECT_EQ(labels.size(), 29u);
    EXPECT_EQ(labels.at("Name"), XMPSupport::kXMPCrossReference[XMPSupport::kName].label);
    EXPECT_EQ(labels.at("GPSProcessingMethod"),
              XMPSupport::kXMPCrossReference[XMPSupport::kGPSProcessingMethod].label);
    EXPECT_EQ(labels.count("ExtraPath"), 0u);
    EXPECT_FALSE(provider.ShouldCheckFilter());
    EXPECT_TRUE(provider.IsSelectable());
    EXPECT_TRUE(provider.GetHasPossibleDirectoryContent("/", {}));
    EXPECT_FALSE(provider.IsDefaultDirectoryAssetProvider());
}

// 0x80000000 is negative when read as a signed 32-bit number, hence below 16, and comes back
// unchanged. An unsigned comparison would answer 16 for it.
TYPED_TEST(CanonXFProvidersTest, ThumbnailHeightIsAtMost16ComparedSigned) {
    const TypeParam provider;
    for (const auto& [asked, answer] : std::vector<std::pair<unsigned, unsigned>>{
             {0, 0}, {15, 15}, {16, 16}, {100, 16}, {0x80000000u, 0x80000000u}})
        EXPECT_EQ(provider.GetMaximumThumbnailHeight(asked), answer) << asked;
}

TEST(CanonXFProviders, NameThemselves) {
    EXPECT_EQ(ProviderCanonXF().GetIdentification(), "com.vornic.Stravo.ProviderCanonXF");
    EXPECT_EQ(ProviderCanonXF().GetUIString(), "Canon XF");
    EXPECT_EQ(ProviderCanonXFHEVC().GetIdentification(), "com.vornic.Stravo.ProviderCanonXFHEVC");
    EXPECT_EQ(ProviderCanonXFHEVC().GetUIString(), "Canon XFHEVC");
}

// The listing made on one thread is the reference. Four threads then repeat it 20 times each on
// the same provider, which makes 80 listings that must all equal it.
TEST(CanonXFConcurrency, OneProviderListsAndScoresACardFromManyThreadsAtOnce) {
    vyrtest::XercesSession xerces;
    vyrtest::TempDir card;
    canonxftest::MakeTree(card, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/JOURNAL/J.BIN",
                                 "CONTENTS/CLIPS001/AA0001/AA000102.MXF"});
    for (const char* clip : {"AA0001/AA000101.MXF", "BB0001/BB000101.MXF", "CC0001/CC000101.MXF"})
        card.WriteFile(std::string("CONTENTS/CLIPS001/") + clip,
                       vyrtest::XMPPacket("", "xmpDM:shotName=\"S\""));
    const ProviderCanonXF provider;
    const std::set<std::string> fields = {"Name", "ExtraPath", "duration"};
    const Provider::ContentMap expected = provider.GetContent(card.path(), {}, fields, nullptr);
    ASSERT_EQ(expected.size(), 3u);
    std::vector<std::thread> threads;
    // Sized before the first thread starts and never grown, so the reference each thread holds
    // stays valid. Each thread writes only to its own element, so no lock is needed.
    std::vector<int> mismatches(4, 0);
    for (int& mismatched : mismatches) {
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                // Made anew in each round, so the threads share the provider and the folder on
                // disk but no DirectoryContents.
                DirectoryContents contents(oxucore::string::UTF8to16(card.path()));
                if (provider.GetContent(card.path(), {}, fields, nullptr) != expected ||
                    provider.CanProvideFor(card.path(), {}, contents, {}) != 100)
                    ++mismatched;
            }
        });
    }
    // All threads must have ended before the counts are read, and a std::thread destroyed while
    // still joinable ends the program.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

class CanonXFRegistryTest : public vyrtest::RegistryTest {};

// Neither card has a span file: an index with an empty clip folder is enough for one provider, and
// an index in HEVC_001 for the other.
TEST_F(CanonXFRegistryTest, StartUpRegistersBothAndTheCardChoosesItsProvider) {
    vyrtest::TempDir xf;
    canonxftest::MakeTree(xf, {"CONTENTS/CLIPS001/INDEX.MIF", "CONTENTS/CLIPS001/AA0001/"});
    vyrtest::TempDir hevc;
    canonxftest::MakeTree(hevc, {"CONTENTS/HEVC_001/INDEX.MIF"});
    Start();
    std::vector<std::string> registered;
    for (ProviderWrapper* wrapper : ProviderHost::GetAllProviders())
        registered.push_back(oxucore::string::UTF16to8(wrapper->GetIdentification()));
    const auto at =
        std::find(registered.begin(), registered.end(), Vyr::ProviderCanonXF::kIdentification);
    // The end is checked before each step of the iterator, as at + 1 is read next. The HEVC
    // provider must come directly after the XF one in the order of registration.
    ASSERT_NE(at, registered.end());
    ASSERT_NE(at + 1, registered.end());
    EXPECT_EQ(*(at + 1), Vyr::ProviderCanonXFHEVC::kIdentification);
    for (const auto& [path, identification] :
         {std::pair{xf.path(), Vyr::ProviderCanonXF::kIdentification},
          std::pair{hevc.path(), Vyr::ProviderCanonXFHEVC::kIdentification}}) {
        // Other providers may claim the card too; what counts is which one stands first in the
        // list.
        const std::vector<ProviderWrapper*> claimants =
            ProviderHost::GetProviderList(oxucore::string::UTF8to16(path), {});
        ASSERT_FALSE(claimants.empty()) << path;
        EXPECT_EQ(oxucore::string::UTF16to8(claimants.front()->GetIdentification()),
                  identification);
    }
}

}  // namespace
