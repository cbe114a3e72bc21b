#pragma once
// The files of one card's CONTENTS folder by the clip they belong to: the
// source of a P2 row's ExtraPath (every file the host copies with the clip).
//
// Runs on the listing's thread and blocks on the disk. The walk visits each
// folder once (links that lead back up the tree are not followed again) and
// goes at most kMaxCardIndexDepth folders deep and through at most
// kMaxCardIndexFolders folders, so a card tree that loops, or links to a
// large tree elsewhere, ends soon.

#include <map>
#include <vector>

#include "platform/oxucore/strings.h"

namespace Vyr::P2Utils {

// Clip name (or kNonP2FileTitle) to normalised full file paths, in walk order.
using P2CardFileIndex = std::map<UTF16String, std::vector<UTF16String>>;

inline constexpr int kMaxCardIndexDepth = 16;
inline constexpr int kMaxCardIndexFolders = 1024;

// Adds the files below `contentsRoot` to `index`: the files of AUDIO and
// VOICE by the first six characters of an eight-character title (the last
// two are the audio channel or the voice memo's number), those of CLIP,
// ICON, PROXY, VIDEO and AVCLIP by a six- or eight-character title, and
// every file of any other folder under
// kNonP2FileTitle; other titles are left out. A walk that indexes nothing
// leaves kNonP2FileTitle with an empty list.
void IndexCardFiles(P2CardFileIndex& index, const UTF16String& contentsRoot);

}  // namespace Vyr::P2Utils
