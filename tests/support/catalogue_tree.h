#pragma once
// A temporary folder holding one entry of every kind a listing meets: files,
// a folder, links to each, a dangling link, a FIFO, a socket, two hard links
// to one file, a sparse file, hidden entries, a non-ASCII name and a name that
// is not valid UTF-8. Removed with its contents when the object goes away.

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vyrtest {

class CatalogueTree {
  public:
    CatalogueTree();
    CatalogueTree(const CatalogueTree&) = delete;
    CatalogueTree& operator=(const CatalogueTree&) = delete;

    const std::string& path() const { return dir_.path(); }
    std::string operator/(const std::string& name) const { return dir_ / name; }

    // Every entry name, hidden ones included, sorted bytewise.
    const std::vector<std::string>& Names() const { return names_; }
    // The names that do not begin with '.'.
    std::vector<std::string> VisibleNames() const;

    static constexpr const char* kInvalidUtf8Name = "bad\xFF\xFEname.mov";
    static constexpr const char* kNonAsciiName = "caf\xC3\xA9 \xE2\x9C\x93.mxf";
    static constexpr long kSparseLogicalSize = 64L * 1024 * 1024;
    static constexpr int kFolderEntries = 3;

  private:
    void Add(const std::string& name) { names_.push_back(name); }

    TempDir dir_;
    std::vector<std::string> names_;
};

}  // namespace vyrtest
