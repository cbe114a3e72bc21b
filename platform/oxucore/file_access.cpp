#include "platform/oxucore/file_access.h"

#include <unistd.h>

#include "platform/oxucore/file_system.h"

namespace oxucore::filesupport {

bool HasReadAccess(const std::string& path) {
    return IsDiskPath(path) && access(path.c_str(), R_OK) == 0;
}

}  // namespace oxucore::filesupport
