#pragma once
// Vyr::ProviderBin: one bin of a project read over the live link, whatever
// application the project belongs to. It claims the item paths of kind
// "Bin" (see live_link_rows.h), so that the browser can descend into a
// project bin by bin; TethraBase lists the bin. Selected items are imported
// as their project's kind asks: a host-editor project's through the live
// link's media library, a compositing project's through its own import.
//
// CanProvideFor touches no file and no member; any thread. Everything else
// is TethraBase's.

#include <string_view>

#include "framework/export.h"
#include "providers/projects/livelink/tethra_base.h"

namespace Vyr {

class VYR_EXPORT ProviderBin : public TethraBase {
  public:
    // 100 for a path that begins with "TtSource://" and is a bin's item
    // path, else 0. Only the path is used.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderBin";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // TethraBase's thumbnail for a container that is an item path; none for
    // any other container.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool IsSelectable() const override;
    // By the extension of the selection's project file: ".stvproj" through
    // ImportStravoProjectItems, anything else through ImportKineProjectItems.
    int GetProjectItems(
        const std::vector<UTF16String>& paths, bool flag,
        std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) override;
};

}  // namespace Vyr
