/*
 * Fills a temporary folder with one entry after another and records each top-level name as it is
 * made, so a test can compare a listing with Names. Any failed system call throws out of the
 * constructor; dir_ is already built by then, so its destructor still runs.
 */
#include "tests/support/catalogue_tree.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vyrtest {
namespace {

// Zero means success. Calls that answer a descriptor pass `fd < 0` instead, which is 1 on failure.
void Check(int result, const char* what) {
    if (result != 0) throw std::runtime_error(std::string("CatalogueTree: ") + what);
}

void MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The `>=` leaves room for the terminating zero that the copy below includes.
    if (path.size() >= sizeof(address.sun_path)) throw std::runtime_error("socket path too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    Check(fd < 0, "socket");
    const int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // Closed before the check so that a throw can't leak the descriptor. The socket's entry in the
    // folder outlives the close.
    close(fd);
    Check(bound, "bind");
}

void MakeSparse(const std::string& path, long size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Check(fd < 0, "open sparse");
    const int truncated = ftruncate(fd, size);
    // One byte at the last offset, 67108863 for the 64 MiB file, gives it some data while the rest
    // stays a hole where the file system supports them. The size must be at least 1.
    const bool wrote = pwrite(fd, "x", 1, size - 1) == 1;
    close(fd);
    Check(truncated || !wrote, "sparse");
}

}  // namespace

CatalogueTree::CatalogueTree() {
    dir_.WriteFile("clip.mov", "movie bytes");
    Add("clip.mov");
    dir_.WriteFile("notes.txt", "");
    Add("notes.txt");
    dir_.MakeDir("folder");
    // These entries are not added to names_, which covers the top level only.
    for (int i = 0; i < kFolderEntries; ++i) dir_.WriteFile("folder/f" + std::to_string(i));
    Add("folder");
    // The target is relative, so it resolves from the link's own folder wherever the temp dir
    // lies.
    Check(symlink("clip.mov", (dir_ / "link-to-file").c_str()), "symlink file");
    Add("link-to-file");
    Check(symlink("folder", (dir_ / "link-to-folder").c_str()), "symlink folder");
    Add("link-to-folder");
    Check(symlink("missing-target", (dir_ / "dangling").c_str()), "symlink dangling");
    Add("dangling");
    Check(mkfifo((dir_ / "pipe").c_str(), 0644), "mkfifo");
    Add("pipe");
    MakeSocket(dir_ / "sock");
    Add("sock");
    dir_.WriteFile("hard-a", "shared");
    Check(link((dir_ / "hard-a").c_str(), (dir_ / "hard-b").c_str()), "link");
    Add("hard-a");
    Add("hard-b");
    MakeSparse(dir_ / "sparse.bin", kSparseLogicalSize);
    Add("sparse.bin");
    dir_.WriteFile(".hidden", "h");
    Add(".hidden");
    dir_.MakeDir(".hidden-folder");
    Add(".hidden-folder");
    dir_.WriteFile(kNonAsciiName, "n");
    Add(kNonAsciiName);
    dir_.WriteFile(kInvalidUtf8Name, "b");
    Add(kInvalidUtf8Name);
    // std::string compares chars as unsigned, so bytes from 0x80 up sort after ASCII.
    std::sort(names_.begin(), names_.end());
}

std::vector<std::string> CatalogueTree::VisibleNames() const {
    std::vector<std::string> visible;
    for (const auto& name : names_)
        if (name[0] != '.') visible.push_back(name);
    return visible;
}

}  // namespace vyrtest
