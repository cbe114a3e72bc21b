/*
 * Recognises the compositing application's project files on disk and passes the browser's selected
 * items on to their import. CanProvideFor rejects unsuitable paths first, then lets
 * IsKineProjectFile check existence and extension, and scores a match 100. The listing itself
 * comes from TethraBase; the methods here share no state and need no order of calls.
 */
#include "providers/projects/livelink/provider_kine_project.h"

#include <array>

#include "framework/localized_ui_string.h"
#include "framework/valid_absolute_path.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/trace.h"
#include "providers/projects/livelink/kine_project_import.h"

namespace Vyr {

namespace {

// Keep the array's size in step with its list: a size larger than the list would leave an empty
// entry, which equals an empty extension.
constexpr std::array<std::u16string_view, 4> kKineProjectExtensions = {u".knp", u".knpx", u".kncap",
                                                                       u".kngraphic"};

// The extension is compared as written: the host's file object answers it
// in lower case, and "show.KNP" is no project of the compositing application.
bool IsKineProjectFile(const Provider::Path_t& path) {
    const UTF16String text = oxucore::string::UTF8to16(path);
    if (!oxucore::filesupport::File(text).Exists()) return false;
    const UTF16String extension = Kel::PathUtils::GetExtensionPart(text);
    for (std::u16string_view known : kKineProjectExtensions)
        if (extension == known) return true;
    return false;
}

}  // namespace

int ProviderKineProject::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents&,
                                       const boost::function<bool()>&) const {
    if (!IsValidAbsolutePath(path)) return 0;
    try {
        return IsKineProjectFile(path) ? 100 : 0;
    } catch (...) {
        // A failed conversion or disk check is logged and then counts as no match, so one bad path
        // cannot break the caller's search for a provider.
        oxucore::logging::LogException(std::current_exception(),
                                       "Vyr::ProviderKineProject::CanProvideFor");
        return 0;
    }
}

std::string ProviderKineProject::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderKineProject::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/KineProjectUIString=Kinetra Project");
}

bool ProviderKineProject::IsSelectable() const {
    return true;
}

int ProviderKineProject::GetProjectItems(
    const std::vector<UTF16String>& paths, bool,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) {
    // The caller's flag is dropped; the import is given false whatever was passed.
    return ImportKineProjectItems(paths, false, out);
}

}  // namespace Vyr
