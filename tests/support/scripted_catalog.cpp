/*
 * Replaces the catalogue backend with one that plays back a script. The Backend picks an iteration
 * for each opening, the Iterator hands out one batch per read, and both count in the
 * ScriptedCatalog. They hold plain references to it, so no iterator may be used after it is gone.
 */
#include "tests/support/scripted_catalog.h"
#include "platform/testing/service_hooks.h"

#include <algorithm>

namespace vyrtest {

using namespace CoreServices;

class ScriptedCatalog::Iterator final : public CatalogIterator {
  public:
    Iterator(ScriptedCatalog& owner, const ScriptedIteration& batches)
        : owner_(owner), batches_(batches) {}

    OSErr GetBulk(ItemCount maxObjects, ItemCount* actualObjects, bool* containerChanged,
                  FSCatalogInfoBitmap, FSCatalogInfo* catalogInfos, HFSUniStr255* names) override {
        // Counted before the end check, so a read past the last batch counts too.
        ++owner_.batchReads_;
        if (next_ >= batches_.size()) return errFSNoMoreItems;
        const ScriptedBatch& batch = batches_[next_++];
        // One read uses up one batch: with maxObjects 3, a batch of 5 entries gives its first 3,
        // and the next read starts the next batch.
        const auto count = std::min<size_t>(maxObjects, batch.entries.size());
        for (size_t i = 0; i < count; ++i) {
            const auto& entry = batch.entries[i];
            // No terminator is written, as the length goes alongside; a name must fit the 255
            // units of HFSUniStr255.
            names[i].length = static_cast<uint16_t>(entry.name.size());
            std::copy(entry.name.begin(), entry.name.end(), names[i].unicode);
            if (catalogInfos) catalogInfos[i].nodeFlags = entry.nodeFlags;
        }
        *actualObjects = static_cast<ItemCount>(count);
        if (containerChanged) *containerChanged = batch.changed;
        // The status goes out with the entries, so a last batch can deliver names and
        // errFSNoMoreItems together.
        return batch.status;
    }

  private:
    ScriptedCatalog& owner_;
    const ScriptedIteration& batches_;
    size_t next_ = 0;
};

class ScriptedCatalog::Backend final : public CatalogBackend {
  public:
    explicit Backend(ScriptedCatalog& owner) : owner_(owner) {}

    OSErr MakeRef(const std::string& path, FSRef* ref, bool* isDirectory) override {
        ref->path = path;
        *isDirectory = true;
        return noErr;
    }

    OSErr OpenIterator(const FSRef&, FSIterator* iterator) override {
        // Failed openings use up an index too: after FailOpening(0), the second opening plays
        // iteration 1 if there is one.
        const int index = owner_.openings_++;
        if (index == owner_.failOpening_ || owner_.iterations_.empty()) return ioErr;
        // With 2 iterations, openings 0, 1 and 2 play 0, 1 and 1.
        const size_t at = std::min<size_t>(index, owner_.iterations_.size() - 1);
        *iterator = std::make_unique<Iterator>(owner_, owner_.iterations_[at]);
        return noErr;
    }

  private:
    ScriptedCatalog& owner_;
};

ScriptedCatalog::ScriptedCatalog(std::vector<ScriptedIteration> iterations)
    : iterations_(std::move(iterations)),
      replaced_(SetCatalogBackend(std::make_shared<Backend>(*this))) {}

ScriptedCatalog::~ScriptedCatalog() {
    SetCatalogBackend(replaced_);
}

ScriptedIteration ScriptedCatalog::Files(const std::vector<std::u16string>& names,
                                         size_t perBatch) {
    ScriptedIteration batches;
    // Five names at 2 a batch give batches of 2, 2 and 1. perBatch must be above 0, or the loop
    // never advances.
    for (size_t at = 0; at < names.size(); at += perBatch) {
        ScriptedBatch batch;
        for (size_t i = at; i < std::min(names.size(), at + perBatch); ++i)
            batch.entries.push_back({names[i]});
        batches.push_back(std::move(batch));
    }
    // No names still gives one empty batch, so back() has something to carry the end status.
    if (batches.empty()) batches.emplace_back();
    batches.back().status = errFSNoMoreItems;
    return batches;
}

}  // namespace vyrtest
