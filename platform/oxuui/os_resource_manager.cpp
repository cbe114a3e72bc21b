#include "platform/oxuui/os_resource_manager.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/kel/path_utils.h"

namespace oxuui::utility {
namespace fs = std::filesystem;

namespace {

bool StaysInside(const std::string& relative) {
    return !relative.empty() &&
           Kel::PathUtils::IsContainedRelativePath(oxucore::string::UTF8to16(relative));
}

// <prefix>/share/vyr for this library installed as <prefix>/lib/... or
// <prefix>/lib/<arch>/..., wherever the installed tree was moved to; empty
// when there is none.
std::string BesideTheLibrary() {
    Dl_info info;
    if (!dladdr(reinterpret_cast<const void*>(&LibraryResourceDirectory), &info) || !info.dli_fname)
        return {};
    std::error_code error;
    const fs::path libraryDir = fs::canonical(info.dli_fname, error).parent_path();
    if (error) return {};
    for (const fs::path& prefix :
         {libraryDir.parent_path(), libraryDir.parent_path().parent_path()}) {
        const fs::path resources = prefix / "share" / "vyr";
        if (fs::is_directory(resources / "theme", error)) return resources.string();
    }
    return {};
}

}  // namespace

std::string LibraryResourceDirectory() {
    if (const char* dir = std::getenv("VYR_RESOURCE_DIR"); dir && *dir) return dir;
    if (std::string installed = BesideTheLibrary(); !installed.empty()) return installed;
    std::error_code error;
    if (fs::is_directory(VYR_RESOURCE_DIR_BUILD, error)) return VYR_RESOURCE_DIR_BUILD;
    return VYR_RESOURCE_DIR_INSTALL;
}

OS_ResourceManager::OS_ResourceManager(const std::string& bundleIdentifier) {
    if (bundleIdentifier == kLibraryBundleIdentifier) directory_ = LibraryResourceDirectory();
}

std::string OS_ResourceManager::FindResource(const std::string& relativePath) const {
    if (directory_.empty() || !StaysInside(relativePath)) return {};
    const std::string path = directory_ + "/" + relativePath;
    std::error_code error;
    return fs::is_regular_file(path, error) ? path : std::string();
}

}  // namespace oxuui::utility
