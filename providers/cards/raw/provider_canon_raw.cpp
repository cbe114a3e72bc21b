/*
 * Adapts ProviderFileSequenceBase to Canon RAW folders. The base finds the first frame and hands
 * its path back to GetSequenceFrameFiles, which derives the companion paths from it.
 */
#include "providers/cards/raw/provider_canon_raw.h"

#include "framework/localized_ui_string.h"
#include "framework/theme_thumbnails.h"
#include "platform/kel/path_utils.h"

namespace Vyr {
namespace {

const UTF16String kFrameExtension = u".RMF";

}  // namespace

std::string ProviderCanonRAW::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderCanonRAW::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/CanonRAWUIString=Canon RAW");
}

Kpix** ProviderCanonRAW::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&,
                                      unsigned width, unsigned height, ProviderRequest*) const {
    // Unlike the base's named-folder helper, this call does not limit the height to 16 first; the
    // requested size goes through as it is.
    return RenderPNGToThumbnail(u"VideoColored", int(width), int(height), nullptr);
}

bool ProviderCanonRAW::IsSequenceFile(const UTF16String& name) const {
    return HasFrameExtension(name, kFrameExtension);
}

UTF16String ProviderCanonRAW::FrameExtension() const {
    return kFrameExtension;
}

void ProviderCanonRAW::GetSequenceFrameFiles(Value_t& item, const Path_t& clipPath) const {
    const UTF16String clip = oxucore::string::UTF8to16(clipPath);
    const UTF16String folder = Kel::PathUtils::GetDirectoryPart(clip);
    // For A.RMF the sound file is A.WAV but the sidecar is A.RMF.xmp: one replaces the extension,
    // the other extends it. Missing companions are skipped.
    SetFrameFilesAndCompanions(
        item, clipPath,
        {Kel::PathUtils::CombinePaths(folder, Kel::PathUtils::GetFilePart(clip) + u".WAV"),
         clip + u".xmp", Kel::PathUtils::CombinePaths(folder, u"CLIPINFO.XML"),
         Kel::PathUtils::CombinePaths(folder, u"HrClip.inf")});
}

}  // namespace Vyr
