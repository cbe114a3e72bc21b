#pragma once
// File names for the thumbnails of one listing: the item's name made safe
// for a file name and unique within the listing. Pure; one thread per
// object.

#include <set>
#include <string>

#include "platform/oxucore/strings.h"

namespace vyrbrowse {

class ThumbnailNames {
  public:
    // Longest name answered, in bytes, ".png" included (the usual file-name
    // limit is 255).
    static constexpr size_t kMaxNameBytes = 255;

    // "<name>.png": '/' and NUL become '_', "", "." and ".." become "_", a
    // long name is cut at a character boundary, and a name given before gets
    // "-2", "-3", ... before the extension. Bytes that were not UTF-8 in the
    // item's name stay those bytes.
    std::string Take(const UTF16String& name);

  private:
    std::set<std::string> taken_;
};

}  // namespace vyrbrowse
