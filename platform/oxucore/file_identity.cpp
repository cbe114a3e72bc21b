#include "platform/oxucore/file_identity.h"

#include <sys/stat.h>

#include <string>

namespace oxucore::filesupport {

std::optional<FileIdentity> GetFileIdentity(const UTF16String& path) {
    const std::string native = oxucore::string::UTF16to8(path);
    struct stat status {};
    if (native.empty() || stat(native.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace oxucore::filesupport
