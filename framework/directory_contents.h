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
//
// The folder is read once and its listing kept as read; each list (paths,
// directories, names) is made from it only when somebody asks for that list,
// so a claim that asks only a few names of a huge folder makes no path of
// each entry.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <boost/function.hpp>

#include "framework/export.h"
#include "platform/kel/directory.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// Names without their folder's path, kept in one buffer.
class VYR_EXPORT NameList {
  public:
    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::u16string_view operator[](size_t i) const {
        const size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::u16string_view(buffer_).substr(start, ends_[i] - start);
    }

  private:
    friend class DirectoryContents;
    // Room for all of `entries` (a UTF-16 name has no more units than bytes).
    void Reserve(const std::vector<oxucore::filesupport::DirectoryEntry>& entries);
    void Append(const std::string& name);

    UTF16String buffer_;
    std::vector<size_t> ends_;
};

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
    // The names alone of the files: entry i is the last component of
    // Files()[i]. Valid as that is.
    const NameList& FileNames(const boost::function<bool()>& abort);
    // Whether Files() or Directories() hold an entry named exactly `name`,
    // and how many entries they hold that are not hidden: asked of the
    // listing as read, with no list made.
    bool HoldsEntryNamed(std::u16string_view name, const boost::function<bool()>& abort);
    // The same for each of `names`, each found by halving the listing.
    std::vector<bool> HoldsEntriesNamed(std::span<const std::u16string_view> names,
                                        const boost::function<bool()>& abort);
    size_t CountVisibleEntries(const boost::function<bool()>& abort);
    // Whether a file of Files() has `extension` (with or without its dot) by
    // Kel::PathUtils::FileHasExtension's rule. The files' extensions are
    // gathered once, so several claims ask this of a large folder for the
    // cost of one walk over its names.
    bool HasFileWithExtension(const UTF16String& extension, const boost::function<bool()>& abort);
    // The path that a FileNames entry `name` (or the name of an entry of
    // Directories()) has: the folder as listed, a separator and the name. Known
    // once the folder has been listed (empty before, and when it was none).
    UTF16String PathOf(std::u16string_view name) const { return folder_ + UTF16String(name); }

    const UTF16String& GetPath() const { return path_; }

    // Set at construction; read-only in use. isDirectory is true only for a
    // valid path that was an existing directory then, as typed: a path
    // handed in names its own folder, not one whose name differs in case.
    bool pathIsValid = false;
    bool isDirectory = false;

  private:
    using Listing = std::shared_ptr<const std::vector<oxucore::filesupport::DirectoryEntry>>;
    // What each list is made of; each list is made at most once.
    static bool IsListedFile(const oxucore::filesupport::DirectoryEntry& entry);
    static bool IsListedDirectory(const oxucore::filesupport::DirectoryEntry& entry);
    // PathOf the entry name as listed (UTF-8).
    UTF16String PathOfEntry(const std::string& name) const;

    bool gathered_ = false;
    UTF16String path_;
    // The folder's path as listed, ending in a separator, and its entries as
    // read (name order); null when nothing was listed.
    UTF16String folder_;
    Listing listing_;
    bool filesMade_ = false;
    bool directoriesMade_ = false;
    bool fileNamesMade_ = false;
    bool extensionsMade_ = false;
    std::vector<UTF16String> files_;
    std::vector<Kel::Directory> directories_;
    NameList fileNames_;
    // The extensions of the files, ASCII letters in lower case.
    std::unordered_set<std::string> extensions_;
};

}  // namespace Vyr
