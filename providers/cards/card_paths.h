#pragma once
// Path building shared by the camera-card providers. Pure text operations:
// nothing touches the disk; any thread.

#include "platform/oxucore/strings.h"

namespace Vyr {

// `base` with one trailing separator ensured, followed by `leaf`; an empty
// leaf gives the base with its trailing separator.
UTF16String JoinPath(const UTF16String& base, const UTF16String& leaf);
// JoinPath(JoinPath(JoinPath(base, a), b), c).
UTF16String JoinPath3(const UTF16String& base, const UTF16String& a, const UTF16String& b,
                      const UTF16String& c);
// A copy without any trailing separator; a path made only of separators
// becomes empty.
UTF16String StripTrailingPathSeparators(const UTF16String& path);
// The last component of a listed path, a trailing separator ignored
// ("/a/b/" -> "b").
UTF16String LeafName(const UTF16String& path);
// The folder that holds a listed path, a trailing separator ignored
// ("/a/b/" -> "/a/"); empty when the path names no folder above it.
UTF16String ParentFolder(const UTF16String& path);

}  // namespace Vyr
