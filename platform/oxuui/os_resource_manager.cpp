#include "platform/oxuui/os_resource_manager.h"

#include <cstdlib>
#include <filesystem>

namespace oxuui::utility {
namespace {

bool StaysInside(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    for (const auto& component : std::filesystem::path(relative))
        if (component == "." || component == "..") return false;
    return true;
}

}  // namespace

std::string LibraryResourceDirectory() {
    if (const char* dir = std::getenv("VYR_RESOURCE_DIR"); dir && *dir) return dir;
    std::error_code error;
    if (std::filesystem::is_directory(VYR_RESOURCE_DIR_BUILD, error)) return VYR_RESOURCE_DIR_BUILD;
    return VYR_RESOURCE_DIR_INSTALL;
}

OS_ResourceManager::OS_ResourceManager(const std::string& bundleIdentifier) {
    if (bundleIdentifier == kLibraryBundleIdentifier) directory_ = LibraryResourceDirectory();
}

std::string OS_ResourceManager::FindResource(const std::string& relativePath) const {
    if (directory_.empty() || !StaysInside(relativePath)) return {};
    const std::string path = directory_ + "/" + relativePath;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

}  // namespace oxuui::utility
