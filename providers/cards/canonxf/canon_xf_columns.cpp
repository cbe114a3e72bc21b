/*
 * Supplies the column lists and the file-icon thumbnail used by both card kinds. The thumbnail
 * code takes its height from the same cap that callers can query, so the announced maximum and the
 * icon drawn agree.
 */
#include "providers/cards/canonxf/canon_xf_columns.h"

#include <algorithm>

#include "framework/file_icons.h"
#include "framework/xmp_cross_reference.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace XMPSupport;

constexpr int kIconHeight = 16;

const char* Property(int row) {
    return kXMPCrossReference[row].property;
}

}  // namespace

std::vector<std::string> CanonXFDefaultFieldList() {
    std::vector<std::string> fields;
    // The vector keeps this order, so moving a row here changes the order the caller receives.
    for (int row :
         {kName, kCreateDate, kStartTimecode, kVideoFrameRate, kDuration, kGood, kComment})
        fields.push_back(Property(row));
    return fields;
}

std::map<std::string, std::string> CanonXFFieldLabelList() {
    // The result is a map sorted by its keys, so the order of these rows does not reach the
    // caller.
    return FieldLabels({kName,
                        kIdentifier,
                        kRelation,
                        kStartTimecode,
                        kDuration,
                        kCreateDate,
                        kVideoFrameRate,
                        kVideoFrameSize,
                        kVideoCompressor,
                        kFileDataRate,
                        kWhiteBalance,
                        kAudioSampleRate,
                        kAudioChannelType,
                        kAudioCompressor,
                        kCreator,
                        kShotName,
                        kShotLocation,
                        kPath,
                        kGood,
                        kComment,
                        kMake,
                        kModel,
                        kSerialNumber,
                        kSoftware,
                        kGPSAltitude,
                        kGPSAltitudeRef,
                        kGPSLatitude,
                        kGPSLongitude,
                        kGPSProcessingMethod});
}

unsigned CanonXFMaximumThumbnailHeight(unsigned requestedHeight) {
    // The signed comparison matters for huge values: 480 gives 16 and 12 gives 12, but 4294967295
    // turns into -1, counts as below 16 and is returned unchanged.
    return static_cast<int>(requestedHeight) < kIconHeight ? requestedHeight : kIconHeight;
}

KpixHandle CanonXFFileIconThumbnail(const UTF16String& folder, const UTF16String& name,
                                    unsigned width, unsigned height) {
    const int iconHeight = static_cast<int>(CanonXFMaximumThumbnailHeight(height));
    // Only the width is limited by the other side: 100 by 480 asks for a 16 by 16 icon, while 10
    // by 480 asks for 10 by 16.
    const int iconWidth = std::min(static_cast<int>(width), iconHeight);
    // A key naming a path of its own never reaches another folder's file.
    if (name.find(Kel::PathUtils::kPathSeparator) != UTF16String::npos) return nullptr;
    // Items may be spelled differently on disk, so both the folder and the file name passed on are
    // cut from the path found here, not from the arguments.
    const UTF16String onDisk = Kel::PathUtils::GetOnDiskPath(JoinPath(folder, name));
    if (onDisk.empty()) return nullptr;
    return GetFileIconThumbnail(
        oxucore::string::UTF16to8(
            Kel::PathUtils::RemoveTrailingSlash(Kel::PathUtils::GetFullDirectoryPart(onDisk))),
        oxucore::string::UTF16to8(Kel::PathUtils::GetFullFilePart(onDisk)), iconWidth, iconHeight);
}

}  // namespace Vyr
