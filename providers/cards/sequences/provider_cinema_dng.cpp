/*
 * Adapts ProviderFileSequenceBase to CinemaDNG folders. The base supplies the first frame's path,
 * and AudioFileOf derives from it the one companion that is offered alongside the frames.
 */
#include "providers/cards/sequences/provider_cinema_dng.h"

#include "framework/localized_ui_string.h"
#include "platform/kel/path_utils.h"

namespace Vyr {
namespace {

const UTF16String kFrameExtension = u".DNG";

// A clip's audio is named after its frames without their running number:
// A001_C001_0612AB_000001.dng records with A001_C001_0612AB.WAV.
UTF16String AudioFileOf(const UTF16String& clip) {
    const UTF16String base = Kel::PathUtils::GetFilePart(clip);
    // Only the last underscore counts, so earlier ones stay in the name. Without any, rfind gives
    // npos and substr keeps the whole name: clip.dng looks for clip.WAV.
    const size_t cut = base.rfind(u'_');
    return Kel::PathUtils::CombinePaths(Kel::PathUtils::GetDirectoryPart(clip),
                                        base.substr(0, cut) + u".WAV");
}

}  // namespace

std::string ProviderCinemaDNG::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderCinemaDNG::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/CinemaDNGUIString=Cinema DNG");
}

Kpix** ProviderCinemaDNG::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&,
                                       unsigned width, unsigned height, ProviderRequest*) const {
    return RenderNamedFolderThumbnail("document.templates", u"CinemaDNGThumb.png", width, height);
}

bool ProviderCinemaDNG::IsSequenceFile(const UTF16String& name) const {
    return HasFrameExtension(name, kFrameExtension);
}

UTF16String ProviderCinemaDNG::FrameExtension() const {
    return kFrameExtension;
}

void ProviderCinemaDNG::GetSequenceFrameFiles(Value_t& row, const Path_t& clipPath) const {
    // The audio path is only a candidate; SetFrameFilesAndCompanions drops it when no such file
    // exists, leaving the frames alone.
    SetFrameFilesAndCompanions(row, clipPath, {AudioFileOf(oxucore::string::UTF8to16(clipPath))});
}

}  // namespace Vyr
