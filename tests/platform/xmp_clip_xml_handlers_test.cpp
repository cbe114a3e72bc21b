// The clip XML that XDCAM and P2 cameras write, read as XMP columns.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/nrt_metadata.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xmp_columns.h"
#include "tests/support/xmp_packets.h"

namespace {

using Texts = std::map<std::string, std::string>;

// More columns than any one format fills here. The tests that compare whole maps thereby also
// check that a handler leaves the others, such as the audio columns for XDCAM, empty.
const std::set<std::string> kColumns = {
    "duration",   "startTimecode",   "videoFrameRate",  "videoFrameSize",
    "Make",       "Model",           "SerialNumber",    "CreateDate",
    "ModifyDate", "shotDate",        "shotName",        "creator",
    "identifier", "audioSampleRate", "audioSampleType", "videoPixelAspectRatio"};

// The requested columns that are not empty.
Texts Columns(const std::string& path, const std::set<std::string>& fields = kColumns) {
    return vyrtest::FilledColumns(path, fields);
}

class ClipXMLHandlersTest : public vyrtest::XMPColumnsTest {
  protected:
    vyrtest::TempDir dir_;
};

// Every case goes through the same file name, so the formats are told apart by the XML's content
// alone.
TEST_F(ClipXMLHandlersTest, XDCAMClipMetadataFillsTheColumns) {
    struct Case {
        const char* name;
        vyrtest::NRTMeta meta;
        Texts expected;  // besides the device and creation date
    };
    // The start timecode's digits are stored in pairs from frames to hours. In 55300201 the pair
    // 55 is 0x55: bit 0x40 marks drop-frame and leaves 15 frames, then come 30 seconds, 02 minutes
    // and 01 hour, giving 01;02;30;15. In 24595910 that bit is clear, so the result has colons.
    // Durations count frames, not fields: 900 at 59.94i are 30 seconds.
    const Case cases[] = {
        {"29.97p with a drop-frame start",
         {"29.97p", 600, "30", "55300201", 1920, 1080},
         {{"duration", "00:00:20:00"},
          {"startTimecode", "01;02;30;15"},
          {"videoFrameRate", "29.97"},
          {"videoFrameSize", "1920 x 1080 pixel"}}},
        {"59.94i counts frames, non-drop start",
         {"59.94i", 900, "30", "00000001", 1440, 1080},
         {{"duration", "00:00:30:00"},
          {"startTimecode", "01:00:00:00"},
          {"videoFrameRate", "29.97"},
          {"videoFrameSize", "1440 x 1080 pixel"}}},
        {"50i",
         {"50i", 250, "25", "24595910", 1920, 1080},
         {{"duration", "00:00:10:00"},
          {"startTimecode", "10:59:59:24"},
          {"videoFrameRate", "25"},
          {"videoFrameSize", "1920 x 1080 pixel"}}},
        {"23.98p",
         {"23.98p", 48, "24", "00000000", 1280, 720},
         {{"duration", "00:00:02:00"},
          {"startTimecode", "00:00:00:00"},
          {"videoFrameRate", "23.976"},
          {"videoFrameSize", "1280 x 720 pixel"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.WriteFile("BPAV/CLPR/344_0001_01/344_0001_01M01.XML",
                                                vyrtest::NonRealTimeMetaXML(c.meta));
        Texts expected = c.expected;
        // Device and date are the same for every case. insert() keeps a key that is already there,
        // so a case naming one of these columns itself would keep its own value.
        expected.insert({{"Make", "Sony"},
                         {"Model", "PMW-EX1"},
                         {"SerialNumber", "10452"},
                         {"CreateDate", "2011-08-05T14:32:10+09:00"}});
        EXPECT_EQ(Columns(path), expected);
    }
}

TEST_F(ClipXMLHandlersTest, ASidecarsValuesWinOverTheClipMetadata) {
    const std::string path =
        dir_.WriteFile("Clip/C0001M01.XML",
                       vyrtest::NonRealTimeMetaXML({"25p", 250, "25", "00000010", 1920, 1080}));
    // The upper-case extension must be found too. The sidecar gives two values, one replacing the
    // device's model and one adding a shot name that the clip metadata leaves empty; the remaining
    // columns still come from the clip metadata.
    dir_.WriteFile("Clip/C0001M01.XMP",
                   vyrtest::XMPPacket("", "tiff:Model=\"PDW-F800\" xmpDM:shotName=\"Take 1\""));
    const Texts columns = Columns(path);
    EXPECT_EQ(columns.at("Model"), "PDW-F800");
    EXPECT_EQ(columns.at("shotName"), "Take 1");
    EXPECT_EQ(columns.at("Make"), "Sony");
    EXPECT_EQ(columns.at("duration"), "00:00:10:00");
}

TEST_F(ClipXMLHandlersTest, OnlyTheClipMetadataNameAndRootAreRead) {
    const std::string metadata =
        vyrtest::NonRealTimeMetaXML({"25p", 250, "25", "00000010", 1920, 1080});
    // The metadata is valid, but the name lacks the M01 ending, so the file is not taken for clip
    // metadata.
    EXPECT_TRUE(Columns(dir_.WriteFile("Clip/C0001.XML", metadata)).empty());
    std::string otherRoot = metadata;
    // Both the opening and the closing tag are renamed, because a mismatch would make the XML
    // malformed and have it refused for a different reason. find() reaches the first tag and
    // rfind() the last; 16 and 15 are the lengths of the name with and without the bracket.
    otherRoot.replace(otherRoot.find("<NonRealTimeMeta"), 16, "<RealTimeMeta");
    otherRoot.replace(otherRoot.rfind("NonRealTimeMeta"), 15, "RealTimeMeta");
    EXPECT_TRUE(Columns(dir_.WriteFile("Clip/C0002M01.XML", otherRoot)).empty());
    // The name is matched without regard to case.
    EXPECT_EQ(Columns(dir_.WriteFile("Clip/c0003m01.xml", metadata)).at("Make"), "Sony");
}

TEST_F(ClipXMLHandlersTest, HostileClipXMLGivesNoColumns) {
    const std::string metadata =
        vyrtest::NonRealTimeMetaXML({"25p", 250, "25", "00000010", 1920, 1080});
    // Starts at the root element, leaving out whatever precedes it, so that a document type can be
    // put in front and the document still be well-formed.
    const std::string body = metadata.substr(metadata.find("<NonRealTimeMeta"));
    std::string deep;
    // A hundred opened and then closed elements keep the XML well-formed, so depth is the only
    // ground for refusing it.
    for (int i = 0; i < 100; ++i) deep += "<a>";
    for (int i = 0; i < 100; ++i) deep += "</a>";
    std::string nested = body;
    nested.insert(nested.find("<Device"), deep);
    // All but the last are refused as a whole. The size case adds 5 MiB of spaces after the root,
    // which XML permits, so only the length counts against it. Half the body has no closing root
    // tag. In 0000001A the final pair, the hours, holds a letter digit; that spoils the timecode
    // but not the document.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"document type", "<!DOCTYPE NonRealTimeMeta [<!ENTITY e \"Sony\">]>" + body},
        {"elements nested too deeply", nested},
        {"larger than a card document", body + std::string(5u << 20, ' ')},
        {"not well-formed", body.substr(0, body.size() / 2)},
        {"bad timecode digits", vyrtest::NonRealTimeMetaXML({"25p", 250, "25", "0000001A", 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Texts columns = Columns(dir_.WriteFile("Clip/C0001M01.XML", c.text));
        // Bad digits cost only the timecode, so Make is still filled for that case. The name is
        // compared through std::string because two char pointers would be compared by address.
        EXPECT_EQ(columns.count("Make"), c.name == std::string("bad timecode digits") ? 1u : 0u);
        EXPECT_EQ(columns.count("startTimecode"), 0u);
    }
}

// The parts of a P2 clip that vary between tests. The picture has a default, so three values in
// braces are enough where size and shape do not matter.
struct P2Video {
    std::string frameRate;
    std::string dropFrameFlag;
    std::string editUnit;
    // The active picture: its size and shape.
    std::string picture =
        "<ActiveLine>1080</ActiveLine><ActivePixel>1920</ActivePixel>"
        "<AspectRatio>16:9</AspectRatio>";
};

// Values are pasted in unescaped, so they must already be valid XML; picture is itself a run of
// elements. The two Audio elements differ on purpose: the expected 48000 and 24Int show that the
// first one counts.
std::string P2ClipXML(const P2Video& v) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<P2Main xmlns=\"urn:schemas-Professional-Plug-in:P2:ClipMetadata:v3.1\">"
           "<ClipContent><ClipName>0001AB</ClipName>"
           "<GlobalClipID>060A2B340101010501010D4313000000</GlobalClipID>"
           "<Duration>300</Duration><EditUnit>" +
           v.editUnit +
           "</EditUnit><EssenceList><Video><VideoFormat>MXF</VideoFormat>"
           "<Codec Class=\"100\">AVC-I_1080/59.94i</Codec><FrameRate DropFrameFlag=\"" +
           v.dropFrameFlag + "\">" + v.frameRate +
           "</FrameRate><StartTimecode>01:00:00:00</StartTimecode>" + v.picture +
           "</Video>"
           "<Audio><SamplingRate>48000</SamplingRate><BitsPerSample>24</BitsPerSample></Audio>"
           "<Audio><SamplingRate>44100</SamplingRate><BitsPerSample>16</BitsPerSample></Audio>"
           "</EssenceList><ClipMetadata><UserClipName>Harbour at dawn</UserClipName>"
           "<Access><Creator>Mina</Creator><CreationDate>2012-04-01T09:00:00+02:00"
           "</CreationDate><LastUpdateDate>2012-04-02T10:00:00+02:00</LastUpdateDate></"
           "Access><Device><Manufacturer>Panasonic</Manufacturer>"
           "<SerialNo.>E1TC00123</SerialNo.><ModelName>AG-HPX250</ModelName></Device>"
           "<Shoot><StartDate>2012-04-01T08:59:50+02:00</StartDate></Shoot>"
           "</ClipMetadata></ClipContent></P2Main>\n";
}

TEST_F(ClipXMLHandlersTest, P2ClipXMLFillsTheColumns) {
    struct Case {
        P2Video video;
        const char* startTimecode;
        const char* frameRate;
    };
    // StartTimecode is the same text with colons in every case, so the semicolons can come only
    // from the drop-frame flag. The edit unit is the length of one frame in seconds, and the
    // expected rate is its inverse: 30000 / 1001 gives 29.97. For 59.94i that is the frame rate,
    // not the field rate.
    const Case cases[] = {
        {{"59.94i", "true", "1001/30000"}, "01;00;00;00", "29.97"},
        {{"59.94i", "false", "1001/30000"}, "01:00:00:00", "29.97"},
        {{"50i", "false", "1/25"}, "01:00:00:00", "25"},
        {{"23.98p", "false", "1001/24000"}, "01:00:00:00", "23.976"},
        {{"59.94p", "true", "1001/60000"}, "01;00;00;00", "59.94"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video.frameRate + " " + c.video.dropFrameFlag);
        const std::string path =
            dir_.WriteFile("CARD/CONTENTS/CLIP/0001AB.XML", P2ClipXML(c.video));
        // The three dates are distinct so that a mix-up shows: the shot date comes from the start
        // of the shoot, the others from creation and last update.
        const Texts expected = {{"startTimecode", c.startTimecode},
                                {"videoFrameRate", c.frameRate},
                                {"videoFrameSize", "1920 x 1080 pixel"},
                                {"videoPixelAspectRatio", "1.0000"},
                                {"audioSampleRate", "48000"},
                                {"audioSampleType", "24Int"},
                                {"Make", "Panasonic"},
                                {"Model", "AG-HPX250"},
                                {"SerialNumber", "E1TC00123"},
                                {"shotDate", "2012-04-01T08:59:50+02:00"},
                                {"CreateDate", "2012-04-01T09:00:00+02:00"},
                                {"ModifyDate", "2012-04-02T10:00:00+02:00"},
                                {"shotName", "Harbour at dawn"},
                                {"creator", "Mina"},
                                {"identifier", "060A2B340101010501010D4313000000"}};
        Texts columns = Columns(path);
        // Taken out before the comparison, which is otherwise exact: any further column that is
        // filled fails the test.
        columns.erase("duration");
        EXPECT_EQ(columns, expected);
    }
}

// The clip XML's AspectRatio is the picture's shape: the pixels' ratio
// follows from it and the active picture's size, and without that size the
// pixels' ratio is unknown, not the picture's.
TEST_F(ClipXMLHandlersTest, RegressionAP2PicturesShapeIsNoPixelAspectRatio) {
    // A null frameSize or pixelAspectRatio means that the column must be empty.
    struct Case {
        const char* name;
        const char* picture;
        const char* frameSize;
        const char* pixelAspectRatio;
    };
    // The pixel ratio is the picture's shape times height over width. For 1280 x 1080 that is 16/9
    // * 1080/1280 = 1.5, and for 960 x 720 it is 16/9 * 720/960 = 1.3333. A zero or oversized line
    // count loses both columns, while a shape of 16:0 loses only the ratio and keeps the size.
    const Case cases[] = {
        {"full_hd_square_pixels",
         "<ActiveLine>1080</ActiveLine><ActivePixel>1920</ActivePixel>"
         "<AspectRatio>16:9</AspectRatio>",
         "1920 x 1080 pixel", "1.0000"},
        {"anamorphic_1280_wide",
         "<ActiveLine>1080</ActiveLine><ActivePixel>1280</ActivePixel>"
         "<AspectRatio>16:9</AspectRatio>",
         "1280 x 1080 pixel", "1.5000"},
        {"anamorphic_960_wide",
         "<ActiveLine>720</ActiveLine><ActivePixel>960</ActivePixel>"
         "<AspectRatio>16:9</AspectRatio>",
         "960 x 720 pixel", "1.3333"},
        {"shape_without_size", "<AspectRatio>16:9</AspectRatio>", nullptr, nullptr},
        {"size_without_shape", "<ActiveLine>1080</ActiveLine><ActivePixel>1920</ActivePixel>",
         "1920 x 1080 pixel", nullptr},
        {"zero_size",
         "<ActiveLine>0</ActiveLine><ActivePixel>1920</ActivePixel>"
         "<AspectRatio>16:9</AspectRatio>",
         nullptr, nullptr},
        {"shape_of_zero",
         "<ActiveLine>1080</ActiveLine><ActivePixel>1920</ActivePixel>"
         "<AspectRatio>16:0</AspectRatio>",
         "1920 x 1080 pixel", nullptr},
        {"huge_numbers",
         "<ActiveLine>99999999999</ActiveLine><ActivePixel>1920</ActivePixel>"
         "<AspectRatio>16:9</AspectRatio>",
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P2Video video{"50i", "false", "1/25"};
        video.picture = c.picture;
        const Texts columns =
            Columns(dir_.WriteFile("CARD/CONTENTS/CLIP/0001AB.XML", P2ClipXML(video)));
        // Columns without a value are not in the map, and at() would throw for them, so a missing
        // one is read as an empty string.
        const auto text = [&](const char* key) {
            const auto found = columns.find(key);
            return found == columns.end() ? std::string() : found->second;
        };
        // The null check comes first because a std::string cannot be compared with a null pointer.
        EXPECT_EQ(text("videoFrameSize"), c.frameSize ? c.frameSize : "");
        EXPECT_EQ(text("videoPixelAspectRatio"), c.pixelAspectRatio ? c.pixelAspectRatio : "");
    }
}

TEST_F(ClipXMLHandlersTest, P2ClipXMLIsReadOnlyInACardsClipFolder) {
    const std::string xml = P2ClipXML({"50i", "false", "1/25"});
    // The same XML is refused in a sibling folder of CLIP, and on the next line in a CLIP folder
    // that has no CONTENTS above it. Lower-case folder and file names are accepted.
    EXPECT_TRUE(Columns(dir_.WriteFile("CARD/CONTENTS/VIDEO/0001AB.XML", xml)).empty());
    EXPECT_TRUE(Columns(dir_.WriteFile("CARD/CLIP/0001AB.XML", xml)).empty());
    EXPECT_EQ(Columns(dir_.WriteFile("card/contents/clip/0001AB.xml", xml)).at("Model"),
              "AG-HPX250");
    std::string other = xml;
    // Root tags are renamed at both ends, so the document stays well-formed and sits in the right
    // folder; the unknown root alone keeps it from being read.
    other.replace(other.find("<P2Main"), 7, "<P2Other");
    other.replace(other.rfind("P2Main"), 6, "P2Other");
    EXPECT_TRUE(Columns(dir_.WriteFile("CARD/CONTENTS/CLIP/0002AB.XML", other)).empty());
}

}  // namespace
