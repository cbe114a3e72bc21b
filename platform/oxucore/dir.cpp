/*
 * Takes a folder's name from the path text alone; only the existence test asks the disk.
 */
#include "platform/oxucore/dir.h"

#include <sys/stat.h>

namespace oxucore::filesupport {

UTF16String Dir::GetName() const {
    std::u16string_view path = path_;
    while (path.size() > 1 && path.back() == u'/') path.remove_suffix(1);
    if (path == u"/") return UTF16String(path);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
    // name.
    return UTF16String(path.substr(path.find_last_of(u'/') + 1));
}

bool Dir::Exists() const {
    if (path_.empty()) return false;
    struct stat info {};
    return ::stat(oxucore::string::UTF16to8(path_).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace oxucore::filesupport
