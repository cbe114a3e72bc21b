/*
 * Plugs ARRIRAW into ProviderFileSequenceBase: the base lists the folder and calls back here to
 * learn which names are frames and which files make up a clip.
 */
#include "providers/cards/raw/provider_arriraw.h"

#include "framework/localized_ui_string.h"

namespace Vyr {
namespace {

const UTF16String kFrameExtension = u".ARI";

}  // namespace

std::string ProviderARRIRAW::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderARRIRAW::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/ARRIRAWUIString=ARRIRAW");
}

Kpix** ProviderARRIRAW::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&,
                                     unsigned width, unsigned height, ProviderRequest*) const {
    return RenderNamedFolderThumbnail("document.templates", u"ArriThumb.png", width, height);
}

// Letter case is ignored, so shot.ari matches the upper-case constant.
bool ProviderARRIRAW::IsSequenceFile(const UTF16String& name) const {
    return HasFrameExtension(name, kFrameExtension);
}

UTF16String ProviderARRIRAW::FrameExtension() const {
    return kFrameExtension;
}

void ProviderARRIRAW::GetSequenceFrameFiles(Value_t& item, const Path_t& clipPath) const {
    // The suffix goes after the whole file name: shot.ari looks for shot.ari.xmp, listed only when
    // it exists.
    SetFrameFilesAndCompanions(item, clipPath, {oxucore::string::UTF8to16(clipPath) + u".xmp"});
}

}  // namespace Vyr
