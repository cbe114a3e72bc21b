#pragma once
// Vyr::ProviderP2: a Panasonic P2 card (or a copy of one). It claims a card
// root (100, or 40 when the card holds foreign entries), lists one row per
// shot keyed by its clip name (a shot spanned over several cards joined into
// one row, its missing clips looked for on the folders beside the card),
// fills the XMP columns from each clip's XMP and draws the clip's icon as its
// thumbnail.
//
// Stateless: every call works on its own data, on the caller's thread, and
// blocks on the disk. GetContent runs to its end without looking at the
// request; the request around it reports an abort. Nothing is caught here:
// exceptions of the host's file utilities and the XMP reader pass on.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderP2 : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Every column of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // Name, CreateDate, ModifyDate, startTimecode, videoFrameRate, duration,
    // good.
    std::vector<std::string> GetDefaultFieldList() const override;
    // The label keys of 29 columns.
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderP2";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override {
        return requestedHeight;
    }
    // The icon CONTENTS/ICON/<itemKey>.BMP of the card, else of a card
    // beside it; null when none exists.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }
};

}  // namespace Vyr
