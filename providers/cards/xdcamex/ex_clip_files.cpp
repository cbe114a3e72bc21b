#include "providers/cards/xdcamex/ex_clip_files.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "framework/dir_visitor.h"
#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcamex/ex_card_names.h"
#include "providers/cards/xdcamex/ex_card_root.h"

namespace Vyr::XDCAMEXUtils {
namespace {

using oxucore::string::UTF16to8;

// Every record read during one collection, the own card's first: the cards'
// readings one after another, a record known by its position in that
// sequence. The first record of each umid is at hand however many cards are
// read.
class RecordPool {
  public:
    struct Card {
        const ExCardIndexReading* reading;
        // The position of the card's first record.
        std::size_t offset;
        UTF16String indexPath;
    };

    RecordPool(ExCardReadings& readings, const UTF16String& ownIndex) : readings_(readings) {
        Read(ownIndex);
    }
    void Read(const UTF16String& indexPath) {
        const ExCardIndexReading& reading = readings_.CardIndex(indexPath);
        if (!cards_.empty() && reading.records.empty()) return;
        cards_.push_back({&reading, size_, indexPath});
        if (cards_.size() > 1)
            for (const auto& [umid, positions] : reading.byUmid)
                othersFirstByUmid_.try_emplace(umid, size_ + positions.front());
        size_ += reading.records.size();
    }
    std::optional<std::size_t> FirstWithUmid(const UTF16String& umid) const {
        if (const auto own = Own().byUmid.find(umid); own != Own().byUmid.end())
            return own->second.front();
        const auto other = othersFirstByUmid_.find(umid);
        if (other == othersFirstByUmid_.end()) return std::nullopt;
        return other->second;
    }
    bool HoldsAllComponentsOf(const ExClipRecord& take) const {
        return std::all_of(
            take.componentUmids.begin(), take.componentUmids.end(),
            [&](const UTF16String& umid) { return FirstWithUmid(umid).has_value(); });
    }
    const ExCardIndexReading& Own() const { return *cards_.front().reading; }
    const std::vector<Card>& Cards() const { return cards_; }
    std::size_t size() const { return size_; }
    const ExClipRecord& operator[](std::size_t i) const {
        const auto card = std::prev(std::upper_bound(
            cards_.begin(), cards_.end(), i,
            [](std::size_t position, const Card& c) { return position < c.offset; }));
        return card->reading->records[i - card->offset];
    }

  private:
    ExCardReadings& readings_;
    std::vector<Card> cards_;
    std::size_t size_ = 0;
    std::unordered_map<UTF16String, std::size_t> othersFirstByUmid_;
};

// The records not used up yet while the result is built: each is handed out
// at most once, the first still held of its umid (or, for takes, of the card
// index and a component umid) first. The queue of a umid is gathered from
// the cards' readings when the umid is first asked for, so a clip of a short
// take does not pay for the whole card.
class HeldRecords {
  public:
    explicit HeldRecords(const RecordPool& pool) : pool_(pool), held_(pool.size(), true) {}

    std::optional<std::size_t> TakeWithUmid(const UTF16String& umid) {
        const auto [queue, added] = byUmid_.try_emplace(umid);
        if (added)
            for (const RecordPool::Card& card : pool_.Cards())
                Gather(card, card.reading->byUmid, umid, queue->second);
        return TakeFirstHeld(queue->second);
    }
    std::optional<std::size_t> TakeTakeListing(const UTF16String& indexPath,
                                               const UTF16String& umid) {
        const auto [queue, added] = takesByComponent_.try_emplace({indexPath, umid});
        if (added)
            for (const RecordPool::Card& card : pool_.Cards())
                if (card.indexPath == indexPath)
                    Gather(card, card.reading->takesByComponent, umid, queue->second);
        return TakeFirstHeld(queue->second);
    }

  private:
    using Positions = std::unordered_map<UTF16String, std::vector<std::size_t>>;

    static void Gather(const RecordPool::Card& card, const Positions& positions,
                       const UTF16String& umid, std::deque<std::size_t>& queue) {
        const auto found = positions.find(umid);
        if (found == positions.end()) return;
        for (const std::size_t i : found->second) queue.push_back(card.offset + i);
    }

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

    const RecordPool& pool_;
    std::vector<bool> held_;
    std::unordered_map<UTF16String, std::deque<std::size_t>> byUmid_;
    std::map<std::pair<UTF16String, UTF16String>, std::deque<std::size_t>> takesByComponent_;
};

// The first clip record of the own card that names the media file `name`.
std::optional<std::size_t> FindClip(const RecordPool& pool, const UTF16String& name) {
    const auto& clips = pool.Own().firstClipByMediaName;
    const auto clip = clips.find(oxucore::string::FoldCase(name));
    if (clip == clips.end()) return std::nullopt;
    return clip->second;
}

// The first take of the own card that lists `umid` among its pieces.
std::optional<std::size_t> FindTakeOf(const RecordPool& pool, const UTF16String& umid) {
    const auto& takes = pool.Own().takesByComponent;
    const auto take = takes.find(umid);
    if (take == takes.end()) return std::nullopt;
    return take->second.front();
}

// The take's identifier list: its take list, or its own Component umids
// (then complete) when the take list is missing or names nothing. A take
// list cut short names nothing, and an empty list would leave the clip
// without its own files and its card's index.
std::vector<UTF16String> ReadTakeIdentifiers(const ExClipRecord& take, ExCardReadings& readings,
                                             bool& complete) {
    const ExTakeListReading& list = readings.TakeList(take.materialPath);
    complete = list.identifiers.empty() || list.complete;
    return list.identifiers.empty() ? take.componentUmids : list.identifiers;
}

// Where a collection stands while it walks the cards beside its own.
struct SpanWalk {
    std::size_t inUse;
    std::vector<UTF16String> identifiers;
    bool more;
    UTF16String pending;
};

// Reads each card beside the own one it is shown until the take in use has
// all its pieces and its take list is complete. Which cards and takes the
// result holds is decided afterwards, from the final list.
class NeighbourCardReader final : public DirVisitor {
  public:
    NeighbourCardReader(const UTF16String& ownIndex, ExCardReadings& readings, RecordPool& pool,
                        SpanWalk& walk)
        : ownIndex_(ownIndex), readings_(readings), pool_(pool), walk_(walk) {}

    bool Visit(const oxucore::filesupport::Dir& folder) override {
        const UTF16String index =
            OnDiskPathOrAsGiven(JoinPath(JoinPath(folder.FullPath(), kCardFolder), kCardIndexFile));
        if (index == ownIndex_) return true;
        pool_.Read(index);
        if (!walk_.more) {
            if (const auto found = pool_.FirstWithUmid(walk_.pending)) {
                walk_.inUse = *found;
                std::vector<UTF16String> next =
                    ReadTakeIdentifiers(pool_[walk_.inUse], readings_, walk_.more);
                if (!walk_.more)
                    walk_.pending = next.empty() ? UTF16String() : next.back();
                else
                    walk_.identifiers = std::move(next);
            }
        }
        return !(pool_.HoldsAllComponentsOf(pool_[walk_.inUse]) && walk_.more);
    }

  private:
    const UTF16String& ownIndex_;
    ExCardReadings& readings_;
    RecordPool& pool_;
    SpanWalk& walk_;
};

// Walks the folders beside the card, hidden ones included, until the take is
// complete or the folders run out. A card directly below the file-system
// root has no neighbours.
void WalkNeighbourCards(const UTF16String& mediaPath, const UTF16String& ownIndex,
                        ExCardReadings& readings, RecordPool& pool, SpanWalk& walk) {
    if (GetCardParentFolder(mediaPath).empty()) return;
    const UTF16String cardFolder =
        Kel::PathUtils::GetFullDirectoryPart(StripTrailingPathSeparators(GetCardRoot(mediaPath)));
    NeighbourCardReader reader(ownIndex, readings, pool, walk);
    VisitSiblingDirectories(UTF16to8(cardFolder), reader, HiddenSiblings::kVisit);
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
ExClipFileLists BuildResult(const RecordPool& pool, const std::vector<UTF16String>& identifiers,
                            ExCardReadings& readings) {
    ExClipFileLists lists;
    HeldRecords held(pool);
    std::set<UTF16String> indexesTaken;
    for (const UTF16String& identifier : identifiers) {
        const auto found = held.TakeWithUmid(identifier);
        if (!found) continue;
        const ExClipRecord& clip = pool[*found];
        if (clip.kind != kExClipRecord) continue;
        lists.clips.push_back(clip);
        if (indexesTaken.insert(clip.mediaProPath).second) {
            lists.cardIndexes.push_back(clip.mediaProPath);
            const std::vector<UTF16String>& cardFiles =
                readings.CardFiles(clip.mediaProPath).cardFiles;
            lists.cardFiles.insert(lists.cardFiles.end(), cardFiles.begin(), cardFiles.end());
        }
        if (const auto take = held.TakeTakeListing(clip.mediaProPath, identifier))
            lists.takes.push_back(pool[*take]);
    }
    return lists;
}

// Whether the index's media path names the row's own media file: the index
// usually names it as it is on disk, and no other spelling than one in
// other letter case can be it.
bool IsRowMedia(const UTF16String& componentPath, const UTF16String& mediaPath) {
    if (componentPath == mediaPath) return true;
    if (oxucore::string::FoldCase(componentPath) != oxucore::string::FoldCase(mediaPath))
        return false;
    return Kel::PathUtils::GetOnDiskPath(componentPath) == mediaPath;
}

}  // namespace

bool IsPresent(const UTF16String& path) {
    std::uint64_t size = 0;
    return Kel::File::SizeOnDisk(path, size) != Kel::kFileNotFound;
}

void AddCardFiles(const UTF16String& indexPath, std::vector<UTF16String>& cardFiles) {
    const UTF16String folder =
        Kel::PathUtils::AddTrailingSlash(Kel::PathUtils::GetFullDirectoryPart(indexPath));
    for (const UTF16String* name : {&kCardIndexBackupFile, &kCueUpFile})
        if (IsPresent(folder + *name)) cardFiles.push_back(folder + *name);
    cardFiles.push_back(folder + kTakeFolder);
}

ExClipFileLists CollectExClipFiles(const UTF16String& mediaPath, ExCardReadings& readings) {
    ExClipFileLists lists;
    const ExCardFilesReading& own = readings.CardFiles(GetCardRoot(mediaPath) + kCardIndexFile);
    if (own.index.empty()) return lists;
    const UTF16String& ownIndex = own.index;
    lists.cardIndexes.push_back(ownIndex);
    lists.cardFiles = own.cardFiles;

    RecordPool pool(readings, ownIndex);
    const auto clip = FindClip(pool, Kel::PathUtils::GetFullFilePart(mediaPath));
    if (!clip) return lists;
    const auto take = FindTakeOf(pool, pool[*clip].umid);
    if (!take) {
        lists.clips.push_back(pool[*clip]);
        return lists;
    }

    bool complete = true;
    SpanWalk walk{*take, ReadTakeIdentifiers(pool[*take], readings, complete), complete, {}};
    if (!pool.HoldsAllComponentsOf(pool[*take])) {
        if (!walk.more && !walk.identifiers.empty()) walk.pending = walk.identifiers.back();
        WalkNeighbourCards(mediaPath, ownIndex, readings, pool, walk);
    }
    return BuildResult(pool, ExpandTakes(pool, walk.identifiers), readings);
}

array_t ExClipExtraPaths(const UTF16String& mediaPath, ExCardReadings& readings) {
    const ExClipFileLists lists = CollectExClipFiles(mediaPath, readings);
    array_t paths;
    // A spanned clip's files lie on the neighbour cards: each is held to the
    // card folder (the one above BPAV) it was found on.
    auto add = [&](const UTF16String& path) {
        AddPathIfExists(path, ParentFolder(GetCardRoot(path)), paths);
    };
    // What every row of a card or of a take lists is looked at once.
    auto addShared = [&](const UTF16String& path) {
        const std::string& companion =
            readings.SharedCompanion(path, ParentFolder(GetCardRoot(path)));
        if (!companion.empty()) paths.emplace_back(companion);
    };
    const bool ofATake = lists.clips.size() > 1;
    auto addOfClips = [&](const UTF16String& path) { ofATake ? addShared(path) : add(path); };
    for (const ExClipRecord& clip : lists.clips) {
        if (clip.componentPath.empty() || !IsRowMedia(clip.componentPath, mediaPath))
            addOfClips(clip.componentPath);
        for (const UTF16String* path : {&clip.relevantInfoPath, &clip.bimPath, &clip.ppnPath,
                                        &clip.materialPath, &clip.xmpPath})
            addOfClips(*path);
    }
    for (const ExClipRecord& take : lists.takes)
        for (const UTF16String* path : {&take.relevantInfoPath, &take.materialPath})
            addOfClips(*path);
    for (const UTF16String& path : lists.cardIndexes) addShared(path);
    for (const UTF16String& path : lists.cardFiles) addShared(path);
    return paths;
}

}  // namespace Vyr::XDCAMEXUtils
