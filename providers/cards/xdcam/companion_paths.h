#pragma once
// Building the list of an XDCAM HD clip's companion files (the "ExtraPath"
// column): paths are added only when something exists there, as the disc
// names it on disk, and paths read from the disc's XML never leave the disc.
//
// Any thread; the existence tests block on the disk. Errors of the host's
// file utilities pass on.

#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr::XDCAM {

// Appends `path` as a UTF-8 string value when a file or folder exists there
// (found whatever its letter case; the path appended is the one on disk).
void AddPathIfExists(const UTF16String& path, array_t& list);

// Appends each path of a listing as it is (a listing names what exists).
void AppendListedPaths(const std::vector<UTF16String>& paths, array_t& list);

// A copy without any leading separator.
UTF16String StripLeadingSeparators(const UTF16String& path);

// Whether a relative path read from disc XML stays below the folder it is
// joined to: it holds no ".." component ("x..y" is an ordinary name).
bool StaysInFolder(const UTF16String& relative);

}  // namespace Vyr::XDCAM
