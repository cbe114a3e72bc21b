/*
 * Lists the recordings of an HVR folder and derives their display names and companion files.
 * ListHDVClipFiles builds sorted names with parallel clip numbers; the other functions take an
 * index into them and find runs of equal numbers by looking at adjacent entries. They do not check
 * the index, so it must be below the list's size.
 */
#include "providers/cards/sonyhdv/hdv_clip_list.h"

#include <algorithm>
#include <cstdio>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/sonyhdv/hdv_clip_names.h"

namespace Vyr::SonyHDVUtils {

using oxucore::string::UTF16to8;

HDVClipList ListHDVClipFiles(const UTF16String& hvrFolder) {
    HDVClipList list;
    list.prefix = Kel::PathUtils::AddTrailingSlash(OnDiskPathOrAsGiven(hvrFolder));
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(hvrFolder).GetContainedFilePaths(files, false);
    Kel::PathUtils::FilterHiddenFiles(files);
    // Asked once, so all files of a listing are judged by the same answer.
    const bool dvImportable = IsDVImportable();
    for (const UTF16String& file : files) {
        UTF16String name = Kel::PathUtils::GetFullFilePart(file);
        if (IsHDVClipFileName(name, false, dvImportable)) list.names.push_back(std::move(name));
    }
    std::sort(list.names.begin(), list.names.end());
    // The numbers are taken after sorting, because they must line up with the names index by
    // index.
    for (const UTF16String& name : list.names) list.clipNumbers.push_back(ClipNumberOf(name));
    return list;
}

bool HasSameNameNeighbour(const std::vector<std::string>& clipNumbers, std::size_t index) {
    const std::string& number = clipNumbers[index];
    return (index > 0 && clipNumbers[index - 1] == number) ||
           (index + 1 < clipNumbers.size() && clipNumbers[index + 1] == number);
}

std::size_t CountSameNamePredecessors(const std::vector<std::string>& clipNumbers,
                                      std::size_t index) {
    // Testing count against index first keeps the subscript from dropping below zero. For numbers
    // 7, 8, 8, 8 and index 3, entries 2 and 1 match and entry 0 does not, giving 2.
    std::size_t count = 0;
    while (count < index && clipNumbers[index - count - 1] == clipNumbers[index]) ++count;
    return count;
}

std::string MakeClipDisplayName(const std::vector<std::string>& clipNumbers, std::size_t index) {
    // A number that stands alone gets no suffix. With 7, 8, 8 the names are 7, 8-01 and 8-02.
    if (!HasSameNameNeighbour(clipNumbers, index)) return clipNumbers[index];
    char position[24];
    std::snprintf(position, sizeof position, "-%02zu",
                  CountSameNamePredecessors(clipNumbers, index) + 1);
    return clipNumbers[index] + position;
}

array_t BuildHDVClipItem(const HDVClipList& list, std::size_t index) {
    array_t files;
    // Stepping back over the predecessors finds the run's first file, whose name the index file
    // shares: index 3 with two predecessors gives 1.
    const std::size_t runStart = index - CountSameNamePredecessors(list.clipNumbers, index);
    const UTF16String& folder = list.prefix;
    // <card>/VIDEO/HVR: a VIDEO or HVR folder that links elsewhere leaves it.
    const UTF16String card = ParentFolder(ParentFolder(folder));
    AddFileIfExists(folder + WithExtension(list.names[runStart], kIndexExtension), card, files);
    AddFileIfExists(folder + kTracksFile, card, files);
    AddFileIfExists(folder + WithExtension(list.names[index], kSidecarExtension), card, files);
    return files;
}

}  // namespace Vyr::SonyHDVUtils
