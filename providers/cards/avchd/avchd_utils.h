#pragma once
// The AVCHD playlist questions of the AVCHD card provider: which stream files
// begin a shot, and which stream files make up the shot that holds a clip.
//
// Paths are UTF-16; results are appended to the caller's list, never emptied
// here, as the paths of existing files as they are named on disk (the card's
// fixed names are found whatever their letter case). Playlists are read
// through VisitPlayItems (mpls_play_items.h), with its bounds; a clip name
// that is not a plain file name (one holding '/') names no file. Nothing is
// reported: every failure yields fewer or no results.
//
// Stateless: any thread; blocks on the card's reads.

#include <string>
#include <vector>

#include "platform/oxucore/file_support.h"
#include "platform/oxucore/strings.h"

namespace AVCHDUtils {

// Whether `path` is a stream file (.mts, .m2ts in STREAM) or clip-information
// file (.cpi, .clpi in CLIPINF) named by five digits, in a BDMV folder that
// also holds PLAYLIST and the companion folder (CLIPINF or STREAM).
bool IsAVCHDClipPath(const UTF16String& path);

// The stream files of the shot that holds the clip at `clipPath`, in playlist
// order, looked up in the clip's own folder. The playlists are searched from
// the clip's number down, the first that holds the clip deciding.
void FindSpannedClips(const UTF16String& clipPath, std::vector<UTF16String>& out);

// The stream files (PLAYLIST/../STREAM) of the items of the playlist that
// begin a shot, in playlist order.
void GetShotHeadClips(const UTF16String& playlistPath, std::vector<UTF16String>& out);
// The clip names (five bytes each, as the playlist holds them) of the items
// of the playlist that begin a shot, in playlist order; the disk is asked for
// nothing but the playlist, so a caller that reads many playlists looks each
// distinct name up once.
void GetShotHeadClipNames(const UTF16String& playlistPath, std::vector<std::string>& names);

// For each clip name, <folder>/<name>.MTS, else <folder>/<name>.m2ts, when
// one exists; names with neither are skipped.
void ClipNamesToStreamFiles(const oxucore::filesupport::Dir& folder,
                            const std::vector<std::string>& names, std::vector<UTF16String>& out);

}  // namespace AVCHDUtils
