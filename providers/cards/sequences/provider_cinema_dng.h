#pragma once
// Vyr::ProviderCinemaDNG: folders of CinemaDNG frames (".dng", any letter
// case), one clip per folder (provider_file_sequence_base.h). A clip's files
// are its frames and the clip's audio, <base name up to its last "_">.WAV
// beside them; every clip shows the host's "CinemaDNGThumb.png" document
// template. Stateless; any thread.

#include <string_view>

#include "framework/export.h"
#include "providers/cards/provider_file_sequence_base.h"

namespace Vyr {

class VYR_EXPORT ProviderCinemaDNG : public ProviderFileSequenceBase {
  public:
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderCinemaDNG";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The template drawn `width` wide and at most 16 high; null when it is
    // missing.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool IsSequenceFile(const UTF16String& name) const override;
    void GetSequenceFrameFiles(Value_t& row, const Path_t& clipPath) const override;

  protected:
    UTF16String FrameExtension() const override;
};

}  // namespace Vyr
