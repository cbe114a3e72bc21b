#pragma once
// The files that belong to one AVCHD shot beside its first stream file: the
// clip information, sidecars and further stream files of the shot, all the
// card's playlists, its movie-object and index files and its folders.
//
// Paths are those of existing entries as they are named on disk; missing
// entries are left out, and so is anything that is not a regular file (or,
// for the four folders, a folder) or that lies, links followed, outside the
// card (framework/companion_file_rule.h). Stateless: any thread; blocks on
// the card's reads.

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

// The companions (UTF-8 path texts) of the shot whose first stream file has
// the title `stem`, under the `bdmv` folder of the card at `card`, in this
// order: for each
// stream file of the shot, its clip information, its XMP sidecar and, for all
// but the first, the stream file itself; then the playlists (.mpls, then
// .MPL); then the movie-object and index files; then BACKUP, STREAM, PLAYLIST
// and CLIPINF. Without the first stream file only the last three groups.
array_t AVCHDCompanionFiles(const UTF16String& card, const UTF16String& bdmv,
                            const UTF16String& stem);

}  // namespace Vyr
