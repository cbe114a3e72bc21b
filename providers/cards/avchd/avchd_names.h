#pragma once
// The fixed names of an AVCHD card, made once when the library loads. They
// sit with the playlist utilities, which walk the same folders.

#include <array>

#include "platform/oxucore/strings.h"

namespace AVCHDUtils {

inline const UTF16String kAVCHD = u"AVCHD";
inline const UTF16String kBackup = u"BACKUP";
inline const UTF16String kBDMV = u"BDMV";
inline const UTF16String kStream = u"STREAM";
inline const UTF16String kClipInf = u"CLIPINF";
inline const UTF16String kPlaylist = u"PLAYLIST";
inline const UTF16String kIndexBDMV = u"index.bdmv";
inline const UTF16String kIndexBDM = u"index.bdm";
inline const UTF16String kMovieObjectBDMV = u"MovieObject.bdmv";
inline const UTF16String kMovieObjectBDM = u"MOVIEOBJ.BDM";
inline const std::array<UTF16String, 4> kStreamExtensions = {u"MTS", u"mts", u"M2TS", u"m2ts"};

}  // namespace AVCHDUtils
