#pragma once
// Rules the camera-card providers share for paths they read from card XML
// and for the lists of companion files they hand out ("ExtraPath"): a path
// read from a card never leaves the folder it is joined to, and a listed
// companion file exists and is named as on disk.
//
// Any thread; AddPathIfExists blocks on the disk. Errors of the host's file
// utilities pass on.

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

// Appends `path` as a UTF-8 string value when a file or folder exists there
// (found whatever its letter case; the path appended is the one on disk).
// An empty path appends nothing.
void AddPathIfExists(const UTF16String& path, array_t& list);

// The path as named on disk when something exists there; else as given.
UTF16String OnDiskPathOrAsGiven(const UTF16String& path);

// Whether a relative path read from card XML stays below the folder it is
// joined to: it holds no ".." component ("x..y" is an ordinary name) and no
// NUL.
bool StaysInFolder(const UTF16String& relative);

}  // namespace Vyr
