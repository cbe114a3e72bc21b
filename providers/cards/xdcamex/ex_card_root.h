#pragma once
// Where an XDCAM EX card begins, found from any path on it, and the card's
// own uris resolved against it. Pure text operations: nothing touches the
// disk; any thread.
//
// The card folder BPAV is found as a whole path component whatever its
// letter case, so a card copied to a disk that keeps case, or a folder whose
// name merely begins with "BPAV", reads as the host's file system would.

#include "platform/oxucore/strings.h"

namespace Vyr::XDCAMEXUtils {

// Everything through the separator after the last BPAV component of `path`
// (<card>/BPAV/ for any path inside the card; the whole path when it ends in
// BPAV); without one, the directory part of `path` with its trailing
// separator.
UTF16String GetCardRoot(const UTF16String& path);

// The folder that holds the card `path` lies on: <parent> for
// <parent>/<card>/BPAV/...; empty when the path has no BPAV component or the
// card lies directly below the file-system root (or has no folder above).
UTF16String GetCardParentFolder(const UTF16String& path);

// A uri of a card index ("./CLPR/<clip>/<clip>.MP4", backslashes allowed)
// as a path below the card root: its "./" lead dropped, "/" for every
// backslash. Empty when nothing is left, or when the uri would leave the
// card (a ".." component or a NUL).
UTF16String CardRelativePath(const UTF16String& uri);

// The card root followed by CardRelativePath of the uri; empty when that is.
UTF16String ResolveCardUri(const UTF16String& cardRoot, const UTF16String& uri);

}  // namespace Vyr::XDCAMEXUtils
