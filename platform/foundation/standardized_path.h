#pragma once
// The system's standard form of a path, as the host's path strings give it:
// a leading "~" or "~user" becomes that home folder; empty components and
// "." are dropped; in an absolute path ".." takes away the component before
// it (never going above "/"), while a relative path keeps its ".."; a
// trailing '/' is dropped except for "/" itself. Works on the text alone
// (the disk is not asked, symbolic links are not followed), so the result
// of a path that leaves a folder through a link is not inside it. Any
// thread; reads HOME and the user database for "~".

#include <string_view>

#include "platform/oxucore/strings.h"

namespace foundation {

UTF16String StandardizingPath(std::u16string_view path);

}  // namespace foundation
