#pragma once
// oxuui::utility::OS_ResourceManager: finds the files of a resource bundle.
//
// The library's bundle ("com.vornic.VyrProvider.framework") is its resource
// folder: $VYR_RESOURCE_DIR when set, else the share/vyr folder installed
// beside the library (found from where the library itself lies, so a moved
// installation still finds it), else the source tree's resources/ when the
// library runs from its build tree, else the configured install folder. Any
// other identifier names a bundle with no files.
//
// Immutable after construction; any thread. Lookups touch the disk (stat).

#include <string>

namespace oxuui::utility {

inline constexpr const char* kLibraryBundleIdentifier = "com.vornic.VyrProvider.framework";

class OS_ResourceManager {
  public:
    explicit OS_ResourceManager(const std::string& bundleIdentifier);

    // The bundle's folder; empty for a bundle with no files.
    const std::string& Directory() const { return directory_; }
    // The full path of a regular file of the bundle ("theme/Folder_Sm.svg");
    // empty when there is none or the relative path leaves the bundle
    // (absolute, or a "." or ".." component).
    std::string FindResource(const std::string& relativePath) const;

  private:
    std::string directory_;
};

// The library's resource folder as described above.
std::string LibraryResourceDirectory();

}  // namespace oxuui::utility
