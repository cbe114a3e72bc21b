/*
 * Pins down the name rules of both Canon XF layouts with tables: which digits of a title give its
 * span number, and which folder names count as clip folders or as containers. Each row gives one
 * name and the answers of the functions for it, so the differences between the XF and HEVC rules
 * can be read side by side.
 */
#include "providers/cards/canonxf/canon_xf_span_files.h"

#include <gtest/gtest.h>

#include <string>

#include "providers/cards/canonxf/canon_xf_names.h"

namespace {

using namespace Vyr;

struct SpanCase {
    std::u16string title;
    int xf;
    int hevc;
};

// XF reads the two units after the clip name in titles of 8, 26 and 27 units, so clip + "03X"
// gives 3; HEVC reads 26 units only. The two units are taken as a number with an optional blank or
// sign, so " 2" gives 2 and "-1" gives -1. Zero is the answer both for the digits 00 and for a
// title that cannot be read.
TEST(CanonXFSpanNumber, ReadsTheSpanDigitsOfTheKnownTitleLengths) {
    const std::u16string clip = u"A001C001_220101AB_CANON_";  // 24 units
    for (const SpanCase& c : {
             SpanCase{u"AA000101", 1, 0},
             SpanCase{u"AA000100", 0, 0},
             SpanCase{u"AA000112", 12, 0},
             SpanCase{u"AA0001XY", 0, 0},
             SpanCase{u"AA0001-1", -1, 0},
             SpanCase{u"AA0001 2", 2, 0},
             SpanCase{u"AA00011", 0, 0},
             SpanCase{u"AA0001011", 0, 0},
             SpanCase{clip + u"01", 1, 1},
             SpanCase{clip + u"02", 2, 2},
             SpanCase{clip + u"03X", 3, 0},
             SpanCase{clip + u"1", 0, 0},
             SpanCase{clip + u"01XY", 0, 0},
             SpanCase{u"", 0, 0},
         }) {
        const std::string shown = oxucore::string::UTF16to8(c.title);
        EXPECT_EQ(GetCanonXFSpanNumber(c.title), c.xf) << shown;
        EXPECT_EQ(GetCanonXFHEVCSpanNumber(c.title), c.hevc) << shown;
    }
}

// A clip folder is a letter, a letter or digit, and four digits, so A10123 passes, while an
// underscore or an accented letter does not. An XF container needs five letters before its three
// digits. For HEVC four letters are enough and the fifth unit is free, so CLIP5001 and HEVC-001
// pass there alone, while HEVCX001 and CLIPS001 pass both.
TEST(CanonXFNames, ClipFolderAndContainerRules) {
    struct Case {
        std::u16string leaf;
        bool clipFolder, container, hevcContainer;
    };
    for (const Case& c : {
             Case{u"AA0001", true, false, false},
             Case{u"A10123", true, false, false},
             Case{u"ab0001", true, false, false},
             Case{u"AA001", false, false, false},
             Case{u"AAA001", false, false, false},
             Case{u"AA000X", false, false, false},
             Case{u"A_0001", false, false, false},
             Case{u"\u00C1A0001", false, false, false},
             Case{u"CLIPS001", false, true, true},
             Case{u"clips001", false, true, true},
             Case{u"CLIP5001", false, false, true},
             Case{u"CLIPS01", false, false, false},
             Case{u"HEVC_001", false, false, true},
             Case{u"HEVCX001", false, true, true},
             Case{u"HEVC-001", false, false, true},
             Case{u"HEV_X001", false, false, false},
             Case{u"HEVC_00A", false, false, false},
             Case{u"@EVC_001", false, false, false},
         }) {
        const std::string shown = oxucore::string::UTF16to8(c.leaf);
        EXPECT_EQ(IsCanonXFClipFolderName(c.leaf), c.clipFolder) << shown;
        EXPECT_EQ(IsCanonXFClipsContainerName(c.leaf), c.container) << shown;
        EXPECT_EQ(IsCanonXFHEVCContainerName(c.leaf), c.hevcContainer) << shown;
    }
}

}  // namespace
