#pragma once
// Vyr::ProviderKineProject: the project files of the compositing application
// (".knp", ".knpx", ".kncap", ".kngraphic"), listed over the live link by
// TethraBase; selected items are imported as host bins and clips
// (ImportKineProjectItems).
//
// CanProvideFor touches no member, runs on any thread and never throws.
// GetProjectItems blocks its caller until the live link has answered every
// request of the import, or a shut-down begins; it takes neither of the
// provider's locks.
// Everything else is TethraBase's.

#include <string_view>

#include "framework/export.h"
#include "providers/projects/livelink/tethra_base.h"

namespace Vyr {

class VYR_EXPORT ProviderKineProject : public TethraBase {
  public:
    // 100 for an existing file whose extension, as written, is one of the
    // four exactly (case counts); 0 for anything else and for any failure. Only the path is used;
    // an invalid path never reaches the disk.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderKineProject";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    bool IsSelectable() const override;
    // The import's result code (see ImportKineProjectItems).
    int GetProjectItems(
        const std::vector<UTF16String>& paths, bool flag,
        std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) override;
};

}  // namespace Vyr
