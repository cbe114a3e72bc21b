#pragma once
// ProviderCanonRAW: folders of Canon RAW frame files (".rmf", any letter
// case), one clip per folder (provider_file_sequence_base.h). A clip's files
// are its frames, then the sound file named after the first frame
// (<title>.WAV), the first frame's XMP sidecar, CLIPINFO.XML and HrClip.inf,
// each when present; its thumbnail is the theme image "VideoColored".
// Stateless; any thread.

#include <string_view>

#include "framework/export.h"
#include "providers/cards/provider_file_sequence_base.h"

namespace Vyr {

class VYR_EXPORT ProviderCanonRAW : public ProviderFileSequenceBase {
  public:
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderCanonRAW";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The theme image in the variant for `height`, at its own size.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool IsSequenceFile(const UTF16String& name) const override;
    void GetSequenceFrameFiles(Value_t& item, const Path_t& clipPath) const override;

  protected:
    UTF16String FrameExtension() const override;
};

}  // namespace Vyr
