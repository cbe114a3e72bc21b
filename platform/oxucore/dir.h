#pragma once
// oxucore::filesupport::Dir: a folder named by its path. Holding a Dir does
// not keep the folder alive or test it; Exists asks the file system each time.
// A Dir is a plain value, safe to copy and to use from any thread.

#include "platform/oxucore/strings.h"

namespace oxucore::filesupport {

class Dir {
  public:
    Dir() = default;  // no path
    explicit Dir(UTF16String path) : path_(std::move(path)) {}

    const UTF16String& FullPath() const { return path_; }
    // The folder's own name: the path's last component ("" for no path, "/"
    // for the root).
    UTF16String GetName() const;
    // True when the path names an existing folder (or a link to one). Blocks
    // on the file system.
    bool Exists() const;

    bool operator==(const Dir&) const = default;

  private:
    UTF16String path_;
};

}  // namespace oxucore::filesupport
