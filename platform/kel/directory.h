#pragma once
// Kel::Directory: the host's listing of a folder's files and sub-folders.
//
// A listing counts regular files and links to them as files, folders and
// links to folders as folders, and skips everything else (FIFOs, sockets,
// devices, links that lead nowhere) without opening it, so it never blocks
// on such an entry. Hidden entries are listed (filter them with
// Kel::PathUtils::FilterHiddenFiles). Entries come in name order (bytes) as
// full paths, built from the folder's path as it is on disk (a folder asked
// for as ".../CONTENTS" lists ".../Contents/..." when that is its name). A
// folder that does not exist, cannot be read or whose path is not valid lists
// nothing; an unreadable sub-folder of a recursive listing is skipped.
//
// The calls block on the disk and run on the caller's thread. The cancel
// function, when set, is polled between folders and while a folder is read;
// once it answers true the listing stops, keeping what it found so far.
// Outputs are appended to, never emptied first.

#include <boost/function.hpp>
#include <cstdint>
#include <vector>

#include "platform/oxucore/strings.h"

namespace Kel {

class Directory {
  public:
    using CancelFunction = boost::function<bool()>;
    // No depth limit. A recursive listing still visits each folder once, so
    // links that lead back up the tree do not loop.
    static constexpr uint32_t kUnlimitedDepth = 0xFFFFFFFF;

    Directory() = default;
    static Directory ConstructDirectory(const UTF16String& path);
    // Whether an existing folder is at the path (links followed, case ignored).
    static bool IsDirectory(const UTF16String& path);

    // Moves the folder at `from` to `to` (a rename: on one file system only);
    // never replaces an existing `to`. kFileSuccess, or a negative host result
    // (kFileNotFound when no folder is at `from`, kFileFailed otherwise).
    static int32_t Move(const UTF16String& from, const UTF16String& to);

    const UTF16String& GetPath() const { return path_; }

    // recursive: descend into sub-folders, at most `depth` levels below this
    // one (files and folders found below are appended too).
    void GetContainedFileAndDirectoryPaths(std::vector<UTF16String>& files,
                                           std::vector<Directory>& folders, bool recursive,
                                           uint32_t depth = kUnlimitedDepth,
                                           const CancelFunction& cancel = {}) const;
    void GetContainedFilePaths(std::vector<UTF16String>& files, bool recursive,
                               uint32_t depth = kUnlimitedDepth,
                               const CancelFunction& cancel = {}) const;
    // Only the files whose extension equals `extension` (with or without its
    // dot), ignoring ASCII letter case.
    void GetContainedFilePaths(const UTF16String& extension, std::vector<UTF16String>& files,
                               bool recursive, uint32_t depth = kUnlimitedDepth,
                               const CancelFunction& cancel = {}) const;
    // Files and folders together, each folder's entries in name order.
    void GetContainedPaths(std::vector<UTF16String>& paths, bool recursive,
                           uint32_t depth = kUnlimitedDepth,
                           const CancelFunction& cancel = {}) const;

    friend bool operator==(const Directory&, const Directory&) = default;

  private:
    explicit Directory(UTF16String path) : path_(std::move(path)) {}
    UTF16String path_;
};

}  // namespace Kel
