#include "framework/xmp_cross_reference.h"

#include "platform/xmp/xmp_namespaces.h"

namespace Vyr::XMPSupport {

using namespace XMPNamespaces;

const XMPCrossReference kXMPCrossReference[kXMPCrossReferenceCount] = {
    {"Name", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Name=Name", ""},
    {"Path", "$$$/Stravo/Provider/XMPFilesMetadata/Column/FilePath=File Path", ""},
    {"ExtraPath", "$$$/Stravo/Provider/XMPFilesMetadata/Column/ExtraPath=Additional File Path", ""},
    {"creator", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Creator=Creator", kDC},
    {"identifier", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Identifier=Identifier", kDC},
    {"description", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Description=Description", kDC},
    {"relation", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Relations=Relations", kDC},
    {"CreateDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/CreationDate=Date Created", kXMP},
    {"CreatorTool", "$$$/Stravo/Provider/XMPFilesMetadata/Column/CreateTool=Creation Tool", kXMP},
    {"Label", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Label=Label", kXMP},
    {"MetadataDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/MetadataDate=Metadata Date",
     kXMP},
    {"ModifyDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/ModifyDate=Date Modified", kXMP},
    {"Nickname", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Nickname=Nickname", kXMP},
    {"Rating", "$$$/Stravo/Provider/XMPFilesMetadata/Column/Rating=Rating", kXMP},
    {"projectRef", "$$$/Stravo/Provider/XMPFilesMetadata/Column/projectRef=Project Reference",
     kDynamicMedia},
    {"videoFrameRate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFrameRate=Frame Rate",
     kDynamicMedia},
    {"videoFrameSize", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFrameSize=Frame Size",
     kDynamicMedia},
    {"videoPixelDepth", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoPixelDepth=Pixel Depth",
     kDynamicMedia},
    {"videoPixelAspectRatio",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoPixelAspectRatio=Pixel Aspect Ratio",
     kDynamicMedia},
    {"videoColorSpace", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoColorSpace=Color Space",
     kDynamicMedia},
    {"videoAlphaMode", "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoAlphaMode=Alpha Mode",
     kDynamicMedia},
    {"videoAlphaUnityIsTransparent",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoAlphaUnityIsTransparent=Alpha Unity Is "
     "Transparent",
     kDynamicMedia},
    {"videoCompressor",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoCompressor=Video Compressor", kDynamicMedia},
    {"videoFieldOrder",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoFieldOrder=Video Field Order",
     kDynamicMedia},
    {"pullDown", "$$$/Stravo/Provider/XMPFilesMetadata/Column/pullDown=Pulldown", kDynamicMedia},
    {"audioSampleRate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioSampleRate=Audio Sample Rate",
     kDynamicMedia},
    {"audioSampleType",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioSampleType=Audio Sample Type",
     kDynamicMedia},
    {"audioChannelType",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioChannelType=Audio Channel Type",
     kDynamicMedia},
    {"audioCompressor",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioCompressor=Audio Compressor", kDynamicMedia},
    {"speakerPlacement",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/speakerPlacement=Speaker Placement",
     kDynamicMedia},
    {"fileDataRate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/fileDataRate=File Data Rate",
     kDynamicMedia},
    {"tapeName", "$$$/Stravo/Provider/XMPFilesMetadata/Column/tapeName=Tape Name", kDynamicMedia},
    {"altTapeName", "$$$/Stravo/Provider/XMPFilesMetadata/Column/altTapeName=Alternate Tape Name",
     kDynamicMedia},
    {"startTimecode", "$$$/Stravo/Provider/XMPFilesMetadata/Column/startTimeCode=Start Timecode",
     kDynamicMedia},
    {"altTimecode", "$$$/Stravo/Provider/XMPFilesMetadata/Column/altTimeCode=Alternate Timecode",
     kDynamicMedia},
    {"duration", "$$$/Stravo/Provider/XMPFilesMetadata/Column/duration=Duration", kDynamicMedia},
    {"scale", "$$$/Stravo/Provider/XMPFilesMetadata/Column/scale=Timescale", kDynamicMedia},
    {"good", "$$$/Stravo/Provider/XMPFilesMetadata/Column/good=Good", kDynamicMedia},
    {"scene", "$$$/Stravo/Provider/XMPFilesMetadata/Column/scene=Scene", kDynamicMedia},
    {"shotName", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotName=Shot Name", kDynamicMedia},
    {"shotNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotNumber=Shot Number",
     kDynamicMedia},
    {"takeNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/takeNumber=Take Number",
     kDynamicMedia},
    {"shotLocation", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotLocation=Shot Location",
     kDynamicMedia},
    {"shotDay", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotDay=Day of Shoot", kDynamicMedia},
    {"shotDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/shotDate=Shot Date", kDynamicMedia},
    {"camera", "$$$/Stravo/Provider/XMPFilesMetadata/Column/camera=Camera", kDynamicMedia},
    {"cameraModel", "$$$/Stravo/Provider/XMPFilesMetadata/Column/cameraModel=Camera Model",
     kDynamicMedia},
    {"cameraMove", "$$$/Stravo/Provider/XMPFilesMetadata/Column/cameraMove=Camera Move",
     kDynamicMedia},
    {"comment", "$$$/Stravo/Provider/XMPFilesMetadata/Column/comment=Comment", kDynamicMedia},
    {"logComment", "$$$/Stravo/Provider/XMPFilesMetadata/Column/logComment=Log Comment",
     kDynamicMedia},
    {"videoModDate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/videoModDate=Video Modification Date",
     kDynamicMedia},
    {"audioModDate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/audioModDate=Audio Modification Date",
     kDynamicMedia},
    {"metadataModDate",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/metadataModDate=Metadata Modification Date",
     kDynamicMedia},
    {"artist", "$$$/Stravo/Provider/XMPFilesMetadata/Column/artist=Artist", kDynamicMedia},
    {"album", "$$$/Stravo/Provider/XMPFilesMetadata/Column/album=Album", kDynamicMedia},
    {"trackNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/trackNumber=Track Number",
     kDynamicMedia},
    {"genre", "$$$/Stravo/Provider/XMPFilesMetadata/Column/genre=Genre", kDynamicMedia},
    {"copyright", "$$$/Stravo/Provider/XMPFilesMetadata/Column/copyright=Copyright", kDynamicMedia},
    {"releaseDate", "$$$/Stravo/Provider/XMPFilesMetadata/Column/releaseDate=Release Date",
     kDynamicMedia},
    {"composer", "$$$/Stravo/Provider/XMPFilesMetadata/Column/composer=Composer", kDynamicMedia},
    {"engineer", "$$$/Stravo/Provider/XMPFilesMetadata/Column/engineer=Engineer", kDynamicMedia},
    {"tempo", "$$$/Stravo/Provider/XMPFilesMetadata/Column/tempo=Tempo", kDynamicMedia},
    {"instrument", "$$$/Stravo/Provider/XMPFilesMetadata/Column/instrument=Instrument",
     kDynamicMedia},
    {"introTime", "$$$/Stravo/Provider/XMPFilesMetadata/Column/introTime=Intro Time",
     kDynamicMedia},
    {"outCue", "$$$/Stravo/Provider/XMPFilesMetadata/Column/outCue=Out Cue", kDynamicMedia},
    {"relativeTimestamp",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/relativeTimestamp=Relative Timestamp",
     kDynamicMedia},
    {"loop", "$$$/Stravo/Provider/XMPFilesMetadata/Column/loop=Loop", kDynamicMedia},
    {"numberOfBeats", "$$$/Stravo/Provider/XMPFilesMetadata/Column/numberOfBeats=Number of Beats",
     kDynamicMedia},
    {"frameCount", "$$$/Stravo/Provider/XMPFilesMetadata/Column/frameCount=Frame Count", ""},
    {"SerialNumber", "$$$/Stravo/Provider/XMPFilesMetadata/Column/serialNumber=Serial Number",
     kEXIFAux},
    {"Make", "$$$/Stravo/Provider/XMPFilesMetadata/Column/make=Make", kTIFF},
    {"Model", "$$$/Stravo/Provider/XMPFilesMetadata/Column/model=Model", kTIFF},
    {"GPSAltitude", "$$$/Stravo/Provider/XMPFilesMetadata/Column/altitude=Altitude", kEXIF},
    {"GPSAltitudeRef", "$$$/Stravo/Provider/XMPFilesMetadata/Column/altitudeRef=Altitude Ref.",
     kEXIF},
    {"GPSLatitude", "$$$/Stravo/Provider/XMPFilesMetadata/Column/latitude=Latitude", kEXIF},
    {"GPSLongitude", "$$$/Stravo/Provider/XMPFilesMetadata/Column/longitude=Longitude", kEXIF},
    {"GPSProcessingMethod",
     "$$$/Stravo/Provider/XMPFilesMetadata/Column/GPSProcessingMethod=GPS Processing Method",
     kEXIF},
    {"software", "$$$/Stravo/Provider/XMPFilesMetadata/Column/software=Software", kTIFF},
    {"WhiteBalance", "$$$/Stravo/Provider/XMPFilesMetadata/Column/WhiteBalance=White Balance",
     kCameraRaw},
};

FieldBitSet ParseFields(const std::set<std::string>& fields) {
    FieldBitSet bits;
    for (std::size_t row = 0; row < kXMPCrossReferenceCount; ++row)
        if (fields.count(kXMPCrossReference[row].property)) bits.set(row);
    return bits;
}

std::set<std::string> AllFieldNames() {
    std::set<std::string> names;
    for (const XMPCrossReference& row : kXMPCrossReference) names.insert(row.property);
    return names;
}

std::map<std::string, std::string> FieldLabels(std::initializer_list<CrossReferenceEnum> rows) {
    std::map<std::string, std::string> labels;
    for (CrossReferenceEnum row : rows)
        labels[kXMPCrossReference[row].property] = kXMPCrossReference[row].label;
    return labels;
}

}  // namespace Vyr::XMPSupport
