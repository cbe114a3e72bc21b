#pragma once
// One bin of a compositing-application project on its way into the host
// project: a new host bin and the compound action that collects the adding
// of its whole subtree (sub-bins and clips at every depth). Nothing is added
// until Finish has the bin execute the compound action, so a bin whose
// import fails half-way is dropped without having changed anything.
//
// Used on one thread, the importing caller's; keeps what it made until it is
// destroyed or Finish hands the bin over.

#include <cstddef>

#include "platform/hulkin/project.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

class KineBinImport {
  public:
    // Makes the compound action (null when the host makes none) and the bin
    // (null when the host makes none).
    explicit KineBinImport(const UTF16String& name);

    // The bin under construction; null when the host made none.
    const oxucore::classref::InterfaceRef<HK::IProjectItem>& Bin() const { return bin_; }

    // Queues the adding of `child` to `parent` (this bin or a bin of its
    // subtree). Throws oxucore::classref::NullInterfaceException when the
    // compound action, the parent's container or its container actions are
    // missing.
    void QueueAdd(const oxucore::classref::InterfaceRef<HK::IProjectItem>& parent,
                  const oxucore::classref::InterfaceRef<HK::IProjectItem>& child);

    // Has the bin execute the queued adds and answers it, complete. Null when
    // there is no bin, or when adds are queued but the bin has no executor or
    // the compound action no action to run: such a bin would arrive empty.
    // What the executor throws passes to the caller.
    oxucore::classref::InterfaceRef<HK::IProjectItem> Finish();

  private:
    oxucore::classref::InterfaceRef<HK::ICompoundAction> compound_;
    oxucore::classref::InterfaceRef<HK::IProjectItem> bin_;
    std::size_t queued_ = 0;
};

}  // namespace Vyr
