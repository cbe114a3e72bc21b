#pragma once
// Vyr::DirectoryContents: what providers need to know about one directory
// while they score it. The two flags are set at construction; the lists of
// files and subdirectories directly inside are gathered on the first request
// for them and at most once per object, so one object shared by every
// provider asked about a path lists the directory once.
//
// An ordinary value, used by one thread at a time. The list calls block while
// the directory is read; they honour the abort callback given to the first
// call that gathers (an aborted listing simply holds fewer entries). Errors of
// the host's path and directory utilities pass to the caller, and a later
// call tries the listing again.

#include <vector>

#include <boost/function.hpp>

#include "framework/export.h"
#include "platform/kel/directory.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

class VYR_EXPORT DirectoryContents {
  public:
    // Tests the path; lists nothing.
    explicit DirectoryContents(const UTF16String& path);

    // Lists the directory unless that was done already.
    void GatherPaths(const boost::function<bool()>& abort);
    // Full paths of the files directly inside, hidden files left out; replaces
    // what `out` held.
    void GetFileList(std::vector<UTF16String>& out, const boost::function<bool()>& abort);
    // The subdirectories directly inside, hidden ones included; replaces what
    // `out` held.
    void GetDirectoryList(std::vector<Kel::Directory>& out, const boost::function<bool()>& abort);
    // The same two lists read in place, without a copy: valid while the
    // object lives and lists nothing new (a failed listing tried again
    // replaces them).
    const std::vector<UTF16String>& Files(const boost::function<bool()>& abort);
    const std::vector<Kel::Directory>& Directories(const boost::function<bool()>& abort);
    // Appends the file paths and then the subdirectories' paths to `out`.
    void GetPathList(std::vector<UTF16String>& out, const boost::function<bool()>& abort);

    const UTF16String& GetPath() const { return path_; }

    // Set at construction; read-only in use. isDirectory is true only for a
    // valid path that was an existing directory then, as typed: a path
    // handed in names its own folder, not one whose name differs in case.
    bool pathIsValid = false;
    bool isDirectory = false;

  private:
    bool gathered_ = false;
    UTF16String path_;
    std::vector<UTF16String> files_;
    std::vector<Kel::Directory> directories_;
};

}  // namespace Vyr
