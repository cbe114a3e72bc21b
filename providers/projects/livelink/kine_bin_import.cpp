/*
 * Gathers the adding of project items into one compound action while a new bin is being filled,
 * then runs them in a single execution. QueueAdd belongs before Finish, which moves the bin out
 * and so ends the object's use.
 */
#include "providers/projects/livelink/kine_bin_import.h"

#include "platform/oxucore/class_instance.h"

namespace Vyr {

using oxucore::classref::InterfaceRef;
using oxucore::classref::QueryInterfaceRef;

KineBinImport::KineBinImport(const UTF16String& name)
    : compound_(QueryInterfaceRef<HK::ICompoundAction>(
          oxucore::classref::CreateClassInstanceRef(HK::kCompoundActionClassID))),
      bin_(HK::ProjectItemFactory::CreateBinProjectItem(name)) {}

void KineBinImport::QueueAdd(const InterfaceRef<HK::IProjectItem>& parent,
                             const InterfaceRef<HK::IProjectItem>& child) {
    const auto container = parent->GetContainer();
    const auto actions = QueryInterfaceRef<HK::IProjectItemContainerActions>(container);
    compound_->AddAction(actions->CreateAddItemAction(child, true));
    ++queued_;
}

InterfaceRef<HK::IProjectItem> KineBinImport::Finish() {
    if (!bin_) return nullptr;
    const auto executor = QueryInterfaceRef<HK::IExecutor>(bin_);
    const auto action = QueryInterfaceRef<HK::IAction>(compound_);
    // With nothing queued, a missing executor or action is harmless and the empty bin is still
    // handed over; with queued_ at 1 or more, the same lack answers null.
    if (executor && action)
        executor->Execute(action, false, 0);
    else if (queued_ > 0)
        return nullptr;
    return std::move(bin_);
}

}  // namespace Vyr
