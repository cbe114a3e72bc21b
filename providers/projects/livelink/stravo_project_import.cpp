/*
 * Splits the selected item paths into one project path and a list of GUIDs, then has the media
 * library turn these into project items.
 */
#include "providers/projects/livelink/stravo_project_import.h"

#include "platform/tethra/tethra_media.h"
#include "providers/projects/livelink/tethra_base.h"

namespace Vyr {

int32_t ImportStravoProjectItems(
    const std::vector<UTF16String>& paths, bool,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) {
    UTF16String projectPath;
    std::vector<oxucore::utility::Guid> guids;
    TethraBase::ParseSourcePaths(paths, projectPath, guids);
    return TethraMedia::GetProjectItemsFromProject(projectPath, guids, out);
}

}  // namespace Vyr
