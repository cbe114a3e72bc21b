/*
 * Puts access questions to the file-system backend, whose 0 means granted; every error number
 * becomes a plain false.
 */
#include "platform/oxucore/file_access.h"

#include "platform/oxucore/file_system.h"

namespace oxucore::filesupport {

bool HasReadAccess(const std::string& path) {
    return IsDiskPath(path) && FileSystem()->CheckReadAccess(path) == 0;
}

bool HasSearchAccess(const std::string& folder) {
    return IsDiskPath(folder) && FileSystem()->CheckSearchAccess(folder) == 0;
}

}  // namespace oxucore::filesupport
