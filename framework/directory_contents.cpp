#include "framework/directory_contents.h"

#include "platform/kel/path_utils.h"

namespace Vyr {

DirectoryContents::DirectoryContents(const UTF16String& path)
    : pathIsValid(Kel::PathUtils::IsValidPath(path)),
      isDirectory(pathIsValid && Kel::PathUtils::IsDirectoryAsTyped(path)),
      path_(path) {}

void DirectoryContents::GatherPaths(const boost::function<bool()>& abort) {
    if (gathered_) return;
    // Asked again rather than trusting the flag: the directory may have gone
    // since construction.
    if (Kel::PathUtils::IsDirectoryAsTyped(path_)) {
        const Kel::Directory directory = Kel::Directory::ConstructDirectory(path_);
        std::vector<UTF16String> files;
        std::vector<Kel::Directory> directories;
        directory.GetContainedFileAndDirectoryPaths(files, directories, false, 0xFFFFFFFF, abort);
        Kel::PathUtils::FilterHiddenFiles(files);
        files_ = std::move(files);
        directories_ = std::move(directories);
    }
    // Only now: a listing that threw leaves the object to be listed again.
    gathered_ = true;
}

void DirectoryContents::GetFileList(std::vector<UTF16String>& out,
                                    const boost::function<bool()>& abort) {
    GatherPaths(abort);
    if (&out != &files_) out = files_;
}

void DirectoryContents::GetDirectoryList(std::vector<Kel::Directory>& out,
                                         const boost::function<bool()>& abort) {
    GatherPaths(abort);
    if (&out != &directories_) out = directories_;
}

const std::vector<UTF16String>& DirectoryContents::Files(const boost::function<bool()>& abort) {
    GatherPaths(abort);
    return files_;
}

const std::vector<Kel::Directory>& DirectoryContents::Directories(
    const boost::function<bool()>& abort) {
    GatherPaths(abort);
    return directories_;
}

void DirectoryContents::GetPathList(std::vector<UTF16String>& out,
                                    const boost::function<bool()>& abort) {
    GatherPaths(abort);
    out.insert(out.end(), files_.begin(), files_.end());
    for (const auto& directory : directories_) out.push_back(directory.GetPath());
}

}  // namespace Vyr
