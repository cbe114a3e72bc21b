/*
 * Lists folder trees and moves folders. Each listing method hands a Walk a callback that sorts,
 * filters or converts the entries, and the Walk decides order, depth, cancelling and repeats.
 * Paths are UTF-16 at the interface and UTF-8 while the disk is read, so the callbacks convert
 * them back.
 */
#include "platform/kel/directory.h"

#include <set>
#include <utility>

#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_system.h"

namespace Kel {
namespace {

namespace fs = oxucore::filesupport;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

// One walk over a folder tree; `visit` gets each listed entry's full path
// (on-disk form) and type. Each folder (device and inode) is read once.
class Walk {
  public:
    using Visit = std::function<void(const std::string& path, fs::EntryType type)>;

    // The cancel function is held by reference, so a Walk must not outlive it; the listings below
    // use each Walk as a temporary within one statement.
    Walk(bool recursive, uint32_t depth, const Directory::CancelFunction& cancel, Visit visit)
        : recursive_(recursive), depth_(depth), cancel_(cancel), visit_(std::move(visit)) {}

    void Run(const UTF16String& folder) {
        std::string onDisk;
        const auto status = fs::StatusOnDisk(UTF16to8(folder), &onDisk);
        if (status && status->type == fs::EntryType::kDirectory) Read(onDisk, *status, 0);
    }

  private:
    bool Cancelled() const { return cancel_ && cancel_(); }

    void Read(const std::string& folder, const fs::FileStatus& status, uint32_t level) {
        // The insert fails for a folder already read, for instance one reached again through a
        // link to a parent, and that ends the branch before it can loop. The link itself has been
        // reported by then; just its contents are not repeated.
        if (Cancelled() || !seen_.insert({status.device, status.inode}).second) return;
        const auto backend = fs::FileSystem();
        const std::function<bool()> poll = [this] { return Cancelled(); };
        const auto entries = fs::ReadFolder(*backend, folder, status, cancel_ ? poll : nullptr);
        if (!entries) return;
        const std::string prefix = folder.back() == '/' ? folder : folder + "/";
        // Sub-folders are read after the loop, so a folder's own entries are all reported before
        // anything deeper.
        std::vector<std::string> subfolders;
        for (const auto& e : *entries) {
            if (e.type == fs::EntryType::kOther) continue;
            visit_(prefix + e.name, e.type);
            if (e.type == fs::EntryType::kDirectory) subfolders.push_back(prefix + e.name);
        }
        // The starting folder is level 0: a depth of 0 lists its own entries alone, and a depth of
        // 1 adds those of its direct sub-folders.
        if (!recursive_ || level >= depth_) return;
        for (const auto& sub : subfolders) {
            fs::FileStatus subStatus;
            // Read needs the device and inode, which the status supplies. A folder that has gone
            // since it was listed fails here and is skipped.
            if (backend->Status(sub, subStatus) == 0) Read(sub, subStatus, level + 1);
        }
    }

    const bool recursive_;
    const uint32_t depth_;
    const Directory::CancelFunction& cancel_;
    const Visit visit_;
    std::set<std::pair<uint64_t, uint64_t>> seen_;
};

}  // namespace

Directory Directory::ConstructDirectory(const UTF16String& path) {
    return Directory(path);
}

bool Directory::IsDirectory(const UTF16String& path) {
    return PathUtils::IsDirectory(path);
}

int32_t Directory::Move(const UTF16String& from, const UTF16String& to) {
    if (!PathUtils::IsDirectory(from)) return kFileNotFound;
    if (!PathUtils::IsValidPath(to)) return kFileFailed;
    // The caller's spelling of `from` may differ in letter case from the name on disk, so the
    // rename uses the real one; `to` is used as typed.
    const std::string source = oxucore::string::UTF16to8(PathUtils::GetOnDiskPath(from));
    return fs::FileSystem()->Rename(source, oxucore::string::UTF16to8(to)) == 0 ? kFileSuccess
                                                                                : kFileFailed;
}

void Directory::GetContainedFileAndDirectoryPaths(std::vector<UTF16String>& files,
                                                  std::vector<Directory>& folders, bool recursive,
                                                  uint32_t depth,
                                                  const CancelFunction& cancel) const {
    Walk(recursive, depth, cancel, [&](const std::string& path, fs::EntryType type) {
        // Walk drops entries of type kOther, so whatever is not a file here is a folder.
        if (type == fs::EntryType::kFile)
            files.push_back(UTF8to16(path));
        else
            folders.push_back(Directory(UTF8to16(path)));
    }).Run(path_);
}

void Directory::GetContainedFilePaths(std::vector<UTF16String>& files, bool recursive,
                                      uint32_t depth, const CancelFunction& cancel) const {
    Walk(recursive, depth, cancel, [&](const std::string& path, fs::EntryType type) {
        if (type == fs::EntryType::kFile) files.push_back(UTF8to16(path));
    }).Run(path_);
}

void Directory::GetContainedFilePaths(const UTF16String& extension, std::vector<UTF16String>& files,
                                      bool recursive, uint32_t depth,
                                      const CancelFunction& cancel) const {
    Walk(recursive, depth, cancel, [&](const std::string& path, fs::EntryType type) {
        if (type != fs::EntryType::kFile) return;
        UTF16String wide = UTF8to16(path);
        if (PathUtils::FileHasExtension(wide, extension)) files.push_back(std::move(wide));
    }).Run(path_);
}

void Directory::GetContainedPaths(std::vector<UTF16String>& paths, bool recursive, uint32_t depth,
                                  const CancelFunction& cancel) const {
    Walk(recursive, depth, cancel, [&](const std::string& path, fs::EntryType) {
        paths.push_back(UTF8to16(path));
    }).Run(path_);
}

}  // namespace Kel
