/*
 * Walks a card's contents tree depth first and files the path of each file under a title that
 * depends on the folder directly holding it. KindOf classes a folder by its own name, TitleOf
 * turns that class and a file's title into an index key, and CardIndexWalk carries the visited set
 * and folder count through the recursion. The walk writes straight into the caller's map, so paths
 * already there stay.
 */
#include "providers/cards/p2/p2_card_file_index.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_identity.h"
#include "platform/oxucore/file_support.h"
#include "providers/cards/p2/p2_card_names.h"

namespace Vyr::P2Utils {
namespace {

using oxucore::filesupport::Dir;
using oxucore::filesupport::File;
using oxucore::filesupport::FileIdentity;

// kChannels: a folder whose files name their clip and a two-character
// number after it (the audio channels, the voice memos).
enum class FolderKind { kOther, kChannels, kClip };

FolderKind KindOf(const Dir& folder) {
    const UTF16String name = folder.GetName();
    if (MatchesCardName(name, kAudioFolder) || MatchesCardName(name, kVoiceFolder))
        return FolderKind::kChannels;
    // The folder's parents are not looked at: a subfolder of CLIP with some other name counts as
    // kOther, and its files go to the non-P2 bucket.
    const std::array<const UTF16String*, 5> clipFolders = {
        &kClipFolder, &kIconFolder, &kProxyFolder, &kVideoFolder, &kAVClipFolder};
    const bool isClipFolder =
        std::any_of(clipFolders.begin(), clipFolders.end(),
                    [&](const UTF16String* c) { return MatchesCardName(name, *c); });
    return isClipFolder ? FolderKind::kClip : FolderKind::kOther;
}

// The index title of a file, or empty when the file is not indexed.
UTF16String TitleOf(const File& file, FolderKind kind) {
    if (kind == FolderKind::kOther) return kNonP2FileTitle;
    const UTF16String title = file.GetTitle();
    // In AUDIO, "0001AB03" is filed under "0001AB"; a title of six characters there gives an empty
    // key and is skipped.
    if (kind == FolderKind::kChannels)
        return title.size() == 8 ? title.substr(0, 6) : UTF16String();
    return title.size() == 6 || title.size() == 8 ? title : UTF16String();
}

class CardIndexWalk {
  public:
    explicit CardIndexWalk(P2CardFileIndex& index) : index_(index) {}

    void Visit(const Dir& folder, int depth) {
        // The contents root is depth 0, so depth 16 is still read and 17 is not. This test comes
        // before the identity is recorded, so a folder refused for its depth can still be read
        // when a shorter route reaches it.
        if (depth > kMaxCardIndexDepth || foldersVisited_ >= kMaxCardIndexFolders) return;
        const auto identity = oxucore::filesupport::GetFileIdentity(folder.FullPath());
        // A folder whose identity cannot be read is visited all the same; the two limits above
        // then bound the walk.
        if (identity && !seen_.insert(*identity).second) return;
        ++foldersVisited_;
        const FolderKind kind = KindOf(folder);
        for (auto file = folder.BeginFiles(false, false), end = folder.EndFiles(); file != end;
             ++file) {
            const UTF16String title = TitleOf(*file, kind);
            if (title.empty()) continue;
            index_[title].push_back(Kel::PathUtils::ToNormalizedPath(file->FullPath()));
            indexedAny_ = true;
        }
        for (auto sub = folder.BeginSubdirs(false), end = folder.EndSubdirs(); sub != end; ++sub)
            Visit(*sub, depth + 1);
    }

    bool IndexedAny() const { return indexedAny_; }

  private:
    P2CardFileIndex& index_;
    std::set<FileIdentity> seen_;
    int foldersVisited_ = 0;
    bool indexedAny_ = false;
};

}  // namespace

void IndexCardFiles(P2CardFileIndex& index, const UTF16String& contentsRoot) {
    CardIndexWalk walk(index);
    walk.Visit(Dir(contentsRoot), 0);
    // The subscript alone creates the key, and leaves a list already stored under it as it is.
    if (!walk.IndexedAny()) index[kNonP2FileTitle];
}

}  // namespace Vyr::P2Utils
