#pragma once
// oxucore::filesupport::HasReadAccess: whether the system grants this process
// read access to an entry (the operating system's access test, links
// followed). The path is taken as the UTF-8 bytes given; a path that is no
// disk path (see file_system.h: relative, holding NUL, too long) answers false
// without asking the system. Never opens the entry, so it does not block on a
// FIFO or device; it may block on the disk. Safe from any thread.

#include <string>

namespace oxucore::filesupport {

bool HasReadAccess(const std::string& path);
// Whether the system lets this process search the folder (reach the entries
// inside it); the same rules otherwise.
bool HasSearchAccess(const std::string& folder);

}  // namespace oxucore::filesupport
