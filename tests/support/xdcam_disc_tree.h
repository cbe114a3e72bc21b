#pragma once
// XDCAM HD disc trees for tests, built in a TempDir: the smallest complete
// classic and PROAV layouts, and their clips. The disc's index files are
// written by the tests themselves.

#include <string>

#include "tests/support/temp_dir.h"

namespace vyrtest {

// <disc>/Clip, Sub, General, MEDIAPRO.XML, DISCMETA.XML and ALIAS.XML: the
// six entries of a classic disc that scores 100. Answers the disc's path.
std::string MakeClassicDisc(const TempDir& dir, const std::string& disc);
// <disc>/Clip/<clip>M01.XML, its media file <clip>.MXF and, with a non-empty
// creatorTool, an XMP sidecar <clip>M01.XMP holding xmp:CreatorTool. Answers
// the metadata file's path.
std::string AddClassicClip(const TempDir& dir, const std::string& disc, const std::string& clip,
                           const std::string& creatorTool = "");

// <disc>/PROAV/CLPR, INDEX.XML, DISCMETA.XML and DISCINFO.XML: a PROAV disc
// that scores 100. Answers the disc's path.
std::string MakeProavDisc(const TempDir& dir, const std::string& disc);
// <disc>/PROAV/CLPR/<clip>/<clip>M01.XML and <clip><mediaSuffix> (as
// "V01.MXF"; none when empty). Answers the metadata file's path.
std::string AddProavClip(const TempDir& dir, const std::string& disc, const std::string& clip,
                         const std::string& mediaSuffix = "V01.MXF");

}  // namespace vyrtest
