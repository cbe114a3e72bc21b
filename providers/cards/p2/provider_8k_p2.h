#pragma once
// Vyr::Provider8KP2: the folder an 8K P2 recording produces, exactly five P2
// cards: the main card "mP2" and the extension cards "exP2_1" to "exP2_4".
// It claims such a root when all five are P2 cards (40 when the root or a
// card holds foreign entries), lists the shots of the main card and draws
// clip icons. The library's start-up does not register it; a host that wants
// it registers one with ProviderHost::RegisterProvider.
//
// Stateless: every call works on its own data, on the caller's thread, and
// blocks on the disk. GetContent runs to its end without looking at the
// request. Exceptions of the host's utilities pass to the caller.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT Provider8KP2 : public Provider {
  public:
    // The rows of the main card's shots, for the root folder.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Empty.
    std::set<std::string> GetFieldList() const override { return {}; }
    // Name, CreateDate, ModifyDate, startTimecode, videoFrameRate, duration,
    // good.
    std::vector<std::string> GetDefaultFieldList() const override;
    // Empty.
    std::map<std::string, std::string> GetFieldLabelList() const override { return {}; }
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.Provider8KP2";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override {
        return requestedHeight;
    }
    // The icon CONTENTS/ICON/<itemKey>.BMP of the main card or an extension
    // card, else of the container or a folder beside it; null when none
    // exists.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }
};

}  // namespace Vyr
