/*
 * Turns what the live link reports about bins and sources into rows of named values. A bin's row
 * needs only its item record, while a source's row combines its stream information with a time
 * display, an icon and, for host-editor projects, the JSON extras. Both kinds of row get their
 * path from ItemPath, so a listed row can later be traced back to its project file and item.
 */
#include "providers/projects/livelink/live_link_rows.h"

#include <cstdio>

#include "framework/provider_constants.h"
#include "platform/oxucore/json.h"
#include "providers/projects/livelink/icon_type.h"

namespace Vyr::LiveLinkUtils {
namespace {

using oxumediatypes::FrameRateDescription;
using oxumediatypes::RatioTimeToTimecode;
using oxumediatypes::TimeDisplay;

struct Extras {
    std::string comment;
    bool multiCamera = false;
};

// The flag is accepted as a boolean, an integer or a text: true, 1 and "true" all switch it on.
// The text must match exactly, so "True" and "1" give false, as does a value held in another type
// or a missing one.
bool MultiCameraFlag(const any_value_t& value) {
    if (const bool* flag = value.get_if<bool>()) return *flag;
    if (const int64_t* number = value.get_if<int64_t>()) return *number != 0;
    if (const std::string* text = value.get_if<std::string>()) return *text == "true";
    return false;
}

// What the host editor tells beside the source information. Extras that do
// not parse, or are no object, or are too long to read, tell nothing.
Extras ReadExtras(const std::string& text) {
    Extras extras;
    // Tested before parsing, so an oversized text costs no parsing work; a text of exactly 65536
    // bytes is still read.
    if (text.size() > kMaxExtrasText) return extras;
    any_value_t object;
    try {
        object = oxucore::serialization::JSONParse(text);
    } catch (const oxucore::serialization::JSONParseError&) {
        return extras;
    }
    const any_value_t comment =
        oxucore::serialization::GetVariantInObject(object, "projectcomment");
    // A comment that is not a string is passed over and stays empty, without affecting the
    // multi-camera flag.
    if (const std::string* value = comment.get_if<std::string>()) extras.comment = *value;
    extras.multiCamera =
        MultiCameraFlag(oxucore::serialization::GetVariantInObject(object, "isMulticamEnabled"));
    return extras;
}

std::string SizeText(int32_t width, int32_t height) {
    // Large enough for any input: two numbers of at most 11 characters, 3 characters between them
    // and the terminator make 26.
    char text[32];
    std::snprintf(text, sizeof text, "%i x %i", width, height);
    return text;
}

// Video takes precedence over audio, so a source with both is shown in the timecode of its frame
// rate. Sound alone counts in samples, and a source with neither gets the type that makes AssetRow
// write an empty duration.
TimeDisplay DurationDisplay(const tethra::SourceInfo& info) {
    if (info.hasVideo)
        return oxumediatypes::GetTimeDisplayForFrameRate(
            info.videoFrameRate, info.dropFrameTimecode, true,
            oxumediatypes::kTimeDisplay_2997DropTimecode, false);
    if (info.hasAudio) return TimeDisplay(oxumediatypes::kTimeDisplay_AudioSamples);
    return TimeDisplay(oxumediatypes::kTimeDisplay_None);
}

IconType SourceIcon(const tethra::SourceInfo& info, bool multiCamera) {
    // Has to come first: a multi-camera source that is no clip would otherwise get the plain
    // sequence icon.
    if (multiCamera) return kIconType_MultiCamSequence;
    if (!info.isClip) return kIconType_Sequence;
    if (info.hasVideo && info.hasAudio) return kIconType_AudioVideo;
    if (info.hasVideo) return kIconType_Video;
    return kIconType_Audio;
}

}  // namespace

std::string ItemPath(std::string_view kind, const UTF16String& projectFilePath,
                     const oxucore::utility::Guid& guid) {
    std::string path(kSourcePathPrefix);
    path.append(kind).append("@").append(oxucore::string::UTF16to8(projectFilePath));
    path.append("/").append(guid.AsUTF8String());
    return path;
}

ProviderValue BinRow(const tethra::ItemInfo& item, const UTF16String& projectFilePath) {
    return {
        {kSDKNameField, oxucore::string::UTF16to8(item.name)},
        {kSDKPathField, ItemPath(kBinKind, projectFilePath, item.guid)},
        {kAssetTypeField, std::string(kBinKind)},
        {kSDKStateField,
         item.kind == tethra::kItemKind_SmartBin ? kIconType_SmartBin : kIconType_Folder},
    };
}

ProviderValue AssetRow(const tethra::Source& source, const oxucore::utility::Guid& guid,
                       bool hostEditorProject) {
    const tethra::SourceInfo& info = source.GetSourceInfo();
    // Follows the same preference for video as DurationDisplay, so that rate and display agree.
    // With neither stream the rate goes unused.
    const oxumediatypes::FrameRate durationRate =
        info.hasVideo ? info.videoFrameRate : info.audioFrameRate;
    ProviderValue row;
    row[kSDKNameField] = oxucore::string::UTF16to8(info.name);
    row[kSDKPathField] = ItemPath(kAssetKind, source.GetParentProjectFile().FullPath(), guid);
    if (info.hasVideo) {
        row[kVideoFrameSizeField] = SizeText(info.frameWidth, info.frameHeight);
        row[kVideoFrameRateField] =
            oxucore::string::UTF16to8(FrameRateDescription(info.videoFrameRate));
    }
    if (info.hasAudio) {
        const std::string audioRate =
            oxucore::string::UTF16to8(FrameRateDescription(info.audioFrameRate));
        // Sound alone shows its audio rate in both rate fields; with video present the field
        // already holds the video rate and must not be overwritten.
        if (!info.hasVideo) row[kVideoFrameRateField] = audioRate;
        row[kAudioSampleRateField] = audioRate;
    }
    const TimeDisplay display = DurationDisplay(info);
    if (display.Type() == oxumediatypes::kTimeDisplay_None)
        row[kDurationField] = std::string();
    else
        row[kDurationField] = RatioTimeToTimecode(info.duration, durationRate, display, 0);
    // For other projects the default extras keep the multi-camera flag false, so the icon depends
    // on the source information alone.
    const Extras extras = hostEditorProject ? ReadExtras(info.extras) : Extras();
    if (hostEditorProject) row[kCommentField] = extras.comment;
    row[kSDKStateField] = SourceIcon(info, extras.multiCamera);
    return row;
}

}  // namespace Vyr::LiveLinkUtils
