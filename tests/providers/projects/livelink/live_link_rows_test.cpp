/*
 * Checks how bins and sources are turned into the field maps that a listing shows. Each
 * parameterised test builds one row from hand-made input, reads its fields back as text through a
 * helper and compares them with the case's expected strings. The helper's markers keep an absent
 * field, an 8-bit text and a UTF-16 text apart, so a field that changes its type fails as well as
 * one that changes its content. A last group feeds unusual JSON extras to the row builder, which
 * has to fall back to an empty comment and a plain sequence icon.
 */
#include "providers/projects/livelink/live_link_rows.h"

#include <gtest/gtest.h>

#include "providers/projects/livelink/icon_type.h"
#include "tests/support/case_names.h"
#include "tests/support/live_link_fixture.h"

namespace {

using vyrtest::PrintTo;

using oxucore::utility::Guid;
using Vyr::ProviderValue;

const Guid kGuid("0A1B2C3D-0000-4000-8000-00000000ABCD");
// Written out by hand instead of derived from kGuid, so the path tests also pin the upper-case,
// brace-free form of the GUID.
const std::string kGuidText = "0A1B2C3D-0000-4000-8000-00000000ABCD";

// Reads a field without failing on its absence or type: "<missing>" when there is none, the plain
// text for std::string, a "u:" prefix for UTF-16 and the type's name in angle brackets for the
// rest. An empty UTF-16 text therefore reads "u:", while an empty 8-bit text reads "".
std::string Text(const ProviderValue& row, const std::string& field) {
    auto found = row.find(field);
    if (found == row.end()) return "<missing>";
    if (const auto* text = found->second.get_if<std::string>()) return *text;
    if (const auto* wide = found->second.get_if<UTF16String>())
        return "u:" + oxucore::string::UTF16to8(*wide);
    return "<" + found->second.type_name() + ">";
}

// There is no marker for an absent state, so this is used only on rows that must carry one.
Vyr::IconType State(const ProviderValue& row) {
    return row.at("State").get<Vyr::IconType>();
}

TEST(LiveLinkItemPath, JoinsSchemeKindProjectAndGuid) {
    EXPECT_EQ(Vyr::LiveLinkUtils::ItemPath("Bin", u"/p/show.stvproj", kGuid),
              "TtSource://Bin@/p/show.stvproj/" + kGuidText);
}

// The kind given to the row builder and the icon it has to lead to.
struct BinCase {
    const char* name;
    uint32_t kind;
    Vyr::IconType state;
};

class BinRowTest : public testing::TestWithParam<BinCase> {};

TEST_P(BinRowTest, CarriesNamePathTypeAndKind) {
    const ProviderValue row =
        Vyr::LiveLinkUtils::BinRow({u"Dailies", kGuid, GetParam().kind}, u"/p/show.knp");
    // The four fields checked below are the whole row, so a new field in BinRow has to be added
    // here too. The asset type is "Bin" for smart bins as well; only the state tells the two
    // apart.
    EXPECT_EQ(row.size(), 4u);
    EXPECT_EQ(Text(row, "Name"), "Dailies");
    EXPECT_EQ(Text(row, "Path"), "TtSource://Bin@/p/show.knp/" + kGuidText);
    EXPECT_EQ(Text(row, "Asset Type"), "Bin");
    EXPECT_EQ(State(row), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinRowTest,
    testing::Values(BinCase{"Bin", tethra::kItemKind_Bin, Vyr::kIconType_Folder},
                    BinCase{"SmartBin", tethra::kItemKind_SmartBin, Vyr::kIconType_SmartBin}),
    [](const auto& info) { return std::string(info.param.name); });

// A source, the kind of project it is listed for and the text expected in each column.
struct AssetCase {
    const char* name;
    tethra::SourceInfo info;
    bool hostEditor;
    // Expected texts; "<missing>" for an absent field, "u:" for UTF-16 text.
    std::string frameSize, frameRate, sampleRate, duration, comment;
    Vyr::IconType state;
};

// Ten seconds at 30000/1001 frames per second are 299.7 frames. The case below expects 299 whole
// frames, written 00;00;09;29 because 9 * 30 + 29 = 299, with semicolons for drop-frame.
tethra::SourceInfo WithNtscDropFrame(tethra::SourceInfo info) {
    info.videoFrameRate = oxumediatypes::kFrameRate_VideoNTSC;
    info.dropFrameTimecode = true;
    return info;
}

// The frame rate is stored as ticks per frame, so a twelfth of a second's ticks means 12 frames
// per second. Ten seconds then hold 120 frames, and the expected 00;00;04;00 counts them 30 to the
// second: 120 / 30 = 4.
tethra::SourceInfo WithOddRate(tethra::SourceInfo info) {
    info.videoFrameRate = oxumediatypes::kTicksPerSecond / 12;
    return info;
}

tethra::SourceInfo WithDuration(tethra::SourceInfo info, oxumediatypes::RatioTime duration) {
    info.duration = duration;
    return info;
}

using vyrtest::ClipInfo;
using vyrtest::SequenceInfo;

class AssetRowTest : public testing::TestWithParam<AssetCase> {};

// Columns that a source lacks must be absent, which the cases state as kMissing. The project in
// the path comes from the file that the source was built with, not from a separate argument.
TEST_P(AssetRowTest, FillsTheColumnsTheSourceHas) {
    const AssetCase& c = GetParam();
    const tethra::Source source(c.info, oxucore::filesupport::File(u"/p/show.stvproj"));
    const ProviderValue row = Vyr::LiveLinkUtils::AssetRow(source, kGuid, c.hostEditor);
    EXPECT_EQ(Text(row, "Name"), oxucore::string::UTF16to8(c.info.name));
    EXPECT_EQ(Text(row, "Path"), "TtSource://Asset@/p/show.stvproj/" + kGuidText);
    EXPECT_EQ(Text(row, "videoFrameSize"), c.frameSize);
    EXPECT_EQ(Text(row, "videoFrameRate"), c.frameRate);
    EXPECT_EQ(Text(row, "audioSampleRate"), c.sampleRate);
    EXPECT_EQ(Text(row, "duration"), c.duration);
    EXPECT_EQ(Text(row, "comment"), c.comment);
    EXPECT_EQ(State(row), c.state);
}

// Has to stay equal to the marker that Text returns for an absent field.
const char* kMissing = "<missing>";

// Audio-only durations end in a sample count instead of frames: half a second at 48000 Hz gives
// 00:00:00:24000. A source with neither video nor audio has an 8-bit empty duration, while one too
// long for the tick range has a UTF-16 empty one, "u:". The comment field exists only when
// hostEditor is true, even if it is empty; with false the extras are ignored, so the multi-camera
// flag there still gives the plain sequence icon.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetRowTest,
    testing::Values(
        AssetCase{"VideoAndAudio", ClipInfo(u"A"), true, "1920 x 1080", "25.00 fps", "48000 Hz",
                  "u:00:00:10:00", "", Vyr::kIconType_AudioVideo},
        AssetCase{"VideoOnly", ClipInfo(u"V", true, false), false, "1920 x 1080", "25.00 fps",
                  kMissing, "u:00:00:10:00", kMissing, Vyr::kIconType_Video},
        AssetCase{"AudioOnlyShowsItsRateAsFrameRate", ClipInfo(u"S", false, true), false, kMissing,
                  "48000 Hz", "48000 Hz", "u:00:00:10:0", kMissing, Vyr::kIconType_Audio},
        AssetCase{"NeitherHasEmptyDurationAndAudioIcon", ClipInfo(u"N", false, false), false,
                  kMissing, kMissing, kMissing, "", kMissing, Vyr::kIconType_Audio},
        AssetCase{"DropFrameAtNtsc", WithNtscDropFrame(ClipInfo(u"D", true, false)), false,
                  "1920 x 1080", "29.97 fps", kMissing, "u:00;00;09;29", kMissing,
                  Vyr::kIconType_Video},
        AssetCase{"OddRateCountsInTheDefaultDisplay", WithOddRate(ClipInfo(u"O", true, false)),
                  false, "1920 x 1080", "12.00 fps", kMissing, "u:00;00;04;00", kMissing,
                  Vyr::kIconType_Video},
        AssetCase{"HalfSecondAudio", WithDuration(ClipInfo(u"H", false, true), {1, 2}), false,
                  kMissing, "48000 Hz", "48000 Hz", "u:00:00:00:24000", kMissing,
                  Vyr::kIconType_Audio},
        AssetCase{"DurationBeyondTheTickRangeIsEmpty",
                  WithDuration(ClipInfo(u"L"), oxumediatypes::RatioTime(INT64_MAX / 1000)), false,
                  "1920 x 1080", "25.00 fps", "48000 Hz", "u:", kMissing,
                  Vyr::kIconType_AudioVideo},
        AssetCase{"HostSequence", SequenceInfo(u"Seq"), true, "1920 x 1080", "25.00 fps",
                  "48000 Hz", "u:00:00:10:00", "", Vyr::kIconType_Sequence},
        AssetCase{"HostCommentIsRead", SequenceInfo(u"Seq", R"({"projectcomment":"take two"})"),
                  true, "1920 x 1080", "25.00 fps", "48000 Hz", "u:00:00:10:00", "take two",
                  Vyr::kIconType_Sequence},
        AssetCase{"MultiCameraBeatsSequence", SequenceInfo(u"MC", R"({"isMulticamEnabled":true})"),
                  true, "1920 x 1080", "25.00 fps", "48000 Hz", "u:00:00:10:00", "",
                  Vyr::kIconType_MultiCamSequence},
        AssetCase{"CompositingProjectIgnoresExtras",
                  SequenceInfo(u"MC", R"({"isMulticamEnabled":true,"projectcomment":"x"})"), false,
                  "1920 x 1080", "25.00 fps", "48000 Hz", "u:00:00:10:00", kMissing,
                  Vyr::kIconType_Sequence}),
    [](const auto& info) { return std::string(info.param.name); });

// The extras text of a sequence and the two facts to be read from it.
struct ExtrasCase {
    const char* name;
    std::string extras;
    std::string comment;
    bool multiCamera;
};

class HostExtrasTest : public testing::TestWithParam<ExtrasCase> {};

TEST_P(HostExtrasTest, ReadsCommentAndMultiCameraFlag) {
    const tethra::Source source(SequenceInfo(u"S", GetParam().extras),
                                oxucore::filesupport::File(u"/p/show.stvproj"));
    // hostEditor is true throughout, since the extras have no effect on the row otherwise.
    const ProviderValue row = Vyr::LiveLinkUtils::AssetRow(source, kGuid, true);
    EXPECT_EQ(Text(row, "comment"), GetParam().comment);
    EXPECT_EQ(State(row),
              GetParam().multiCamera ? Vyr::kIconType_MultiCamSequence : Vyr::kIconType_Sequence);
}

// Gives balanced empty arrays, so the text stays valid JSON at any depth; Nested(3) is "[[[]]]".
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostExtrasTest,
    testing::Values(ExtrasCase{"None", "", "", false},
                    ExtrasCase{"BoolFalse", R"({"isMulticamEnabled":false})", "", false},
                    ExtrasCase{"IntegerOne", R"({"isMulticamEnabled":1})", "", true},
                    ExtrasCase{"IntegerZero", R"({"isMulticamEnabled":0})", "", false},
                    ExtrasCase{"TextTrue", R"({"isMulticamEnabled":"true"})", "", true},
                    ExtrasCase{"TextFalse", R"({"isMulticamEnabled":"false"})", "", false},
                    ExtrasCase{"OtherTextIsFalse", R"({"isMulticamEnabled":"yes"})", "", false},
                    ExtrasCase{"FractionIsFalse", R"({"isMulticamEnabled":0.5})", "", false},
                    ExtrasCase{"CommentThatIsNoTextIsEmpty", R"({"projectcomment":7})", "", false},
                    ExtrasCase{"NotJSONTellsNothing", "{isMulticamEnabled", "", false},
                    ExtrasCase{"ArrayTellsNothing", R"([{"isMulticamEnabled":true}])", "", false},
                    ExtrasCase{"DeepNestingTellsNothing",
                               R"({"isMulticamEnabled":true,"x":)" + Nested(100000) + "}", "",
                               false},
                    ExtrasCase{"OverlongExtrasTellNothing",
                               R"({"isMulticamEnabled":true,"x":")" +
                                   std::string(Vyr::LiveLinkUtils::kMaxExtrasText, 'x') + "\"}",
                               "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
