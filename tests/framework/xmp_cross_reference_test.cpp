/*
 * Pins the column table of XMP properties against a second copy written out by hand, then checks
 * the functions that work from that table. The row number ties it together: it is the index into
 * the table, the value of the matching enumerator and the bit that ParseFields sets for a property
 * name. A moved, renamed or inserted row therefore has to be changed here too, or these tests
 * fail. The tests keep no state between them, so their order does not matter.
 */
#include "framework/xmp_cross_reference.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/xmp/xmp_namespaces.h"

namespace {

using namespace Vyr::XMPSupport;

// One row of the hand-written copy. The row number is spelled out instead of taken from the
// position in the array, so a failure message can name the row and the table can be read beside
// the enumerators.
struct ExpectedRow {
    int row;
    // Compared by exact spelling, including case: creator, CreateDate and projectRef follow three
    // different styles and each must stay as it is.
    const char* property;
    // The whole label is compared, both the key before the equals sign and the text after it. The
    // last part of the key can differ from the property, as with Path and FilePath or CreatorTool
    // and CreateTool.
    const char* label;
    // Kept as the short prefix, not the namespace URI, and turned into the URI by SchemaOfPrefix
    // when the rows are compared.
    const char* prefix;
};

// The column table as published to providers and callers, row by row.
const ExpectedRow kExpected[] = {
    {0, "Name", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Name=Name", "none"},
    {1, "Path", "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path", "none"},
    {2, "ExtraPath", "$$$/Stravo/Provider/XMPFilesMetadata/Column/ExtraPath=Additional File Path",
     "none"},
    {3, "creator", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Creator=Creator", "dc"},
    {4, "identifier", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Identifier=Identifier", "dc"},
    {5, "description", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Description=Description", "dc"},
    {6, "relation", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Relations=Relations", "dc"},
    {7, "CreateDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/CreationDate=Date Created",
     "xmp"},
    {8, "CreatorTool", "$$$/Stravo/Provider/XMPFilesMetadata/Column/CreateTool=Creation Tool",
     "xmp"},
    {9, "Label", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Label=Label", "xmp"},
    {10, "MetadataDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/MetadataDate=Metadata Date",
     "xmp"},
    {11, "ModifyDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/ModifyDate=Date Modified",
     "xmp"},
    {12, "Nickname", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Nickname=Nickname", "xmp"},
    {13, "Rating", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Rating=Rating", "xmp"},
    {14, "projectRef", "$$$/Stravo/Provider/XMPFilesMetadata/Column/projectRef=Project Reference",
     "xmpDM"},
    {15, "videoFrameRate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFrameRate=Frame Rate",
     "xmpDM"},
    {16, "videoFrameSize", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFrameSize=Frame Size",
     "xmpDM"},
    {17, "videoPixelDepth",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoPixelDepth=Pixel Depth", "xmpDM"},
    {18, "videoPixelAspectRatio",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoPixelAspectRatio=Pixel Aspect Ratio",
     "xmpDM"},
    {19, "videoColorSpace",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoColorSpace=Color Space", "xmpDM"},
    {20, "videoAlphaMode", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoAlphaMode=Alpha Mode",
     "xmpDM"},
    {21, "videoAlphaUnityIsTransparent",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoAlphaUnityIsTransparent=Alpha Unity Is "
     "Transparent",
     "xmpDM"},
    {22, "videoCompressor",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoCompressor=Video Compressor", "xmpDM"},
    {23, "videoFieldOrder",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFieldOrder=Video Field Order", "xmpDM"},
    {24, "pullDown", "$$$/Stravo/Provider/XMPFilesMetadata/Column/pullDown=Pulldown", "xmpDM"},
    {25, "audioSampleRate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioSampleRate=Audio Sample Rate", "xmpDM"},
    {26, "audioSampleType",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioSampleType=Audio Sample Type", "xmpDM"},
    {27, "audioChannelType",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioChannelType=Audio Channel Type", "xmpDM"},
    {28, "audioCompressor",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioCompressor=Audio Compressor", "xmpDM"},
    {29, "speakerPlacement",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/speakerPlacement=Speaker Placement", "xmpDM"},
    {30, "fileDataRate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/fileDataRate=File Data Rate",
     "xmpDM"},
    {31, "tapeName", "$$$/Stravo/Provider/XMPFilesMetadata/Column/tapeName=Tape Name", "xmpDM"},
    {32, "altTapeName",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/altTapeName=Alternate Tape Name", "xmpDM"},
    {33, "startTimecode",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/startTimeCode=Start Timecode", "xmpDM"},
    {34, "altTimecode",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/altTimeCode=Alternate Timecode", "xmpDM"},
    {35, "duration", "$$$/Stravo/Provider/XMPFilesMetadata/Column/duration=Duration", "xmpDM"},
    {36, "scale", "$$$/Stravo/Provider/XMPFilesMetadata/Column/scale=Timescale", "xmpDM"},
    {37, "good", "$$$/Stravo/Provider/XMPFilesMetadata/Column/good=Good", "xmpDM"},
    {38, "scene", "$$$/Stravo/Provider/XMPFilesMetadata/Column/scene=Scene", "xmpDM"},
    {39, "shotName", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotName=Shot Name", "xmpDM"},
    {40, "shotNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotNumber=Shot Number",
     "xmpDM"},
    {41, "takeNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/takeNumber=Take Number",
     "xmpDM"},
    {42, "shotLocation", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotLocation=Shot Location",
     "xmpDM"},
    {43, "shotDay", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotDay=Day of Shoot", "xmpDM"},
    {44, "shotDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotDate=Shot Date", "xmpDM"},
    {45, "camera", "$$$/Stravo/Provider/XMPFilesMetadata/Column/camera=Camera", "xmpDM"},
    {46, "cameraModel", "$$$/Stravo/Provider/XMPFilesMetadata/Column/cameraModel=Camera Model",
     "xmpDM"},
    {47, "cameraMove", "$$$/Stravo/Provider/XMPFilesMetadata/Column/cameraMove=Camera Move",
     "xmpDM"},
    {48, "comment", "$$$/Stravo/Provider/XMPFilesMetadata/Column/comment=Comment", "xmpDM"},
    {49, "logComment", "$$$/Stravo/Provider/XMPFilesMetadata/Column/logComment=Log Comment",
     "xmpDM"},
    {50, "videoModDate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoModDate=Video Modification Date", "xmpDM"},
    {51, "audioModDate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioModDate=Audio Modification Date", "xmpDM"},
    {52, "metadataModDate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/metadataModDate=Metadata Modification Date",
     "xmpDM"},
    {53, "artist", "$$$/Stravo/Provider/XMPFilesMetadata/Column/artist=Artist", "xmpDM"},
    {54, "album", "$$$/Stravo/Provider/XMPFilesMetadata/Column/album=Album", "xmpDM"},
    {55, "trackNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/trackNumber=Track Number",
     "xmpDM"},
    {56, "genre", "$$$/Stravo/Provider/XMPFilesMetadata/Column/genre=Genre", "xmpDM"},
    {57, "copyright", "$$$/Stravo/Provider/XMPFilesMetadata/Column/copyright=Copyright", "xmpDM"},
    {58, "releaseDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/releaseDate=Release Date",
     "xmpDM"},
    {59, "composer", "$$$/Stravo/Provider/XMPFilesMetadata/Column/composer=Composer", "xmpDM"},
    {60, "engineer", "$$$/Stravo/Provider/XMPFilesMetadata/Column/engineer=Engineer", "xmpDM"},
    {61, "tempo", "$$$/Stravo/Provider/XMPFilesMetadata/Column/tempo=Tempo", "xmpDM"},
    {62, "instrument", "$$$/Stravo/Provider/XMPFilesMetadata/Column/instrument=Instrument",
     "xmpDM"},
    {63, "introTime", "$$$/Stravo/Provider/XMPFilesMetadata/Column/introTime=Intro Time", "xmpDM"},
    {64, "outCue", "$$$/Stravo/Provider/XMPFilesMetadata/Column/outCue=Out Cue", "xmpDM"},
    {65, "relativeTimestamp",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/relativeTimestamp=Relative Timestamp", "xmpDM"},
    {66, "loop", "$$$/Stravo/Provider/XMPFilesMetadata/Column/loop=Loop", "xmpDM"},
    {67, "numberOfBeats",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/numberOfBeats=Number of Beats", "xmpDM"},
    {68, "frameCount", "$$$/Stravo/Provider/XMPFilesMetadata/Column/frameCount=Frame Count",
     "none"},
    {69, "SerialNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/serialNumber=Serial Number",
     "aux"},
    {70, "Make", "$$$/Stravo/Provider/XMPFilesMetadata/Column/make=Make", "tiff"},
    {71, "Model", "$$$/Stravo/Provider/XMPFilesMetadata/Column/model=Model", "tiff"},
    {72, "GPSAltitude", "$$$/Stravo/Provider/XMPFilesMetadata/Column/altitude=Altitude", "exif"},
    {73, "GPSAltitudeRef", "$$$/Stravo/Provider/XMPFilesMetadata/Column/altitudeRef=Altitude Ref.",
     "exif"},
    {74, "GPSLatitude", "$$$/Stravo/Provider/XMPFilesMetadata/Column/latitude=Latitude", "exif"},
    {75, "GPSLongitude", "$$$/Stravo/Provider/XMPFilesMetadata/Column/longitude=Longitude", "exif"},
    {76, "GPSProcessingMethod",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/GPSProcessingMethod=GPS Processing Method",
     "exif"},
    {77, "software", "$$$/Stravo/Provider/XMPFilesMetadata/Column/software=Software", "tiff"},
    {78, "WhiteBalance", "$$$/Stravo/Provider/XMPFilesMetadata/Column/WhiteBalance=White Balance",
     "crs"},
};

// The namespace registered for a row's prefix; none for the rows marked none.
std::string SchemaOfPrefix(const std::string& prefix) {
    // The word none is a marker of this table and not a prefix, so it must be answered before the
    // lookup, which would otherwise report it as unregistered.
    if (prefix == "none") return "";
    const char* uri = XMPNamespaces::URIOfPrefix(prefix);
    // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that returns
    // a value. The function goes on and must still return something.
    EXPECT_TRUE(uri) << prefix;
    // Building a std::string from a null pointer is undefined, so an unknown prefix gives a
    // question mark instead. That text matches no namespace URI, so the caller's comparison fails
    // as well and names the row.
    return uri ? uri : "?";
}

// Walks the hand-written copy and looks each row up by its own number. The numbers run from 0 to
// 78 without gaps or repeats, so together with the size check every row of the real table is
// compared once.
TEST(XMPCrossReferenceTest, EveryRowAsPublished) {
    // Stops the build when a row is added to or removed from one of the two tables alone. Without
    // it, a new row at the end of the real table would go unchecked.
    static_assert(std::size(kExpected) == kXMPCrossReferenceCount);
    for (const ExpectedRow& e : kExpected) {
        const XMPCrossReference& row = kXMPCrossReference[e.row];
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(row.property, e.property) << "row " << e.row;
        EXPECT_STREQ(row.label, e.label) << "row " << e.row;
        EXPECT_EQ(row.schemaNamespace, SchemaOfPrefix(e.prefix)) << "row " << e.row;
    }
}

// Checks that the enumerators still work as indexes into the table. The samples sit at both ends
// and in between (rows 0 to 3, 44, 68, 69, 77 and 78), so an enumerator inserted or dropped in the
// middle shifts the later ones and shows up here.
TEST(XMPCrossReferenceTest, EnumeratorsNameTheirRows) {
    struct Case {
        CrossReferenceEnum row;
        const char* property;
    };
    // Each element names its type because the loop cannot deduce a list type from bare braces.
    for (const Case& c : {Case{kName, "Name"}, Case{kPath, "Path"}, Case{kExtraPath, "ExtraPath"},
                          Case{kCreator, "creator"}, Case{kShotDate, "shotDate"},
                          Case{kFrameCount, "frameCount"}, Case{kSerialNumber, "SerialNumber"},
                          Case{kSoftware, "software"}, Case{kWhiteBalance, "WhiteBalance"}})
        EXPECT_STREQ(kXMPCrossReference[c.row].property, c.property);
}

// A field name must equal a property name in full and in case to set its bit; other names are
// skipped without an error.
TEST(XMPCrossReferenceTest, ParseFieldsMatchesNamesExactly) {
    struct Case {
        const char* name;
        std::set<std::string> fields;
        std::set<int> bits;
    };
    // The expected bits are row numbers of the table above. In the last case Size, Directory and
    // the empty name match no row while tapeName is row 31, so bit 31 is the one left set.
    const Case cases[] = {
        {"empty set", {}, {}},
        {"case differs", {"name", "shotdate", "NAME", "Software"}, {}},
        {"exact names", {"Name", "shotDate"}, {0, 44}},
        {"provider rows", {"Path", "ExtraPath", "frameCount"}, {1, 2, 68}},
        {"unknown names ignored", {"Size", "Directory", "tapeName", ""}, {31}},
    };
    for (const Case& c : cases) {
        const FieldBitSet bits = ParseFields(c.fields);
        // Goes through all 79 rows, not just the expected bits, so a bit set by mistake fails as
        // surely as a missing one.
        for (int i = 0; i < 79; ++i)
            EXPECT_EQ(bits[i], c.bits.count(i) == 1) << c.name << " bit " << i;
    }
}

// Feeds the table's own property names back in, so a row that ParseFields cannot reach would leave
// its bit clear.
TEST(XMPCrossReferenceTest, ParseFieldsOfEveryPropertyNameSetsEveryBit) {
    std::set<std::string> all;
    for (const auto& row : kXMPCrossReference) all.insert(row.property);
    EXPECT_TRUE(ParseFields(all).all());
    // Names that match no row must neither clear a bit nor disturb the others, even when the full
    // set is asked for.
    all.insert("Unrelated");
    all.insert("Size");
    EXPECT_EQ(ParseFields(all), FieldBitSet().set());
}

// Closes the circle between the two functions: the names that AllFieldNames gives must select
// every row when they go through ParseFields.
TEST(XMPCrossReferenceTest, AllFieldNamesAreEveryRowsProperty) {
    const std::set<std::string> names = AllFieldNames();
    // A set drops duplicates, so the size can equal the row count just when no two rows share a
    // property name. Texts and labels are keyed by that name, and a shared one would make two rows
    // collide.
    EXPECT_EQ(names.size(), kXMPCrossReferenceCount);
    EXPECT_TRUE(ParseFields(names).all());
}

// The result is keyed by property name and holds the label as it stands in the table, key and
// default text included, without translation.
TEST(XMPCrossReferenceTest, FieldLabelsOfChosenRows) {
    // Path is given twice and ahead of Name to show that neither a repeat nor the order of the
    // request changes the result.
    EXPECT_EQ(FieldLabels({kPath, kName, kPath}),
              (std::map<std::string, std::string>{
                  {"Name", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Name=Name"},
                  {"Path", "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path"}}));
    // No rows chosen means no labels; an empty request does not stand for all of them.
    EXPECT_TRUE(FieldLabels({}).empty());
}

}  // namespace
