/*
 * Adapts ProviderFileSequenceBase to DPX folders: the base lists the clip, and this class supplies
 * the frame test, the sidecar path and a picture taken from the application's own resources.
 */
#include "providers/cards/sequences/provider_dpx.h"

#include "framework/localized_ui_string.h"

namespace Vyr {
namespace {

const UTF16String kFrameExtension = u".DPX";
// The path is relative to the application folder and has no leading separator, because the helper
// appends it directly to that folder's path. When no file is there, the helper returns null.
const UTF16String kPicture =
    u"Contents/Frameworks/Frontwise.Framework/Versions/A/Resources/png/"
    u"PW_ContainsVideo_17x15_N.png";

}  // namespace

std::string ProviderDPX::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderDPX::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/DPXUIString=DPX");
}

Kpix** ProviderDPX::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&, unsigned width,
                                 unsigned height, ProviderRequest*) const {
    return RenderNamedFolderThumbnail("application", kPicture, width, height);
}

// Called for each candidate name, both when claiming a folder and when looking for its first
// frame.
bool ProviderDPX::IsSequenceFile(const UTF16String& name) const {
    return HasFrameExtension(name, kFrameExtension);
}

UTF16String ProviderDPX::FrameExtension() const {
    return kFrameExtension;
}

void ProviderDPX::GetSequenceFrameFiles(Value_t& row, const Path_t& clipPath) const {
    // The sidecar keeps the frame's extension: reel_0001.dpx.xmp.
    SetFrameFilesAndCompanions(row, clipPath, {oxucore::string::UTF8to16(clipPath) + u".xmp"});
}

}  // namespace Vyr
