#pragma once
// The AVCHD card layout: whether a folder holds it, and which files are its
// stream files. The card's folder and file names are found whatever their
// letter case; the stream-file extensions are compared exactly.
//
// Neither test reads file contents or reports errors: a folder that cannot
// be listed counts as empty, a missing entry makes the structure test false.
// Stateless: any thread; IsAVCHDStructure blocks on the disk.

#include "platform/oxucore/strings.h"

namespace Vyr {

// Five ASCII digits, '.', then exactly "MTS", "mts", "M2TS" or "m2ts".
bool IsAVCHDStreamFileName(const UTF16String& name);

// Whether `root` holds BDMV with its STREAM, CLIPINF and PLAYLIST folders, an
// index file (index.bdmv or index.bdm) and a movie-object file
// (MovieObject.bdmv or MOVIEOBJ.BDM). `foreignFiles` is cleared, then set
// when the answer is true and some visible file in STREAM is not a stream
// file.
bool IsAVCHDStructure(const UTF16String& root, bool& foreignFiles);

}  // namespace Vyr
