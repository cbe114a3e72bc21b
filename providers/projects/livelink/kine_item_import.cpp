/*
 * Walks the containers below each chosen id depth first and builds host bins and clip items from
 * them. One walk serves all ids of an import, so they share the request budget and the
 * completeness flag, while the chain of open bins is empty again when the next id starts.
 * AddChildren and AddSubBin call each other down the tree, and the queued adds run only when the
 * chosen bin finishes.
 */
#include "providers/projects/livelink/kine_item_import.h"

#include <algorithm>

#include "framework/result_codes.h"
#include "providers/projects/livelink/kine_bin_import.h"

namespace Vyr {

using oxucore::classref::InterfaceRef;
using oxucore::utility::Guid;

namespace {

class KineItemWalk {
  public:
    explicit KineItemWalk(KineProjectSource& source) : source_(source) {}

    bool Complete() const { return complete_; }

    InterfaceRef<HK::IProjectItem> ImportItem(const Guid& id) {
        std::shared_ptr<tethra::Container> container = Fetch(id);
        // Whether an id names a bin or a source is not known here, so the container is asked for
        // first; a chosen clip therefore costs two requests.
        if (!container) return Missing(MakeClip(id));
        KineBinImport bin(container->GetName());
        if (!bin.Bin()) return Missing(nullptr);
        chain_.push_back(id);
        AddChildren(*container, bin.Bin(), bin);
        chain_.pop_back();
        return Missing(bin.Finish());
    }

  private:
    // Fills `parent` from `container`, depth first: a sub-bin's subtree is
    // queued before the sub-bin itself.
    void AddChildren(const tethra::Container& container,
                     const InterfaceRef<HK::IProjectItem>& parent, KineBinImport& bin) {
        for (const tethra::ItemInfo& record : container.GetContainedItems()) {
            if (record.kind == tethra::kItemKind_Source) {
                if (auto clip = Missing(MakeClip(record.guid))) bin.QueueAdd(parent, clip);
            } else if (record.kind == tethra::kItemKind_Bin ||
                       record.kind == tethra::kItemKind_SmartBin) {
                AddSubBin(record.guid, parent, bin);
            }
        }
    }

    void AddSubBin(const Guid& id, const InterfaceRef<HK::IProjectItem>& parent,
                   KineBinImport& bin) {
        // A sub-bin n levels below the chosen bin finds n entries in chain_, so level 64 still
        // passes and level 65 is left out. Only the open bins are searched: a bin inside itself is
        // cut off, but one listed under two different parents is imported under both.
        if (chain_.size() > kMaxKineBinDepth ||
            std::find(chain_.begin(), chain_.end(), id) != chain_.end()) {
            complete_ = false;
            return;
        }
        std::shared_ptr<tethra::Container> container = Fetch(id);
        if (!container) {
            complete_ = false;
            return;
        }
        auto subBin = Missing(HK::ProjectItemFactory::CreateBinProjectItem(container->GetName()));
        if (!subBin) return;
        chain_.push_back(id);
        AddChildren(*container, subBin, bin);
        chain_.pop_back();
        bin.QueueAdd(parent, subBin);
    }

    std::shared_ptr<tethra::Container> Fetch(const Guid& id) {
        if (!TakeRequest()) return nullptr;
        return source_.GetContainer(id);
    }

    InterfaceRef<HK::IProjectItem> MakeClip(const Guid& id) {
        if (!TakeRequest()) return nullptr;
        return source_.CreateClipItem(id);
    }

    bool TakeRequest() {
        // Once the budget is spent, Fetch and MakeClip answer null without asking the source,
        // which their callers record as incomplete.
        if (requests_ == kMaxKineImportRequests) return false;
        ++requests_;
        return true;
    }

    InterfaceRef<HK::IProjectItem> Missing(InterfaceRef<HK::IProjectItem> item) {
        if (!item) complete_ = false;
        return item;
    }

    KineProjectSource& source_;
    std::vector<Guid> chain_;  // the bins from the chosen one down to the current one
    std::size_t requests_ = 0;
    bool complete_ = true;
};

}  // namespace

std::int32_t ImportKineItems(KineProjectSource& source, const std::vector<Guid>& ids,
                             std::vector<InterfaceRef<HK::IProjectItem>>& out) {
    const std::size_t before = out.size();
    KineItemWalk walk(source);
    for (const Guid& id : ids)
        if (auto item = walk.ImportItem(id)) out.push_back(std::move(item));
    // Compared with `before` because `out` may already hold items of the caller. One clip out of
    // three ids is a success; so is an empty id list, as nothing failed.
    return out.size() > before || walk.Complete() ? kResultSuccess : kResultFailed;
}

}  // namespace Vyr
