/*
 * Checks how MakeValue turns XMP metadata, given as packet text or as a file path, into a map from
 * property name to display text. Most tests follow one path: field names become a bit set,
 * MakeValue reads the chosen rows, and the whole resulting map is compared, so missing and surplus
 * entries both fail. Errors are injected through the toolkit's read hook, and the trace is
 * captured to see what gets logged. Hook, application language and translations are shared state
 * outside the test objects, so the fixture puts them back after each test. Throughout, an entry
 * with empty text and no entry at all are different results.
 */
#include "framework/xmp_value.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/oxucore/locale.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/trace.h"
#include "platform/xmp/xmp_error.h"
#include "platform/xmp/xmp_testing.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using namespace Vyr::XMPSupport;
using vyrtest::XMPPacket;
using Texts = std::map<std::string, std::string>;

// Names that match no property are dropped silently by ParseFields, so a misspelt name in a test
// shows up as a missing entry and not as an error here.
FieldBitSet Fields(const std::set<std::string>& names) {
    return ParseFields(names);
}

// The map's texts; a value of another type fails the test.
Texts TextsOf(const Vyr::ProviderValue& value) {
    Texts texts;
    for (const auto& [key, v] : value) {
        // The check reports a wrong type with the key and the type found, and the guard below then
        // skips the value. The key stays out of the result, so a comparison that expects it fails
        // too.
        EXPECT_TRUE(v.is<std::string>()) << key << " holds " << v.type_name();
        if (v.is<std::string>()) texts[key] = v.get<std::string>();
    }
    return texts;
}

// Gives each test a known language and clears the shared settings afterwards. The destructor also
// runs when a fatal assertion ends a test early, so an injected failure or a translation cannot
// leak into the next test.
class XMPValueTest : public ::testing::Test {
  protected:
    // Localised properties are picked by the application language, so it is fixed here; the title
    // case with an en-US item depends on it.
    XMPValueTest() { oxucore::Locale::SetApplicationLanguage(u"en_US"); }
    ~XMPValueTest() override {
        // A hook can hold references to a test's local variables, which are gone by now, so it
        // must not outlive the test.
        XMPTesting::SetReadHook({});
        oxucore::Locale::Reset();
        oxucore::config::Localizer::Get().Reset();
    }

    // Simple properties can be passed as attributes and structured ones as child elements in the
    // body. The attributes come last because many tests have none.
    Texts FromPacket(const std::string& body, const std::set<std::string>& fields,
                     const std::string& attributes = "") {
        return TextsOf(MakeValue(Fields(fields), XMPPacket(body, attributes)));
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the session spans both the test and the resets above.
    vyrtest::XercesSession xerces_;
};

// A requested row that the packet lacks normally yields an empty text, while Path and ExtraPath
// yield no entry. For durations, 300 frames at scale 1001/30000 are shown as 00:00:10:00, since
// the timecode counts 30 frames to a second although 300 frames really last 10.01 seconds. A scale
// of 1/1000 matches no known rate, so the duration is empty while scale and frame count still show
// the raw values.
TEST_F(XMPValueTest, ColumnTextsOfTinyPackets) {
    struct Case {
        const char* name;
        std::string attributes;
        std::string body;
        std::set<std::string> fields;
        // The complete map, so a key left out here must be absent. For a duration that is no
        // struct, duration and frameCount are empty but scale has no entry.
        Texts expected;
    };
    // Wraps items as a language alternative, the form from which a text is chosen by xml:lang.
    auto alt = [](const std::string& items) { return "<rdf:Alt>" + items + "</rdf:Alt>"; };
    // Wraps items as an unordered array, whose items are joined with semicolons. An empty item in
    // the middle keeps both separators (a;;b), but an empty first item leaves no leading one (b).
    auto bag = [](const std::string& items) { return "<rdf:Bag>" + items + "</rdf:Bag>"; };
    // Rationals are divided and shown with four decimals: 10:11 gives 0.9091 and 125/10 gives
    // 12.5000. If either part reads as zero or as nothing, the text is kept, as in 0/1, 3/0 and
    // x/2. The aspect ratio takes a colon as its divider and turns the first one into a slash, so
    // 4:0:1 becomes 4/0:1. Its parts are clamped to int, so 99999999999:-99999999999 becomes
    // 2147483647 over -2147483648, shown as -1.0000. Altitude is worked out in single precision,
    // where 1e300 overflows to inf.
    const Case cases[] = {
        {"plain texts of every schema",
         "xmpDM:tapeName=\"T1\" tiff:Make=\"Maker\" tiff:software=\"Cutter 2\" "
         "aux:SerialNumber=\"42\" crs:WhiteBalance=\"Auto\" exif:GPSProcessingMethod=\"GPS\" "
         "xmp:Rating=\"5\" dc:identifier=\"id-1\"",
         "",
         {"tapeName", "Make", "software", "SerialNumber", "WhiteBalance", "GPSProcessingMethod",
          "Rating", "identifier"},
         {{"tapeName", "T1"},
          {"Make", "Maker"},
          {"software", "Cutter 2"},
          {"SerialNumber", "42"},
          {"WhiteBalance", "Auto"},
          {"GPSProcessingMethod", "GPS"},
          {"Rating", "5"},
          {"identifier", "id-1"}}},
        {"plain text in the wrong schema is absent",
         "tiff:tapeName=\"T1\" xmpDM:Make=\"M\"",
         "",
         {"tapeName", "Make"},
         {{"tapeName", ""}, {"Make", ""}}},
        {"title and description in the application language",
         "",
         "<dc:title>" +
             alt("<rdf:li xml:lang=\"x-default\">Default</rdf:li>"
                 "<rdf:li xml:lang=\"en-US\">English</rdf:li>") +
             "</dc:title><dc:description>" + alt("<rdf:li xml:lang=\"x-default\">About</rdf:li>") +
             "</dc:description>",
         {"Name", "description"},
         {{"Name", "English"}, {"description", "About"}}},
        {"plain title", "dc:title=\"Plain\"", "", {"Name"}, {{"Name", "Plain"}}},
        {"first creator",
         "",
         "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li>Bob</rdf:li></rdf:Seq></dc:creator>",
         {"creator"},
         {{"creator", "Ann"}}},
        {"qualified values read as their value",
         "",
         "<xmpDM:scene rdf:parseType=\"Resource\"><rdf:value>Scene 9</rdf:value>"
         "<xmp:Label>q</xmp:Label></xmpDM:scene><xmpDM:tapeName><rdf:Description "
         "rdf:value=\"Tape 2\" xmp:Label=\"q\"/></xmpDM:tapeName><dc:creator><rdf:Seq><rdf:li "
         "rdf:parseType=\"Resource\"><rdf:value>Ann</rdf:value><xmp:Label>q</xmp:Label>"
         "</rdf:li></rdf:Seq></dc:creator>",
         {"scene", "tapeName", "creator"},
         {{"scene", "Scene 9"}, {"tapeName", "Tape 2"}, {"creator", "Ann"}}},
        {"plain Dublin Core values read as one-item arrays",
         "dc:creator=\"Ann\" dc:relation=\"r1\"",
         "<dc:description>About</dc:description>",
         {"creator", "relation", "description"},
         {{"creator", "Ann"}, {"relation", "r1"}, {"description", "About"}}},
        {"relation a;b",
         "",
         "<dc:relation>" + bag("<rdf:li>a</rdf:li><rdf:li>b</rdf:li>") + "</dc:relation>",
         {"relation"},
         {{"relation", "a;b"}}},
        {"relation a;;b",
         "",
         "<dc:relation>" + bag("<rdf:li>a</rdf:li><rdf:li></rdf:li><rdf:li>b</rdf:li>") +
             "</dc:relation>",
         {"relation"},
         {{"relation", "a;;b"}}},
        {"relation with an empty first item",
         "",
         "<dc:relation>" + bag("<rdf:li></rdf:li><rdf:li>b</rdf:li>") + "</dc:relation>",
         {"relation"},
         {{"relation", "b"}}},
        {"booleans",
         "xmpDM:good=\"True\" xmpDM:loop=\"False\" xmpDM:videoAlphaUnityIsTransparent=\"true\"",
         "",
         {"good", "loop", "videoAlphaUnityIsTransparent"},
         {{"good", "Yes"}, {"loop", "No"}, {"videoAlphaUnityIsTransparent", ""}}},
        {"boolean 1", "xmpDM:good=\"1\"", "", {"good"}, {{"good", ""}}},
        {"frame size",
         "",
         "<xmpDM:videoFrameSize stDim:w=\"1920\" stDim:h=\"1080\" stDim:unit=\"pixel\"/>",
         {"videoFrameSize"},
         {{"videoFrameSize", "1920 x 1080 pixel"}}},
        {"frame size without unit",
         "",
         "<xmpDM:videoFrameSize stDim:w=\"1920\" stDim:h=\"1080\"/>",
         {"videoFrameSize"},
         {{"videoFrameSize", ""}}},
        {"pixel aspect ratio 10:11",
         "xmpDM:videoPixelAspectRatio=\"10:11\"",
         "",
         {"videoPixelAspectRatio"},
         {{"videoPixelAspectRatio", "0.9091"}}},
        {"pixel aspect ratio 0/0",
         "xmpDM:videoPixelAspectRatio=\"0/0\"",
         "",
         {"videoPixelAspectRatio"},
         {{"videoPixelAspectRatio", "0/0"}}},
        {"pixel aspect ratio abc",
         "xmpDM:videoPixelAspectRatio=\"abc\"",
         "",
         {"videoPixelAspectRatio"},
         {{"videoPixelAspectRatio", "abc"}}},
        {"pixel aspect ratio with a zero second part",
         "xmpDM:videoPixelAspectRatio=\"4:0:1\"",
         "",
         {"videoPixelAspectRatio"},
         {{"videoPixelAspectRatio", "4/0:1"}}},
        {"pixel aspect ratio beyond the int range is clamped",
         "xmpDM:videoPixelAspectRatio=\"99999999999:-99999999999\"",
         "",
         {"videoPixelAspectRatio"},
         {{"videoPixelAspectRatio", "-1.0000"}}},
        {"data rate 125/10",
         "xmpDM:fileDataRate=\"125/10\"",
         "",
         {"fileDataRate"},
         {{"fileDataRate", "12.5000MB/sec"}}},
        {"data rate 12",
         "xmpDM:fileDataRate=\"12\"",
         "",
         {"fileDataRate"},
         {{"fileDataRate", "12MB/sec"}}},
        {"data rate 0/1",
         "xmpDM:fileDataRate=\"0/1\"",
         "",
         {"fileDataRate"},
         {{"fileDataRate", "0/1MB/sec"}}},
        {"data rate absent", "", "", {"fileDataRate"}, {{"fileDataRate", ""}}},
        {"altitude 1000/10",
         "exif:GPSAltitude=\"1000/10\"",
         "",
         {"GPSAltitude"},
         {{"GPSAltitude", "100.0000"}}},
        {"altitude 3/0", "exif:GPSAltitude=\"3/0\"", "", {"GPSAltitude"}, {{"GPSAltitude", "3/0"}}},
        {"altitude 100", "exif:GPSAltitude=\"100\"", "", {"GPSAltitude"}, {{"GPSAltitude", "100"}}},
        {"altitude in single precision",
         "exif:GPSAltitude=\" +1/3x\"",
         "",
         {"GPSAltitude"},
         {{"GPSAltitude", "0.3333"}}},
        {"altitude beyond single precision",
         "exif:GPSAltitude=\"1e300/1\"",
         "",
         {"GPSAltitude"},
         {{"GPSAltitude", "inf"}}},
        {"altitude that reads as nothing",
         "exif:GPSAltitude=\"x/2\"",
         "",
         {"GPSAltitude"},
         {{"GPSAltitude", "x/2"}}},
        {"project reference",
         "",
         "<xmpDM:projectRef xmpDM:path=\"/p/x.proj\" xmpDM:type=\"movie\"/>",
         {"projectRef"},
         {{"projectRef", "Project path: /p/x.proj Project type: Movie"}}},
        {"project type alone",
         "",
         "<xmpDM:projectRef xmpDM:type=\"audio\"/>",
         {"projectRef"},
         {{"projectRef", "Project type: Audio"}}},
        {"project path alone",
         "",
         "<xmpDM:projectRef xmpDM:path=\"/p/x.proj\"/>",
         {"projectRef"},
         {{"projectRef", "Project path: /p/x.proj "}}},
        {"project type unknown",
         "",
         "<xmpDM:projectRef xmpDM:type=\"clip\"/>",
         {"projectRef"},
         {{"projectRef", "Project type: Unknown"}}},
        {"project type in another case",
         "",
         "<xmpDM:projectRef xmpDM:type=\"Still\"/>",
         {"projectRef"},
         {{"projectRef", "Project type: Unknown"}}},
        {"start and alternate timecodes",
         "",
         "<xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\" xmpDM:timeFormat=\"25Timecode\"/>"
         "<xmpDM:altTimecode rdf:parseType=\"Resource\"><xmpDM:timeValue>10:00:00:00"
         "</xmpDM:timeValue></xmpDM:altTimecode>",
         {"startTimecode", "altTimecode"},
         {{"startTimecode", "01:00:00:00"}, {"altTimecode", "10:00:00:00"}}},
        {"duration at 29.97",
         "",
         "<xmpDM:duration xmpDM:value=\"300\" xmpDM:scale=\"1001/30000\"/>",
         {"duration", "scale", "frameCount"},
         {{"duration", "00:00:10:00"},
          {"scale", "1001/30000"},
          {"frameCount", "300 @ 1001/30000"}}},
        {"duration at an unknown rate",
         "",
         "<xmpDM:duration xmpDM:value=\"300\" xmpDM:scale=\"1/1000\"/>",
         {"duration", "scale", "frameCount"},
         {{"duration", ""}, {"scale", "1/1000"}, {"frameCount", "300 @ 1/1000"}}},
        {"duration of absurd length",
         "",
         "<xmpDM:duration xmpDM:value=\"99999999999999999999999\" xmpDM:scale=\"1/25\"/>",
         {"duration", "frameCount"},
         {{"duration", ""}, {"frameCount", "99999999999999999999999 @ 1/25"}}},
        {"duration that is no struct",
         "xmpDM:duration=\"300\"",
         "",
         {"duration", "scale", "frameCount"},
         {{"duration", ""}, {"frameCount", ""}}},
        {"only the provider rows", "dc:title=\"T\"", "", {"Path", "ExtraPath"}, {}},
    };
    // The case name is printed on failure, since the maps alone do not tell which packet was read.
    for (const Case& c : cases)
        EXPECT_EQ(FromPacket(c.body, c.fields, c.attributes), c.expected) << c.name;
}

// A packet that parses but holds no properties still fills its rows, unlike one that does not
// parse, which gives an empty map.
TEST_F(XMPValueTest, EveryRowOfAnEmptyPacketIsTheEmptyText) {
    std::set<std::string> all;
    for (const auto& row : kXMPCrossReference) all.insert(row.property);
    const Texts texts = FromPacket("", all);
    // The table has 79 rows, and Path and ExtraPath are not filled from a packet, which leaves 77.
    EXPECT_EQ(texts.size(), 77u);
    EXPECT_FALSE(texts.count("Path"));
    EXPECT_FALSE(texts.count("ExtraPath"));
    // frameCount joins value and scale around a fixed separator, so with both parts empty the
    // separator alone remains.
    for (const auto& [key, text] : texts) EXPECT_EQ(text, key == "frameCount" ? " @ " : "") << key;
}

// Shows that the words and the unit go through the localiser while the number does not: 5/2
// becomes 2.5000 and the translated unit follows it, bringing its own leading space.
TEST_F(XMPValueTest, TextsFollowTheLocaliserAndTheApplicationLanguage) {
    auto& localizer = oxucore::config::Localizer::Get();
    // Translations are registered under the bare key, without the equals sign and default text
    // that follow it in the column labels.
    localizer.SetTranslation("$$$/Stravo/Provider/XMPFilesMetadata/UI/Yes", u"Ja");
    localizer.SetTranslation("$$$/Stravo/Provider/XMPFilesMetadata/UI/MBPerSec", u" MB/s");
    // Overrides the fixture's en_US. The underscore form must match the xml:lang value de-DE, so
    // Titel wins over the x-default item.
    oxucore::Locale::SetApplicationLanguage(u"de_DE");
    const Texts texts = FromPacket(
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Title</rdf:li>"
        "<rdf:li xml:lang=\"de-DE\">Titel</rdf:li></rdf:Alt></dc:title>",
        {"Name", "good", "fileDataRate"}, "xmpDM:good=\"True\" xmpDM:fileDataRate=\"5/2\"");
    EXPECT_EQ(texts, (Texts{{"Name", "Titel"}, {"good", "Ja"}, {"fileDataRate", "2.5000 MB/s"}}));
}

// Covers a cut-off tag, an empty string and a document that declares an entity in its DOCTYPE. The
// result must have no entries at all, so a caller can tell a broken packet from one without
// properties.
TEST_F(XMPValueTest, PacketThatDoesNotParseGivesAnEmptyMap) {
    // Has to exist before the calls, as it is there to collect what they log.
    oxucore::debug::TraceCapture capture;
    // The strings are built explicitly so that the list has one type and the loop variable binds
    // to its elements.
    for (const std::string& packet : {std::string("<x:xmpmeta"), std::string(""),
                                      std::string("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>")}) {
        EXPECT_TRUE(MakeValue(Fields({"Name", "scene"}), packet).empty()) << packet;
    }
    EXPECT_TRUE(capture.Lines().empty()) << "toolkit errors are not logged";
}

// Makes the toolkit fail at one read: the operation on a property, or at the
// n-th such read.
void FailAt(std::string operation, std::string name, std::function<void()> fail, int nth = 1) {
    // The counter is shared through a pointer because the hook is stored as a copy of the lambda,
    // and a lambda that is not mutable could not change a plain captured int. Each call of FailAt
    // starts again at zero.
    auto count = std::make_shared<int>(0);
    XMPTesting::SetReadHook([=](std::string_view op, std::string_view, std::string_view n) {
        // The counter sits last in the condition, so reads of other properties or by other
        // operations do not advance it. Testing for equality makes the failure happen once: with
        // nth 3, the first two matching reads and those after the third go through.
        if (op == operation && n == name && ++*count == nth) fail();
    });
}

// Derives from std::exception, the kind of failure that the readers write to the trace with its
// message.
void StdFailure() {
    throw std::runtime_error("boom");
}
// The toolkit's own error type, which must be absorbed without a trace line.
void ToolkitFailure() {
    throw XMPError(kXMPErr_BadValue, "bad");
}
// An int is neither a standard exception nor a toolkit error, so just a catch-all handler can stop
// it.
void OtherFailure() {
    throw 42;
}

// Holds a value for each structured or localised property in the failure cases, so the reader
// really gets as far as the read that is made to fail. The relation has three items so that the
// third read can fail after two have succeeded.
const char kPacketBody[] =
    "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Title</rdf:li></rdf:Alt></dc:title>"
    "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li></rdf:Seq></dc:creator>"
    "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">About</rdf:li></rdf:Alt>"
    "</dc:description>"
    "<dc:relation><rdf:Bag><rdf:li>a</rdf:li><rdf:li>b</rdf:li><rdf:li>c</rdf:li></rdf:Bag>"
    "</dc:relation>"
    "<xmpDM:projectRef xmpDM:type=\"movie\"/>"
    "<xmpDM:videoFrameSize stDim:w=\"1\" stDim:h=\"2\" stDim:unit=\"pixel\"/>"
    "<xmpDM:startTimecode xmpDM:timeValue=\"01:00:00:00\"/>"
    "<xmpDM:duration xmpDM:value=\"25\" xmpDM:scale=\"1/25\"/>";
// The simple properties for the same cases. With these present, an empty text in a failure test
// comes from the injected error and not from a missing property.
const char kPacketAttributes[] =
    "xmpDM:scene=\"S\" xmpDM:good=\"True\" xmpDM:fileDataRate=\"1/2\" exif:GPSAltitude=\"1/2\" "
    "xmpDM:videoPixelAspectRatio=\"1/1\"";

// Runs each reader against three kinds of exception and checks the row's text, the other rows and
// the log. The expected context is the reader's full signature, so renaming a reader or changing
// its parameters means changing the string here as well.
TEST_F(XMPValueTest, EachReaderLogsStandardExceptionsWithItsSignature) {
    struct Case {
        const char* field;
        const char* operation;
        // The property that the toolkit is asked for, which can differ from the requested column:
        // scale is read from the duration struct and Name from title.
        const char* property;
        const char* context;
        std::optional<std::string> text;  // nothing: the row has no entry
        // Which matching read fails. The relation case uses 3: items a and b are already joined
        // when the third read throws, and that partial text is kept.
        int nth = 1;
    };
    // Most readers catch the error themselves and return an empty text, which still makes an
    // entry. For scale and Name the error leaves no entry.
    const Case cases[] = {
        {"scene", "GetProperty", "scene",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetTextProperty(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"good", "GetProperty", "good",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetBooleanProperty(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"startTimecode", "GetStructField", "startTimecode",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetTimecodeValue(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"GPSAltitude", "GetProperty", "GPSAltitude",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetRationalPropertyAsFloat(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"fileDataRate", "GetProperty", "fileDataRate",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetRationalPropertyAsFloat(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"description", "GetLocalizedText", "description",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetLocalizedTextProperty(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"creator", "GetArrayItem", "creator",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetArrayString(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &, "
         "std::uint32_t)",
         ""},
        {"relation", "GetArrayItem", "relation",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetArray(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &, const std::string "
         "&)",
         "a;b", 3},
        {"projectRef", "GetStructField", "projectRef",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetProjectProperty(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"videoFrameSize", "GetStructField", "videoFrameSize",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetFrameSize(Vyr::XMPSupport::CrossReferenceEnum, XMPMeta &)",
         ""},
        {"videoPixelAspectRatio", "GetProperty", "videoPixelAspectRatio",
         "std::string Vyr::XMPSupport::(anonymous "
         "namespace)::GetVideoPixelAspectRatioProperty(Vyr::XMPSupport::CrossReferenceEnum, "
         "XMPMeta &)",
         ""},
        {"scale", "GetStructField", "duration",
         "bool Vyr::XMPSupport::(anonymous namespace)::GetDurationComponents(XMPMeta &, "
         "std::string &, std::string &)",
         std::nullopt},
        {"Name", "GetLocalizedText", "title",
         "Provider::Value_t Vyr::XMPSupport::_MakeValue(XMPMeta &, const "
         "Vyr::XMPSupport::FieldBitSet &)",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // These are plain functions, so the loop variable is a function pointer and can be
        // compared with StdFailure below.
        for (auto failure : {StdFailure, ToolkitFailure, OtherFailure}) {
            // A new capture for each run, so the line count below belongs to this one failure.
            oxucore::debug::TraceCapture capture;
            FailAt(c.operation, c.property, failure, c.nth);
            // tapeName is requested as a second row to show that the failure of one reader does
            // not end the whole read.
            const Texts texts = FromPacket(kPacketBody, {c.field, "tapeName"}, kPacketAttributes);
            XMPTesting::SetReadHook({});
            const auto it = texts.find(c.field);
            // Turns a missing entry into nullopt, so that it is not mistaken for an entry with
            // empty text.
            EXPECT_EQ(it == texts.end() ? std::nullopt : std::optional(it->second), c.text)
                << c.field;
            // The packet holds no tapeName, so its text is empty; what counts is that the entry
            // exists.
            EXPECT_EQ(texts.count("tapeName"), 1u) << "other rows are still filled: " << c.field;
            const auto lines = capture.Lines();
            if (failure == StdFailure) {
                // Fatal on purpose of the next two checks, which read the first line and would go
                // out of range on an empty list.
                ASSERT_EQ(lines.size(), 1u) << c.field;
                EXPECT_EQ(lines[0].category, "Exception");
                EXPECT_EQ(lines[0].message, std::string(c.context) + ": boom") << c.field;
            } else {
                EXPECT_TRUE(lines.empty()) << c.field;
            }
        }
    }
}

// Follows the two-step read of a title: the localised text first, then a plain read if that raises
// a bad XPath error. Any other error in the first step, or an error in the second, leaves Name out
// of the map, whereas a plain read that finds no text gives an empty Name.
TEST_F(XMPValueTest, TitleErrorsOtherThanBadXPathLeaveNoName) {
    FailAt("GetLocalizedText", "title", [] { throw XMPError(kXMPErr_BadXPath, "wrong form"); });
    EXPECT_EQ(FromPacket("", {"Name"}, "dc:title=\"Plain\""), (Texts{{"Name", ""}}))
        << "an injected 102 stores the plain reading, which a title (a language alternative, "
           "even when written plain) answers without text";
    const std::string bagTitle = "<dc:title><rdf:Bag><rdf:li>Plain</rdf:li></rdf:Bag></dc:title>";
    // The injected error has to go first, because this packet must make the toolkit raise the
    // error by itself.
    XMPTesting::SetReadHook({});
    EXPECT_EQ(FromPacket(bagTitle, {"Name", "scene"}, "xmpDM:scene=\"S\""),
              (Texts{{"Name", ""}, {"scene", "S"}}))
        << "a title that is no language alternative raises 102 and is read plain";
    // Hooks the plain read this time. The localised read of the bag still fails on its own, so the
    // second step is reached and then throws. The scene row must survive.
    FailAt("GetProperty", "title", ToolkitFailure);
    EXPECT_EQ(FromPacket(bagTitle, {"Name", "scene"}, "xmpDM:scene=\"S\""), (Texts{{"scene", "S"}}))
        << "a failing plain read after 102 leaves no name";
    // Here the first step fails with a different error code, so the plain read is not tried as a
    // substitute and Name stays out, although the packet has a proper title.
    FailAt("GetLocalizedText", "title", ToolkitFailure);
    EXPECT_EQ(FromPacket(kPacketBody, {"Name", "scene"}, kPacketAttributes),
              (Texts{{"scene", "S"}}));
}

// Fails the second read of the duration struct, after the first has succeeded, to show that a
// half-read duration is not displayed. The hook fires once, yet all three rows must reflect it:
// duration and frameCount turn empty and scale has no entry.
TEST_F(XMPValueTest, DurationErrorsEmptyTheDurationRowsAndDropTheScale) {
    FailAt("GetStructField", "duration", ToolkitFailure, 2);
    EXPECT_EQ(FromPacket(kPacketBody, {"duration", "scale", "frameCount"}, kPacketAttributes),
              (Texts{{"duration", ""}, {"frameCount", ""}}));
}

// Adds files on disk to the base fixture and inherits its resets.
class XMPValueFileTest : public XMPValueTest {
  protected:
    // Takes the MakeValue overload that opens a path, where FromPacket uses the one that parses
    // text already in memory.
    Texts FromFile(const std::string& path, const std::set<std::string>& fields) {
        return TextsOf(MakeValue(path, Fields(fields)));
    }

    // GoogleTest builds a new fixture object for each test, so files of the same name in different
    // tests do not meet.
    vyrtest::TempDir dir_;
};

// Reads the same property from a packet inside the file and from an .xmp file beside it. Path is
// requested but gets no entry, as MakeValue leaves that row out even when it is given a path.
TEST_F(XMPValueFileTest, EmbeddedAndSidecarXMP) {
    const std::string jpeg = dir_.WriteFile(
        "photo.jpg", vyrtest::JPEGWithXMP(XMPPacket("", "xmpDM:scene=\"embedded\"")));
    EXPECT_EQ(FromFile(jpeg, {"scene", "Name", "Path"}),
              (Texts{{"scene", "embedded"}, {"Name", ""}}));
    // The media file has no packet of its own, so its texts can come from the sidecar alone. The
    // space after the last hex escape ends it; a hex digit there would be taken as part of the
    // escape.
    const std::string mxf = dir_.WriteFile("clip.MXF", "\x06\x0E\x2B\x34 no packet");
    // The sidecar has the media file's base name with .xmp in place of the extension, here
    // replacing an upper-case one.
    dir_.WriteFile("clip.xmp", XMPPacket("", "xmpDM:scene=\"sidecar\" xmpDM:good=\"True\""));
    EXPECT_EQ(FromFile(mxf, {"scene", "good"}), (Texts{{"scene", "sidecar"}, {"good", "Yes"}}));
}

// Covers a file without a packet, a missing file, a directory and an empty path. frameCount is
// among the fields because it would show its bare separator if the rows had been filled from empty
// metadata.
TEST_F(XMPValueFileTest, FilesWithoutReadableXMPGiveAnEmptyMap) {
    const std::set<std::string> fields = {"Name", "scene", "frameCount", "duration"};
    EXPECT_TRUE(FromFile(dir_.WriteFile("plain.mov", "no metadata"), fields).empty());
    EXPECT_TRUE(FromFile(dir_ / "missing.mov", fields).empty());
    EXPECT_TRUE(FromFile(dir_.MakeDir("folder.mov"), fields).empty());
    EXPECT_TRUE(FromFile("", fields).empty());
}

// The packet is found by its markers but its tags do not match. Unlike broken text handed over
// directly, this gives the rows of an empty packet, including the bare frameCount separator.
TEST_F(XMPValueFileTest, MalformedEmbeddedPacketGivesEmptyTexts) {
    const std::string path =
        dir_.WriteFile("bad.jpg", "<?xpacket begin=\"\"?><a><b></a><?xpacket end=\"w\"?>");
    EXPECT_EQ(FromFile(path, {"scene", "frameCount"}),
              (Texts{{"scene", ""}, {"frameCount", " @ "}}));
}

// Whatever the open throws, the caller gets an empty map; the kinds of failure differ just in
// whether a trace line is written.
TEST_F(XMPValueFileTest, OpenFailuresAreAbsorbedOrLogged) {
    // The file holds a good packet with a scene, so an empty result can be put down to the
    // injected failure.
    const std::string path = dir_.WriteFile("x.jpg", XMPPacket("", "xmpDM:scene=\"S\""));
    const std::string context =
        "Provider::Value_t Vyr::XMPSupport::MakeValue(const Provider::Path_t &, const "
        "Vyr::XMPSupport::FieldBitSet &)";
    for (auto failure : {StdFailure, ToolkitFailure, OtherFailure}) {
        oxucore::debug::TraceCapture capture;
        // Captures the loop variable by reference, so the hook must be taken away before the
        // iteration ends.
        XMPTesting::SetReadHook([&](std::string_view op, std::string_view, std::string_view) {
            if (op == "OpenFile") failure();
        });
        EXPECT_TRUE(FromFile(path, {"scene"}).empty());
        XMPTesting::SetReadHook({});
        // Comparing the two booleans checks both directions: the line must be there for the
        // standard exception and absent for the other two.
        EXPECT_EQ(capture.Contains("Exception", context + ": boom"), failure == StdFailure);
    }
}

// Four threads read the same eight files twenty times each, 640 reads in all, and each read must
// give the scene of its own file. A mix-up through shared state would show as a wrong or missing
// scene.
TEST_F(XMPValueFileTest, ConcurrencyOfReadsOnManyThreadsGivesTheSameColumns) {
    std::vector<std::string> paths;
    for (int i = 0; i < 8; ++i) {
        const std::string scene = "scene " + std::to_string(i);
        // Odd numbers get the packet inside the file and even ones a sidecar, so both ways of
        // reading run at the same time.
        paths.push_back(i % 2 ? dir_.WriteFile("clip" + std::to_string(i) + ".jpg",
                                               XMPPacket("", "xmpDM:scene=\"" + scene + "\""))
                              : dir_.WriteFile("clip" + std::to_string(i) + ".mxf", "no packet"));
        if (i % 2 == 0)
            dir_.WriteFile("clip" + std::to_string(i) + ".xmp",
                           XMPPacket("", "xmpDM:scene=\"" + scene + "\""));
    }
    // Built once before the threads start and then just read by them, so it needs no lock.
    const FieldBitSet fields = Fields({"scene", "Name", "duration", "frameCount"});
    std::vector<std::thread> threads;
    // Atomic because all the threads may add to it at once.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                for (std::size_t i = 0; i < paths.size(); ++i) {
                    const auto value = MakeValue(paths[i], fields);
                    const auto it = value.find("scene");
                    // The end check must come first, as the second half dereferences the iterator.
                    // Comparing whole values also counts a value of another type as wrong.
                    if (it == value.end() ||
                        it->second != any_value_t("scene " + std::to_string(i)))
                        ++wrong;
                }
            }
        });
    }
    // The threads use paths, fields and the counter by reference, so they must finish before the
    // count is read and before those variables go away. Destroying a thread that is still joinable
    // would also end the program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
