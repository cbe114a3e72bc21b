#pragma once
// Vyr::ProviderStravoProject: the host editor's project files (".stvproj"),
// listed over the live link at their top level (bins, clips, sequences) by
// TethraBase; selected items are imported through the live link's media
// library (ImportStravoProjectItems).
//
// CanProvideFor looks at the disk only for a valid absolute path; it runs on
// any thread and touches no member. Everything else is TethraBase's.

#include <string_view>

#include "framework/export.h"
#include "providers/projects/livelink/tethra_base.h"

namespace Vyr {

class VYR_EXPORT ProviderStravoProject : public TethraBase {
  public:
    // 100 for an existing file whose extension is ".stvproj" (as the host's
    // file object gives it, in lower case), else 0. Only the path is used.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderStravoProject";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    bool IsSelectable() const override;
    int GetProjectItems(
        const std::vector<UTF16String>& paths, bool flag,
        std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) override;
};

}  // namespace Vyr
