#pragma once
// A catalogue backend for tests: while it lives it replaces the real one and
// replays scripted batches. Each opening of an iterator plays the next
// iteration of the script (the last one again when the script runs out); a
// batch hands out its entries with its status and changed flag. Counts the
// openings and batch reads. Single-threaded use.

#include <memory>
#include <string>
#include <vector>

#include "platform/coreservices/catalog_reader.h"

namespace vyrtest {

struct ScriptedEntry {
    std::u16string name;
    uint16_t nodeFlags = 0;
};

struct ScriptedBatch {
    std::vector<ScriptedEntry> entries;
    CoreServices::OSErr status = CoreServices::noErr;
    bool changed = false;
};

using ScriptedIteration = std::vector<ScriptedBatch>;

class ScriptedCatalog {
  public:
    explicit ScriptedCatalog(std::vector<ScriptedIteration> iterations);
    ~ScriptedCatalog();
    ScriptedCatalog(const ScriptedCatalog&) = delete;
    ScriptedCatalog& operator=(const ScriptedCatalog&) = delete;

    // Makes the iteration with this index (counted from 0) fail to open.
    void FailOpening(int index) { failOpening_ = index; }

    int Openings() const { return openings_; }
    int BatchReads() const { return batchReads_; }

    // Batches of plain files named by `names`, `perBatch` a batch, the last
    // one answering errFSNoMoreItems.
    static ScriptedIteration Files(const std::vector<std::u16string>& names, size_t perBatch);

  private:
    class Backend;
    class Iterator;

    std::vector<ScriptedIteration> iterations_;
    int failOpening_ = -1;
    int openings_ = 0;
    int batchReads_ = 0;
    std::shared_ptr<CoreServices::CatalogBackend> replaced_;
};

}  // namespace vyrtest
