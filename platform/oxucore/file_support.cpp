/*
 * Implements folder and file values whose stored path is normalised once, on construction, and is
 * then used for every disk query. Lookups go through StatusOf or the path utilities, while renames
 * and removals go to the current file-system backend with the on-disk spelling of the path. Walks
 * gather all paths first, then hand out iterators over a fixed copy, so later changes on disk do
 * not disturb them.
 */
#include "platform/oxucore/file_support.h"

#include <cerrno>
#include <cstdlib>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_system.h"

namespace oxucore::filesupport {
namespace {

using string::UTF16to8;
using string::UTF8to16;

UTF16String Normalized(const UTF16String& path) {
    return Kel::PathUtils::RemoveTrailingSlash(Kel::PathUtils::ToNormalizedPath(path));
}

// Keeps the order of the given paths. The hidden test runs first, so with skipHidden the filter is
// not called for hidden paths. An empty result is still a vector; EntryIterator turns it into
// null, which makes it equal to the End iterator.
template <class T>
std::shared_ptr<const std::vector<T>> Snapshot(const std::vector<UTF16String>& paths,
                                               bool skipHidden, const Dir::Filter& filter) {
    auto out = std::make_shared<std::vector<T>>();
    for (const auto& p : paths) {
        if (skipHidden && Kel::PathUtils::IsHiddenPath(p)) continue;
        if (filter && !filter(p)) continue;
        out->push_back(T(p));
    }
    return out;
}

std::optional<FileStatus> StatusOf(const UTF16String& path) {
    if (!Kel::PathUtils::IsValidPath(path)) return std::nullopt;
    // Ignores letter case and follows links, so a link reports the type and device of its target.
    return StatusOnDisk(UTF16to8(path));
}

// Removes the entry at `path` (bytes, as on disk). Unlinking first removes
// a file or a link (to a folder too) without looking behind it; only a
// real folder refuses, and is emptied and removed.
bool RemoveTree(IFileSystem& fs, const std::string& path, int depth) {
    const int error = fs.RemoveFile(path);
    if (error == 0) return true;
    // Linux refuses to unlink a folder with EISDIR, POSIX with EPERM. EPERM can also concern a
    // plain file, which List then fails to open as a folder. Files at depth 256 are still
    // unlinked, but a folder there is not listed, so it and all folders above it stay.
    if ((error != EISDIR && error != EPERM) || depth >= Dir::kMaxDeleteDepth) return false;
    std::vector<DirectoryEntry> entries;
    if (fs.List(path, entries, {}) != 0) return false;
    // The recursive call stands before "&& all", so one failure does not stop the remaining
    // siblings from being removed.
    bool all = true;
    for (const DirectoryEntry& entry : entries)
        all = RemoveTree(fs, path + "/" + entry.name, depth + 1) && all;
    return all && fs.RemoveDirectory(path) == 0;
}

}  // namespace

int CompareFileNames(std::u16string_view a, std::u16string_view b) {
    // Both sides are folded before comparing, so "Kick" and "kick" give 0, and "a" sorts before
    // "B".
    return string::FoldCase(a).compare(string::FoldCase(b));
}

Dir::Dir(const UTF16String& path, int) : path_(Normalized(path)) {}

Dir Dir::TempDir() {
    const char* tmp = std::getenv("TMPDIR");
    const UTF16String fromEnvironment = tmp ? UTF8to16(tmp) : UTF16String();
    return Dir(Kel::PathUtils::IsDirectory(fromEnvironment) ? fromEnvironment : u"/tmp");
}

UTF16String Dir::GetName() const {
    return Kel::PathUtils::GetFullFilePart(path_);
}

bool Dir::Exists() const {
    return Kel::PathUtils::IsDirectory(path_);
}

Dir Dir::Parent() const {
    // Stopping here lets callers climb with Parent without leaving the root.
    if (path_.empty() || path_ == Kel::PathUtils::kPathSeparator) return *this;
    return Dir(Kel::PathUtils::GetFullDirectoryPart(path_));
}

bool Dir::IsTopLevelDir() const {
    // The root is its own parent, so the device comparison below would answer false for it.
    if (path_ == Kel::PathUtils::kPathSeparator) return true;
    const auto own = StatusOf(path_);
    const auto parent = StatusOf(Parent().path_);
    // A mounted volume has another device number than the folder holding it: 5 inside 1 gives
    // true. If either status is missing the answer is false.
    return own && parent && own->device != parent->device;
}

bool Dir::Rename(const UTF16String& newName) {
    UTF16String clean = newName;
    // A true result refuses the name instead of renaming to the cleaned text. The dot names would
    // lead to the parent or the folder above it, not to a new entry.
    if (Kel::PathUtils::RemoveIllegalFileNameCharacters(clean) || clean.empty() || clean == u"." ||
        clean == u".." || !Exists())
        return false;
    const UTF16String target = Kel::PathUtils::CombinePaths(Parent().path_, clean);
    const std::string source = UTF16to8(Kel::PathUtils::GetOnDiskPath(path_));
    if (FileSystem()->Rename(source, UTF16to8(target)) != 0) return false;
    // Changed only after the backend succeeds, so a failed rename leaves this object naming the
    // old folder.
    path_ = target;
    return true;
}

bool Dir::Delete() {
    if (!Exists()) return false;
    return RemoveTree(*FileSystem(), UTF16to8(Kel::PathUtils::GetOnDiskPath(path_)), 0);
}

Dir::SubdirIterator Dir::BeginSubdirs(bool skipHidden, const CancelFunction& cancel,
                                      const Filter& filter) const {
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
    Kel::Directory::ConstructDirectory(path_).GetContainedFileAndDirectoryPaths(
        files, folders, false, Kel::Directory::kUnlimitedDepth, cancel);
    std::vector<UTF16String> paths;
    for (const auto& f : folders) paths.push_back(f.GetPath());
    return SubdirIterator(Snapshot<Dir>(paths, skipHidden, filter));
}

Dir::FileIterator Dir::BeginFiles(bool skipHidden, bool recursive, const CancelFunction& cancel,
                                  const Filter& filter) const {
    std::vector<UTF16String> paths;
    Kel::Directory::ConstructDirectory(path_).GetContainedFilePaths(
        paths, recursive, Kel::Directory::kUnlimitedDepth, cancel);
    return FileIterator(Snapshot<File>(paths, skipHidden, filter));
}

File::File(const UTF16String& path, int) : path_(Normalized(path)) {}

UTF16String File::GetName() const {
    return Kel::PathUtils::GetFullFilePart(path_);
}

UTF16String File::GetTitle() const {
    return Kel::PathUtils::GetFilePart(path_);
}

UTF16String File::GetExtension(bool withDot) const {
    const UTF16String extension = string::ToLowerCase(Kel::PathUtils::GetExtensionPart(path_));
    // The extension part carries its dot: ".WAV" becomes ".wav", then "wav" without the dot. The
    // empty test matters because substr(1) throws on an empty string.
    return withDot || extension.empty() ? extension : extension.substr(1);
}

Dir File::Parent() const {
    return Dir(Kel::PathUtils::GetFullDirectoryPart(path_));
}

bool File::Exists() const {
    const auto status = StatusOf(path_);
    return status && status->type == EntryType::kFile;
}

bool File::Delete() {
    // Only regular files and links to them pass, so a folder, a FIFO or a link leading nowhere
    // gives false.
    if (!Exists()) return false;
    return FileSystem()->RemoveFile(UTF16to8(Kel::PathUtils::GetOnDiskPath(path_))) == 0;
}

}  // namespace oxucore::filesupport
