#include "providers/cards/xdcamex/ex_clip_files.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/kel/directory.h"
#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcamex/ex_card_index.h"
#include "providers/cards/xdcamex/ex_card_names.h"
#include "providers/cards/xdcamex/ex_card_root.h"
#include "providers/cards/xdcamex/ex_take_list.h"

namespace Vyr::XDCAMEXUtils {
namespace {

using oxucore::string::UTF16to8;

// Present unless the host reports that nothing is there; any other failure
// counts as present.
bool IsPresent(const UTF16String& path) {
    std::uint64_t size = 0;
    return Kel::File::SizeOnDisk(path, size) != Kel::kFileNotFound;
}

bool ListsUmid(const ExClipRecord& take, const UTF16String& umid) {
    return std::find(take.componentUmids.begin(), take.componentUmids.end(), umid) !=
           take.componentUmids.end();
}

// Every record read during one collection, the own card's first, with the
// first record of each umid at hand.
class RecordPool {
  public:
    void Read(const UTF16String& indexPath) {
        const std::size_t first = records_.size();
        ParseMediaPro(indexPath, records_);
        for (std::size_t i = first; i < records_.size(); ++i)
            firstByUmid_.emplace(records_[i].umid, i);
    }
    std::optional<std::size_t> FirstWithUmid(const UTF16String& umid) const {
        const auto found = firstByUmid_.find(umid);
        if (found == firstByUmid_.end()) return std::nullopt;
        return found->second;
    }
    bool HoldsAllComponentsOf(const ExClipRecord& take) const {
        return std::all_of(take.componentUmids.begin(), take.componentUmids.end(),
                           [&](const UTF16String& umid) { return firstByUmid_.contains(umid); });
    }
    const std::vector<ExClipRecord>& Records() const { return records_; }
    const ExClipRecord& operator[](std::size_t i) const { return records_[i]; }

  private:
    std::vector<ExClipRecord> records_;
    std::unordered_map<UTF16String, std::size_t> firstByUmid_;
};

// The records not used up yet while the result is built: each is handed out
// at most once, the first still held of its umid (or, for takes, of the card
// index and a component umid) first.
class HeldRecords {
  public:
    explicit HeldRecords(const std::vector<ExClipRecord>& records) : held_(records.size(), true) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            byUmid_[records[i].umid].push_back(i);
            if (records[i].kind != kExTakeRecord) continue;
            for (const UTF16String& component : records[i].componentUmids)
                takesByComponent_[{records[i].mediaProPath, component}].push_back(i);
        }
    }
    std::optional<std::size_t> TakeWithUmid(const UTF16String& umid) {
        const auto found = byUmid_.find(umid);
        return found == byUmid_.end() ? std::nullopt : TakeFirstHeld(found->second);
    }
    std::optional<std::size_t> TakeTakeListing(const UTF16String& indexPath,
                                               const UTF16String& umid) {
        const auto found = takesByComponent_.find({indexPath, umid});
        return found == takesByComponent_.end() ? std::nullopt : TakeFirstHeld(found->second);
    }

  private:
    // Records handed out leave the front for good, so each queue is walked
    // once over the whole build.
    std::optional<std::size_t> TakeFirstHeld(std::deque<std::size_t>& queue) {
        while (!queue.empty() && !held_[queue.front()]) queue.pop_front();
        if (queue.empty()) return std::nullopt;
        const std::size_t i = queue.front();
        queue.pop_front();
        held_[i] = false;
        return i;
    }

    std::vector<bool> held_;
    std::unordered_map<UTF16String, std::deque<std::size_t>> byUmid_;
    std::map<std::pair<UTF16String, UTF16String>, std::deque<std::size_t>> takesByComponent_;
};

// The first clip record that names the media file `name`.
std::optional<std::size_t> FindClip(const RecordPool& pool, const UTF16String& name) {
    const std::vector<ExClipRecord>& records = pool.Records();
    const auto clip = std::find_if(records.begin(), records.end(), [&](const ExClipRecord& r) {
        return !r.componentPath.empty() &&
               MatchesExCardName(Kel::PathUtils::GetFullFilePart(r.componentPath), name);
    });
    if (clip == records.end()) return std::nullopt;
    return std::size_t(clip - records.begin());
}

std::optional<std::size_t> FindTakeOf(const RecordPool& pool, const UTF16String& umid) {
    const std::vector<ExClipRecord>& records = pool.Records();
    const auto take = std::find_if(records.begin(), records.end(), [&](const ExClipRecord& r) {
        return r.kind == kExTakeRecord && ListsUmid(r, umid);
    });
    if (take == records.end()) return std::nullopt;
    return std::size_t(take - records.begin());
}

// The take's identifier list: its take list, or its own Component umids
// (then complete) when the take list is missing or names nothing. A take
// list cut short names nothing, and an empty list would leave the clip
// without its own files and its card's index.
std::vector<UTF16String> ReadTakeIdentifiers(const ExClipRecord& take, bool& complete) {
    complete = true;
    std::vector<UTF16String> identifiers;
    if (!take.materialPath.empty() && Kel::PathUtils::ExistsOnDisk(take.materialPath))
        ParseTakeSmil(take.materialPath, identifiers, complete);
    return identifiers.empty() ? take.componentUmids : identifiers;
}

// Where a collection stands while it walks the cards beside its own.
struct SpanWalk {
    std::size_t inUse;
    std::vector<UTF16String> identifiers;
    bool more;
    UTF16String pending;
};

// Reads the cards beside the own one until the take in use has all its
// pieces and its take list is complete, or the folders run out. Which cards
// and takes the result holds is decided afterwards, from the final list.
void WalkNeighbourCards(const UTF16String& mediaPath, const UTF16String& ownIndex, RecordPool& pool,
                        SpanWalk& walk) {
    const UTF16String parent = GetCardParentFolder(mediaPath);
    if (parent.empty() || !Kel::Directory::IsDirectory(parent)) return;
    std::vector<UTF16String> files;
    std::vector<Kel::Directory> folders;
    Kel::Directory::ConstructDirectory(parent).GetContainedFileAndDirectoryPaths(files, folders,
                                                                                 false);
    for (const Kel::Directory& folder : folders) {
        const UTF16String index =
            OnDiskPathOrAsGiven(JoinPath(JoinPath(folder.GetPath(), kCardFolder), kCardIndexFile));
        if (index == ownIndex) continue;
        pool.Read(index);
        if (!walk.more) {
            if (const auto found = pool.FirstWithUmid(walk.pending)) {
                walk.inUse = *found;
                std::vector<UTF16String> next = ReadTakeIdentifiers(pool[walk.inUse], walk.more);
                if (!walk.more)
                    walk.pending = next.empty() ? UTF16String() : next.back();
                else
                    walk.identifiers = std::move(next);
            }
        }
        if (pool.HoldsAllComponentsOf(pool[walk.inUse]) && walk.more) return;
    }
}

// An identifier that names a take stands for that take's pieces; each take
// is expanded once, so takes that name each other cannot loop.
std::vector<UTF16String> ExpandTakes(const RecordPool& pool, std::vector<UTF16String> list) {
    std::set<std::size_t> expanded;
    for (std::size_t i = 0; i < list.size();) {
        const auto found = pool.FirstWithUmid(list[i]);
        if (found && pool[*found].kind == kExTakeRecord && expanded.insert(*found).second) {
            list = pool[*found].componentUmids;
            i = 0;
        } else {
            ++i;
        }
    }
    return list;
}

// The result: the clip records of the identifiers in order, each with the
// take that names it on the same card and its card's files once.
ExClipFileLists BuildResult(const RecordPool& pool, const std::vector<UTF16String>& identifiers) {
    ExClipFileLists lists;
    HeldRecords held(pool.Records());
    std::set<UTF16String> indexesTaken;
    for (const UTF16String& identifier : identifiers) {
        const auto found = held.TakeWithUmid(identifier);
        if (!found) continue;
        const ExClipRecord& clip = pool[*found];
        if (clip.kind != kExClipRecord) continue;
        lists.clips.push_back(clip);
        if (indexesTaken.insert(clip.mediaProPath).second) {
            lists.cardIndexes.push_back(clip.mediaProPath);
            AddCardFiles(clip.mediaProPath, lists.cardFiles);
        }
        if (const auto take = held.TakeTakeListing(clip.mediaProPath, identifier))
            lists.takes.push_back(pool[*take]);
    }
    return lists;
}

}  // namespace

void AddCardFiles(const UTF16String& indexPath, std::vector<UTF16String>& cardFiles) {
    const UTF16String folder =
        Kel::PathUtils::AddTrailingSlash(Kel::PathUtils::GetFullDirectoryPart(indexPath));
    for (const UTF16String* name : {&kCardIndexBackupFile, &kCueUpFile})
        if (IsPresent(folder + *name)) cardFiles.push_back(folder + *name);
    cardFiles.push_back(folder + kTakeFolder);
}

bool AreAllTakeClipsPresent(const ExClipRecord& take, const std::vector<ExClipRecord>& records) {
    std::unordered_set<UTF16String> umids;
    for (const ExClipRecord& record : records) umids.insert(record.umid);
    return std::all_of(take.componentUmids.begin(), take.componentUmids.end(),
                       [&](const UTF16String& umid) { return umids.contains(umid); });
}

ExClipFileLists CollectExClipFiles(const UTF16String& mediaPath) {
    ExClipFileLists lists;
    const UTF16String ownIndex = OnDiskPathOrAsGiven(GetCardRoot(mediaPath) + kCardIndexFile);
    if (!IsPresent(ownIndex)) return lists;
    lists.cardIndexes.push_back(ownIndex);
    AddCardFiles(ownIndex, lists.cardFiles);

    RecordPool pool;
    pool.Read(ownIndex);
    const auto clip = FindClip(pool, Kel::PathUtils::GetFullFilePart(mediaPath));
    if (!clip) return lists;
    const auto take = FindTakeOf(pool, pool[*clip].umid);
    if (!take) {
        lists.clips.push_back(pool[*clip]);
        return lists;
    }

    bool complete = true;
    SpanWalk walk{*take, ReadTakeIdentifiers(pool[*take], complete), complete, {}};
    if (!pool.HoldsAllComponentsOf(pool[*take])) {
        if (!walk.more && !walk.identifiers.empty()) walk.pending = walk.identifiers.back();
        WalkNeighbourCards(mediaPath, ownIndex, pool, walk);
    }
    return BuildResult(pool, ExpandTakes(pool, walk.identifiers));
}

array_t ExClipExtraPaths(const UTF16String& mediaPath) {
    const ExClipFileLists lists = CollectExClipFiles(mediaPath);
    array_t paths;
    auto add = [&](const UTF16String& path) { AddPathIfExists(path, paths); };
    for (const ExClipRecord& clip : lists.clips) {
        if (clip.componentPath.empty() ||
            Kel::PathUtils::GetOnDiskPath(clip.componentPath) != mediaPath)
            add(clip.componentPath);
        for (const UTF16String* path : {&clip.relevantInfoPath, &clip.bimPath, &clip.ppnPath,
                                        &clip.materialPath, &clip.xmpPath})
            add(*path);
    }
    for (const ExClipRecord& take : lists.takes)
        for (const UTF16String* path : {&take.relevantInfoPath, &take.materialPath}) add(*path);
    for (const UTF16String& path : lists.cardIndexes) add(path);
    for (const UTF16String& path : lists.cardFiles) add(path);
    return paths;
}

}  // namespace Vyr::XDCAMEXUtils
