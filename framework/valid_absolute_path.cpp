/*
 * Judges the characters alone: "/" and "/v/a" pass; "", "v", "/v/" and "//v" fail.
 */
#include "framework/valid_absolute_path.h"

namespace Vyr {

bool IsValidAbsolutePath(const ProviderPath& path) {
    if (path.empty()) return false;
    if (path.size() > 1 && path.back() == '/') return false;
    if (path.front() != '/') return false;
    return !path.starts_with("//");
}

}  // namespace Vyr
