/*
 * Derives the lock file's path from the project's, reads its first line and wraps a description
 * built from it in a reference-counted object. No readable lock file gives null, while one with a
 * blank first line still counts as a lock.
 */
#include "platform/hulkin/project_lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace HK {
namespace {

class ProjectLockFile final : public IProjectLockFile {
  public:
    explicit ProjectLockFile(UTF16String description) : description_(std::move(description)) {}
    void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
    void Release() override {
        // The thread that drops the last reference must see the other threads' earlier work on the
        // object before deleting it, hence acquire-release.
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    UTF16String GetLockDescription() const override { return description_; }

  private:
    // Starts at 1 for the reference that Adopt takes over.
    std::atomic<int> count_{1};
    UTF16String description_;
};

std::string LockFilePath(const std::string& project) {
    const size_t slash = project.rfind('/');
    const size_t dot = project.rfind('.');
    // A dot counts only after the last slash: "/a.b/film" gives "/a.b/film.stvlock", and
    // "/a/film.x" gives "/a/film.stvlock".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? project.substr(0, dot) : project) + ".stvlock";
}

// The first line of a regular file, or false when there is none to read.
bool ReadFirstLine(const std::string& path, std::string& line) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before its type can
    // be checked.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    char buffer[kMaxLockFileRead];
    ssize_t n = -1;
    // Anything but a regular file leaves n at -1 and is refused like a failed read.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) n = read(fd, buffer, sizeof buffer);
    close(fd);
    if (n < 0) return false;
    line.assign(buffer, static_cast<size_t>(n));
    line = line.substr(0, line.find_first_of("\r\n"));
    const size_t end = line.find_last_not_of(" \t");
    line.resize(end == std::string::npos ? 0 : end + 1);
    return true;
}

}  // namespace

oxucore::classref::InterfaceRef<IProjectLockFile> ReadProjectLockFile(
    const UTF16String& projectPath, const UTF16String& /*userName*/,
    const UTF16String& /*machineName*/) {
    const std::string project = oxucore::string::UTF16to8(projectPath);
    // open would stop at an embedded NUL and so reach a different path.
    if (project.empty() || project.find('\0') != std::string::npos) return nullptr;
    std::string holder;
    if (!ReadFirstLine(LockFilePath(project), holder)) return nullptr;
    const std::string description = holder.empty() ? "Locked" : "Locked by " + holder;
    return oxucore::classref::InterfaceRef<IProjectLockFile>::Adopt(
        new ProjectLockFile(oxucore::string::UTF8to16(description)));
}

}  // namespace HK
