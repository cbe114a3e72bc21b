/*
 * Makes a uniquely named directory under the system's temporary path, fills it on request and
 * deletes the tree in the destructor, after giving the owner back the access needed to do so.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace vyrtest {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vyr-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer that data()
    // gives.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Unreadable folders made by a test must not outlive it.
    for (auto it = std::filesystem::recursive_directory_iterator(
             path_, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The rights are added before increment steps into the folder, so its contents can be
        // reached. is_directory follows links, hence the second test: a link's target may lie
        // outside the tree.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    // This overload reports failure through ec instead of throwing filesystem_error out of a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::WriteFile(const std::string& relative, const std::string& contents) const {
    // An absolute argument would replace path_ here, so callers must pass relative paths.
    const std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
    return p.string();
}

std::string TempDir::MakeDir(const std::string& relative) const {
    const std::filesystem::path p = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(p);
    return p.string();
}

}  // namespace vyrtest
