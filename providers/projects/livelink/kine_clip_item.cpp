/*
 * Turns one source into a clip project item through a chain of host objects: importer, media
 * information, file media, master clip, item. Each step takes the result of the one before, so the
 * first failure ends the chain. Most failures answer null; an importer that reports success
 * without media information throws instead.
 */
#include "providers/projects/livelink/kine_clip_item.h"

#include <map>
#include <vector>

#include "framework/result_codes.h"
#include "platform/lorbase/importer_factory.h"
#include "platform/oxucore/class_instance.h"
#include "platform/oxumediatypes/pixel_ratio.h"

namespace Vyr {

using oxucore::classref::InterfaceRef;

const oxucore::utility::Guid kTethraImporterClassID{
    std::string_view("ABBB22E3-1D4D-4c87-8BFF-3162577F0528")};

namespace {

// The media the importer describes, made one by one; stops at a failure
// (its code is the answer) and at a second media, since a clip takes exactly
// one and a foreign project may describe any number.
std::int32_t MakeMedia(const InterfaceRef<HK::IMediaInfo>& info, const QM::BinaryData& settings,
                       const std::map<UTF16String, UTF16String>& strings,
                       std::vector<InterfaceRef<HK::IMedia>>& made) {
    const std::uint32_t count = info->GetMediaCount();
    if (count == 0) return kResultFailed;
    // Stopping at two is enough to tell one media from several: with a count of 500 the loop ends
    // once two are made, and the caller turns the size 2 down. An index that succeeds but leaves
    // `media` null adds nothing, so the loop goes on to the next one.
    for (std::uint32_t index = 0; index < count && made.size() < 2; ++index) {
        InterfaceRef<HK::IMedia> media;
        const std::int32_t result = HK::MediaFactory::CreateFileMedia(
            info, settings, strings, oxumediatypes::kFrameRate_VideoNTSC, false, false, -1, index,
            media);
        if (result < 0) return result;
        if (media) made.push_back(std::move(media));
    }
    return kResultSuccess;
}

}  // namespace

InterfaceRef<HK::IProjectItem> MakeKineClipItem(const UTF16String& projectPath,
                                                const QM::BinaryData& settings,
                                                const oxumediatypes::TimeDisplay& timeDisplay) {
    auto importer = oxucore::classref::QueryInterfaceRef<LB::IImporterFactory>(
        oxucore::classref::CreateClassInstanceRef(kTethraImporterClassID));
    InterfaceRef<oxucore::classref::Unknown> unused;
    std::map<UTF16String, UTF16String> strings;
    InterfaceRef<HK::IMediaInfo> info;
    bool flag = false;
    const std::int32_t result = importer->GetMediaInfo(
        unused, projectPath, UTF16String(), oxumediatypes::kFrameRate_VideoNTSC,
        oxumediatypes::kFrameRate_Audio48000, LB::ImporterDefaultRecord{},
        oxumediatypes::kPixelAspectRatio_Square, settings, strings, info, 0, 1, &flag, 0);
    // Lets go of whatever the importer handed back here before the result is looked at, so the
    // failing and the succeeding path both drop it.
    unused.Reset();
    if (result < 0) return nullptr;
    if (!info) throw oxucore::classref::NullInterfaceException();

    std::vector<InterfaceRef<HK::IMedia>> media;
    // Both tests are needed, since MakeMedia also answers success when it made no media or two.
    if (MakeMedia(info, settings, strings, media) < 0 || media.size() != 1) return nullptr;
    auto masterClip = HK::MasterClipFactory::CreateMasterClip(media, timeDisplay);
    if (!masterClip) return nullptr;
    return HK::ProjectItemFactory::CreateClipProjectItem(masterClip, false);
}

}  // namespace Vyr
