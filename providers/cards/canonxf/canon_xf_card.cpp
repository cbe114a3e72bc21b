#include "providers/cards/canonxf/canon_xf_card.h"

#include <vector>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/canonxf/canon_xf_names.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace CanonXFUtils;
using NameRule = bool (*)(const UTF16String& leaf);

UTF16String Leaf(const UTF16String& path) {
    return Kel::PathUtils::GetFullFilePart(path);
}

bool StartsWithDot(const UTF16String& leaf) {
    return leaf.starts_with(kHiddenPrefix);
}

// The leaf under which `folder` holds the fixed `name` on disk (a copied card
// may say "Contents"); the name itself when nothing is there.
UTF16String OnDiskLeaf(const UTF16String& folder, const UTF16String& name) {
    const UTF16String onDisk = Kel::PathUtils::GetOnDiskPath(JoinPath(folder, name));
    return onDisk.empty() ? name : Leaf(onDisk);
}

struct Listing {
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
};

Listing ListOneLevel(const UTF16String& folder) {
    Listing listing;
    Kel::Directory::ConstructDirectory(folder).GetContainedFileAndDirectoryPaths(
        listing.files, listing.folders, false);
    return listing;
}

// One stray visible file is allowed; from two on, the first one that is not
// the index makes the folder foreign.
bool HasForeignFile(const std::vector<UTF16String>& files) {
    if (files.size() < 2) return false;
    for (const UTF16String& file : files) {
        const UTF16String leaf = Leaf(file);
        if (StartsWithDot(leaf)) continue;
        if (leaf != kIndex) return true;
    }
    return false;
}

bool AnyFolderNamed(const std::vector<Kel::Directory>& folders, NameRule rule) {
    for (const Kel::Directory& folder : folders)
        if (rule(Leaf(folder.GetPath()))) return true;
    return false;
}

// `folder` is listed; `clips` is the folder that must hold the index.
bool IsClipsStructure(const UTF16String& folder, const UTF16String& clips, NameRule subfolderRule,
                      bool& foreign) {
    foreign = false;
    Listing listing = ListOneLevel(folder);
    Kel::PathUtils::FilterHiddenFiles(listing.files);
    if (listing.folders.empty()) return false;
    if (!Kel::PathUtils::ExistsOnDisk(JoinPath(clips, kIndex), false)) return false;
    foreign = HasForeignFile(listing.files);
    return AnyFolderNamed(listing.folders, subfolderRule);
}

// The checks both cards share: a listable root folder with a CONTENTS
// folder. `rootForeign` tells whether the root holds anything beside
// CONTENTS, "Desktop", hidden folders and one visible file.
bool IsCardRoot(const UTF16String& root, DirectoryContents& contents,
                const boost::function<bool()>& abort, bool& rootForeign) {
    rootForeign = false;
    if (!contents.pathIsValid || !contents.isDirectory || !Kel::Directory::IsDirectory(root))
        return false;
    // CONTENTS first, answered from the one read of the root: most folders
    // asked are no card, and need no list of their sub-folders made.
    if (!Kel::Directory::IsDirectory(JoinPath(root, kContents))) return false;
    const std::vector<Kel::Directory>& folders = contents.Directories(abort);
    if (folders.empty()) return false;
    const UTF16String contentsLeaf = OnDiskLeaf(root, kContents);
    for (const Kel::Directory& folder : folders) {
        const UTF16String leaf = Leaf(folder.GetPath());
        if (leaf == contentsLeaf || leaf == kDesktop || StartsWithDot(leaf)) continue;
        rootForeign = true;
        return true;
    }
    // The files only now, and only counted: most folders asked are no card.
    rootForeign = contents.FileNames(abort).size() > 1;
    return true;
}

// Scores a card whose clips folder CONTENTS/`clipsName` passes `checkClips`
// (contents folder, clips folder, out foreign flag).
template <class CheckClips>
int ScoreCard(const ProviderPath& path, DirectoryContents& contents,
              const boost::function<bool()>& abort, const UTF16String& clipsName,
              CheckClips checkClips) {
    const UTF16String root = oxucore::string::UTF8to16(path);
    bool rootForeign = false;
    if (!IsCardRoot(root, contents, abort, rootForeign)) return 0;
    const UTF16String contentsFolder = JoinPath(root, kContents);
    const UTF16String clips = JoinPath(contentsFolder, clipsName);
    if (!Kel::Directory::IsDirectory(clips)) return 0;
    bool foreign = false;
    if (!checkClips(contentsFolder, clips, foreign)) return 0;
    return rootForeign || foreign ? 40 : 100;
}

}  // namespace

bool IsCanonXFClipsFolder(const UTF16String& folder, bool pathIsContents, bool& foreign) {
    if (pathIsContents)
        return IsClipsStructure(folder, JoinPath(folder, kClips), IsCanonXFClipsContainerName,
                                foreign);
    return IsClipsStructure(folder, folder, IsCanonXFClipFolderName, foreign);
}

int CanonXFCardScore(const ProviderPath& path, DirectoryContents& contents,
                     const boost::function<bool()>& abort) {
    return ScoreCard(
        path, contents, abort, kClips,
        [](const UTF16String& contentsFolder, const UTF16String& clips, bool& foreign) {
            const bool flat = ListOneLevel(clips).folders.empty();
            return IsCanonXFClipsFolder(flat ? contentsFolder : clips, flat, foreign);
        });
}

int CanonXFHEVCCardScore(const ProviderPath& path, DirectoryContents& contents,
                         const boost::function<bool()>& abort) {
    return ScoreCard(
        path, contents, abort, kHEVCClips,
        [](const UTF16String& contentsFolder, const UTF16String& clips, bool& foreign) {
            return IsClipsStructure(contentsFolder, clips, IsCanonXFHEVCContainerName, foreign);
        });
}

}  // namespace Vyr
