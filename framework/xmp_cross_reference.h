#pragma once
// The XMP metadata columns: one row per column, giving the column's field
// name (also the XMP property that feeds it), the localisation key of its
// label and the namespace URI of the property's schema (empty for the rows
// the providers or the value builder fill themselves). Fixed at build time;
// safe to read from any thread.

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "framework/export.h"

namespace Vyr::XMPSupport {

// The row index of kXMPCrossReference.
enum CrossReferenceEnum : int {
    kName = 0,
    kPath = 1,
    kExtraPath = 2,
    kCreator = 3,
    kIdentifier = 4,
    kDescription = 5,
    kRelation = 6,
    kCreateDate = 7,
    kCreatorTool = 8,
    kLabel = 9,
    kMetadataDate = 10,
    kModifyDate = 11,
    kNickname = 12,
    kRating = 13,
    kProjectRef = 14,
    kVideoFrameRate = 15,
    kVideoFrameSize = 16,
    kVideoPixelDepth = 17,
    kVideoPixelAspectRatio = 18,
    kVideoColorSpace = 19,
    kVideoAlphaMode = 20,
    kVideoAlphaUnityIsTransparent = 21,
    kVideoCompressor = 22,
    kVideoFieldOrder = 23,
    kPullDown = 24,
    kAudioSampleRate = 25,
    kAudioSampleType = 26,
    kAudioChannelType = 27,
    kAudioCompressor = 28,
    kSpeakerPlacement = 29,
    kFileDataRate = 30,
    kTapeName = 31,
    kAltTapeName = 32,
    kStartTimecode = 33,
    kAltTimecode = 34,
    kDuration = 35,
    kScale = 36,
    kGood = 37,
    kScene = 38,
    kShotName = 39,
    kShotNumber = 40,
    kTakeNumber = 41,
    kShotLocation = 42,
    kShotDay = 43,
    kShotDate = 44,
    kCamera = 45,
    kCameraModel = 46,
    kCameraMove = 47,
    kComment = 48,
    kLogComment = 49,
    kVideoModDate = 50,
    kAudioModDate = 51,
    kMetadataModDate = 52,
    kArtist = 53,
    kAlbum = 54,
    kTrackNumber = 55,
    kGenre = 56,
    kCopyright = 57,
    kReleaseDate = 58,
    kComposer = 59,
    kEngineer = 60,
    kTempo = 61,
    kInstrument = 62,
    kIntroTime = 63,
    kOutCue = 64,
    kRelativeTimestamp = 65,
    kLoop = 66,
    kNumberOfBeats = 67,
    kFrameCount = 68,
    kSerialNumber = 69,
    kMake = 70,
    kModel = 71,
    kGPSAltitude = 72,
    kGPSAltitudeRef = 73,
    kGPSLatitude = 74,
    kGPSLongitude = 75,
    kGPSProcessingMethod = 76,
    kSoftware = 77,
    kWhiteBalance = 78,
};

inline constexpr std::size_t kXMPCrossReferenceCount = 79;

struct XMPCrossReference {
    const char* property;  // field name and XMP property name
    const char* label;     // localisation key with its English default after "="
    const char* schemaNamespace;
};

VYR_EXPORT extern const XMPCrossReference kXMPCrossReference[kXMPCrossReferenceCount];

// Bit i asks for row i of kXMPCrossReference.
using FieldBitSet = std::bitset<kXMPCrossReferenceCount>;

// The rows whose property names the set holds, compared byte for byte; other
// names are ignored.
VYR_EXPORT FieldBitSet ParseFields(const std::set<std::string>& fields);

// Every row's property name: the field list of a provider that offers all
// the XMP columns.
VYR_EXPORT std::set<std::string> AllFieldNames();
// Property name to label key for each of `rows`: the label list of a
// provider that labels those columns.
VYR_EXPORT std::map<std::string, std::string> FieldLabels(
    std::initializer_list<CrossReferenceEnum> rows);

}  // namespace Vyr::XMPSupport
