/*
 * Presents a bin inside a live-link project as a provider and passes a selection of its items to
 * the importer for that kind of project. It claims only prefixed paths that name a bin, and
 * thumbnails for such paths come from TethraBase.
 */
#include "providers/projects/livelink/provider_bin.h"

#include "framework/localized_ui_string.h"
#include "platform/oxucore/file_support.h"
#include "providers/projects/livelink/kine_project_import.h"
#include "providers/projects/livelink/live_link_rows.h"
#include "providers/projects/livelink/stravo_project_import.h"

namespace Vyr {

int ProviderBin::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents&,
                               const boost::function<bool()>&) const {
    // The conditional applies to the whole conjunction: 100 when both tests hold, otherwise 0.
    // IsBinSourcePath is asked only about paths that carry the prefix.
    return path.starts_with(LiveLinkUtils::kSourcePathPrefix) && IsBinSourcePath(path) ? 100 : 0;
}

std::string ProviderBin::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderBin::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/TtBinString=Tethra Bin");
}

Kpix** ProviderBin::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                 const any_value_t& state, unsigned width, unsigned height,
                                 ProviderRequest* request) const {
    if (!containerPath.starts_with(LiveLinkUtils::kSourcePathPrefix)) return nullptr;
    return TethraBase::GetThumbnail(containerPath, itemKey, state, width, height, request);
}

bool ProviderBin::IsSelectable() const {
    return false;
}

int ProviderBin::GetProjectItems(
    const std::vector<UTF16String>& paths, bool flag,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) {
    UTF16String projectPath;
    std::vector<oxucore::utility::Guid> guids;
    // Parsed here for the project path, whose extension picks one importer for the whole
    // selection; the importer receives the original paths, and ImportKineProjectItems parses them
    // again itself.
    ParseSourcePaths(paths, projectPath, guids);
    if (oxucore::filesupport::File(projectPath, 0).GetExtension(true) == u".stvproj")
        return ImportStravoProjectItems(paths, flag, out);
    return ImportKineProjectItems(paths, flag, out);
}

}  // namespace Vyr
