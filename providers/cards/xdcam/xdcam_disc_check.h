#pragma once
// The score of a folder as an XDCAM HD disc root.
//
// A root with a PROAV entry is judged on the listing of PROAV (CLPR,
// INDEX.XML, DISCMETA.XML and DISCINFO.XML required; INDEX.BUP and
// DISCINFO.BUP allowed), any other root on its own listing (Clip, Sub,
// MEDIAPRO.XML and DISCMETA.XML required; General and ALIAS.XML allowed).
// 100 for a complete layout, 40 for a complete one with other entries beside
// it, 0 otherwise. Listed names compare exactly with the layout's names;
// hidden entries are not looked at. Only names count, not whether an entry is
// a file or a folder.
//
// Blocks on the disk on the caller's thread; the abort test (may be empty) is
// passed to the listings. Errors of the host's file utilities pass on.

#include <boost/function.hpp>

#include "platform/oxucore/strings.h"

namespace Vyr {
class DirectoryContents;
}

namespace Vyr::XDCAMUtils {

// `contents` is the shared listing of `root`; it is not asked about a PROAV
// disc.
int ScoreXDCAMDisc(const UTF16String& root, DirectoryContents& contents,
                   const boost::function<bool()>& abort);

}  // namespace Vyr::XDCAMUtils
