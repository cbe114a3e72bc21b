#pragma once
// oxucore::filesupport::Dir and File: the host's folder and file objects.
//
// Both are plain values holding a UTF-16 path, normalised lexically (doubled
// separators, "." and ".." resolved, no trailing separator but for the root
// "/"). Nothing touches the disk until a query asks; queries and walks block
// on the disk and run on the caller's thread. Names are compared as the
// host's default file system does, ignoring letter case (CompareFileNames),
// and paths on disk are found whatever their case (see Kel::PathUtils).

#include <boost/function.hpp>
#include <memory>
#include <vector>

#include "platform/oxucore/strings.h"

namespace oxucore::filesupport {

class File;

// <0, 0 or >0 as `a` sorts before, equal to or after `b`, ignoring the letter
// case of ASCII and Latin-1 letters.
int CompareFileNames(std::u16string_view a, std::u16string_view b);

// A forward iteration over a snapshot of a folder's entries taken when it
// begins (Dir::BeginSubdirs, Dir::BeginFiles); an iterator at its end equals
// the End iterator.
template <class T>
class EntryIterator {
  public:
    EntryIterator() = default;
    explicit EntryIterator(std::shared_ptr<const std::vector<T>> entries)
        : entries_(entries && !entries->empty() ? std::move(entries) : nullptr) {}

    const T& operator*() const { return (*entries_)[index_]; }
    const T* operator->() const { return &(*entries_)[index_]; }
    EntryIterator& operator++() {
        if (++index_ >= entries_->size()) *this = EntryIterator();
        return *this;
    }
    friend bool operator==(const EntryIterator& a, const EntryIterator& b) {
        return a.entries_ == b.entries_ && a.index_ == b.index_;
    }

  private:
    std::shared_ptr<const std::vector<T>> entries_;
    size_t index_ = 0;
};

class Dir {
  public:
    using CancelFunction = boost::function<bool()>;
    using Filter = boost::function<bool(const UTF16String& path)>;
    using SubdirIterator = EntryIterator<Dir>;
    using FileIterator = EntryIterator<File>;

    Dir() = default;  // the empty path
    // The storage type is the host's; only the default (0) exists here.
    explicit Dir(const UTF16String& path, int storageType = 0);

    // The host's temporary folder: $TMPDIR when it names an existing folder,
    // else /tmp.
    static Dir TempDir();

    const UTF16String& FullPath() const { return path_; }
    // The folder's own name ("" for the root and the empty path).
    UTF16String GetName() const;
    bool Exists() const;
    // The folder holding this one; the root is its own parent.
    Dir Parent() const;
    // The root or the root of a mounted volume.
    bool IsTopLevelDir() const;
    // Renames the folder within its parent; never replaces an existing entry.
    bool Rename(const UTF16String& newName);
    // Deletes the folder with everything in it. Links inside (and the path
    // itself, when it is a link) are removed, never followed, so nothing
    // outside the folder is touched; a tree deeper than kMaxDeleteDepth is
    // not emptied below that depth. False when the folder did not exist or
    // anything could not be removed (what could, is gone).
    bool Delete();
    static constexpr int kMaxDeleteDepth = 256;

    // The folder's sub-folders or files (links followed; FIFOs, sockets and
    // devices never), in name order. skipHidden leaves out names starting
    // with '.'; `filter`, when set, keeps the paths it accepts. The cancel
    // function, when set, is polled while the folder is read. The files walk
    // descends into sub-folders when `recursive` is set.
    SubdirIterator BeginSubdirs(bool skipHidden, const CancelFunction& cancel = {},
                                const Filter& filter = {}) const;
    SubdirIterator EndSubdirs() const { return {}; }
    FileIterator BeginFiles(bool skipHidden, bool recursive, const CancelFunction& cancel = {},
                            const Filter& filter = {}) const;
    FileIterator EndFiles() const { return {}; }

    // Same path, ignoring letter case.
    friend bool operator==(const Dir& a, const Dir& b) {
        return CompareFileNames(a.path_, b.path_) == 0;
    }

  private:
    UTF16String path_;
};

class File {
  public:
    File() = default;
    explicit File(const UTF16String& path, int storageType = 0);

    const UTF16String& FullPath() const { return path_; }
    // The name with its extension.
    UTF16String GetName() const;
    // The name without its extension.
    UTF16String GetTitle() const;
    // The extension in lower case (ASCII letters), with its dot when
    // `withDot`; empty when the name has none.
    UTF16String GetExtension(bool withDot) const;
    Dir Parent() const;
    // A regular file (or a link to one) exists at the path.
    bool Exists() const;
    bool Delete();

    friend bool operator==(const File& a, const File& b) {
        return CompareFileNames(a.path_, b.path_) == 0;
    }

  private:
    UTF16String path_;
};

}  // namespace oxucore::filesupport
