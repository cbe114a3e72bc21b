/*
 * Lists XF-HEVC cards built in a temporary folder and checks which MXF files give rows and what
 * the rows hold. A clip's files share a name of 24 units followed by two digits; the file ending
 * in 01 gives the row, and the clip's other spans are attached to it through ExtraPath. The last
 * test puts XMP into the MXF file to check the name, identifier and timecode columns.
 */
#include "providers/cards/canonxf/provider_canon_xf_hevc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/providers/cards/canonxf/card_tree.h"
#include "tests/support/content_rows.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using namespace Vyr;
using Strings = std::vector<std::string>;

// A clip name of 24 code units; span files add two digits.
const std::string kClip = "A001C001_220101AB_CANON_";
// Ends in a slash so that file names can be appended directly.
const std::string kClips = "CONTENTS/HEVC_001/";

class CanonXFHEVCListingTest : public ::testing::Test {
  protected:
    // Uses a new provider for each call, so no state can carry over between listings.
    Provider::ContentMap List(const std::set<std::string>& fields) const {
        return ProviderCanonXFHEVC().GetContent(root_.path(), {}, fields, nullptr);
    }
    std::string At(const std::string& relative) const { return root_ / relative; }

    vyrtest::XercesSession xerces_;
    vyrtest::TempDir root_;
};

TEST_F(CanonXFHEVCListingTest, FirstSpanGivesTheRowAndTheClipsOtherSpansFollowItsCompanions) {
    // The tree mixes three spans of one clip with a 02 file of clip B001. B001 has no 01 file, so
    // it gives no row, and its different name keeps it out of the other clip's ExtraPath.
    canonxftest::MakeTree(
        root_, {kClips + "INDEX.MIF", kClips + "JOURNAL/J1.BIN", kClips + kClip + "00.MXF",
                kClips + kClip + "01.MXF", kClips + kClip + "02.MXF", kClips + kClip + "01.XML",
                kClips + kClip + "01.XMP", kClips + kClip + "01.CIF",
                kClips + "B001C001_220101AB_CANON_02.MXF"});
    const Provider::ContentMap items = List({"Name", "ExtraPath"});
    ASSERT_EQ(items.size(), 1u);
    // Rows are keyed by the title without its extension.
    const Provider::Value_t& row = items.at(kClip + "01");
    EXPECT_EQ(row.at("Path").get<std::string>(), At(kClips + kClip + "01.MXF"));
    EXPECT_EQ(row.at("Name").get<std::string>(), kClip + "01");
    // The order is checked too: the index and journal, then the XML and XMP files of the first
    // span, then spans 00 and 02. The CIF file is not listed, nor is 01.MXF, which is the row's
    // Path.
    EXPECT_EQ(
        vyrtest::ExtraPathsOf(row),
        (Strings{At(kClips + "INDEX.MIF"), At(kClips + "JOURNAL"), At(kClips + "JOURNAL/J1.BIN"),
                 At(kClips + kClip + "01.XML"), At(kClips + kClip + "01.XMP"),
                 At(kClips + kClip + "00.MXF"), At(kClips + kClip + "02.MXF")}));
}

TEST_F(CanonXFHEVCListingTest, OnlyTitlesOf26UnitsEndingIn01GiveRows) {
    // Each name but one breaks a single rule or more: 00 and 02 are the wrong endings, CANO01
    // makes 24 units, X01 makes 27 and AA000101 has 8. The C001 title fits but belongs to an XML
    // file. B001 has 24 + 2 = 26 units, and its lower-case extension is accepted.
    canonxftest::MakeTree(
        root_, {kClips + "INDEX.MIF", kClips + kClip + "00.MXF", kClips + kClip + "02.MXF",
                kClips + "A001C001_220101AB_CANO01.MXF", kClips + kClip + "X01.MXF",
                kClips + "AA000101.MXF", kClips + "B001C001_220101AB_CANON_01.mxf",
                kClips + "C001C001_220101AB_CANON_01.XML"});
    const Provider::ContentMap items = List({});
    Strings keys;
    for (const auto& [key, row] : items) keys.push_back(key);
    EXPECT_EQ(keys, (Strings{"B001C001_220101AB_CANON_01"}));
}

TEST_F(CanonXFHEVCListingTest, MissingClipsFolderGivesNoRows) {
    canonxftest::MakeTree(root_, {"CONTENTS/CLIPS001/AA0001/AA000101.MXF"});
    EXPECT_TRUE(List({"Name"}).empty());
}

TEST_F(CanonXFHEVCListingTest, RowTakesTheSharedNameAndTimecodeRules) {
    // No INDEX.MIF is written: claiming a card needs one, listing its clips does not.
    root_.WriteFile(kClips + kClip + "01.MXF",
                    vyrtest::XMPPacket("<xmpDM:startTimecode xmpDM:timeValue=\"02:00:00:00\"/>",
                                       "xmpDM:shotName=\"Shot\" dc:identifier=\"ID\""));
    const Provider::Value_t row = List({"startTimecode", "duration"}).at(kClip + "01");
    // The shot name from the XMP replaces the title as Name, while the row is still found under
    // the title.
    EXPECT_EQ(row.at("Name").get<std::string>(), "Shot");
    EXPECT_EQ(row.at("identifier").get<std::string>(), "ID");
    EXPECT_EQ(row.at("startTimecode").get<std::string>(), "02:00:00:00");
    // The packet holds no duration, but the requested column is present all the same, since at
    // would throw on a missing key.
    EXPECT_EQ(row.at("duration").get<std::string>(), "");
    EXPECT_EQ(row.count("ExtraPath"), 0u);
}

}  // namespace
