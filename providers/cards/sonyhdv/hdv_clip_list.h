#pragma once
// The recordings of a Sony HDV folder (VIDEO/HVR) as the listing shows them:
// sorted by name, named by their clip number (with their position in a run
// of files that share the number), each with its companion files.
//
// ListHDVClipFiles reads the folder on the caller's thread and blocks on the
// disk; the naming is pure; the companion files are looked up on the disk.

#include <string>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr::SonyHDVUtils {

struct HDVClipList {
    // The HVR folder as named on disk, with a trailing separator.
    UTF16String prefix;
    // The visible recording files, by name, ascending in UTF-16 code units.
    std::vector<UTF16String> names;
    // The clip number of each name (UTF-8), parallel to `names`.
    std::vector<std::string> clipNumbers;
};

// The recordings (IsHDVClipFileName without companions) directly inside
// the HVR folder `hvrFolder`.
HDVClipList ListHDVClipFiles(const UTF16String& hvrFolder);

// Whether the entry before or after `index` has the same clip number.
bool HasSameNameNeighbour(const std::vector<std::string>& clipNumbers, std::size_t index);
// How many entries immediately before `index` have its clip number.
std::size_t CountSameNamePredecessors(const std::vector<std::string>& clipNumbers,
                                      std::size_t index);
// The clip number alone, or followed by "-NN", the entry's position in its
// run of same-numbered entries from 01.
std::string MakeClipDisplayName(const std::vector<std::string>& clipNumbers, std::size_t index);

// The companion files of the entry at `index`, as UTF-8 paths: the index
// file of its run (named after the run's first file) when it exists, the
// folder's TRACKS.DAT whether it exists or not, and the entry's own XMP
// sidecar when it exists; existing files as named on disk.
array_t BuildHDVClipItem(const HDVClipList& list, std::size_t index);

}  // namespace Vyr::SonyHDVUtils
