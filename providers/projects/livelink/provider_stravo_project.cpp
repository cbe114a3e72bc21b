/*
 * Recognises the host editor's project files and forwards the selected items to the media library
 * import. CanProvideFor goes from the cheapest test to the dearest: the form of the path, then the
 * file's existence, then its extension. Nothing is kept between calls.
 */
#include "providers/projects/livelink/provider_stravo_project.h"

#include "framework/localized_ui_string.h"
#include "framework/valid_absolute_path.h"
#include "platform/oxucore/file_support.h"
#include "providers/projects/livelink/stravo_project_import.h"

namespace Vyr {

int ProviderStravoProject::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents&,
                                         const boost::function<bool()>&) const {
    if (!IsValidAbsolutePath(path)) return 0;
    const oxucore::filesupport::File file(oxucore::string::UTF8to16(path), 0);
    if (!file.Exists()) return 0;
    // The extension is asked for in lower case, so "Show.STVPROJ" scores 100 just as
    // "show.stvproj" does.
    return file.GetExtension(true) == u".stvproj" ? 100 : 0;
}

std::string ProviderStravoProject::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderStravoProject::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/StravoProjectUIString=Stravo Project");
}

bool ProviderStravoProject::IsSelectable() const {
    return true;
}

int ProviderStravoProject::GetProjectItems(
    const std::vector<UTF16String>& paths, bool flag,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) {
    return ImportStravoProjectItems(paths, flag, out);
}

}  // namespace Vyr
