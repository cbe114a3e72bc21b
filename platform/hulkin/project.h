#pragma once
// The host project model: a project, its items and the containers (bins)
// among them. Implemented by the host; tests supply their own. Used on the
// caller's thread.

#include <vector>

#include "platform/hulkin/media.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/unknown.h"

namespace HK {

class IProjectItemContainer;

class IProjectItem : public oxucore::classref::Unknown {
  public:
    // This item's container interface; null when the item is not a bin.
    virtual oxucore::classref::InterfaceRef<IProjectItemContainer> GetContainer() const = 0;
    // The media the item uses; null for items without media.
    virtual oxucore::classref::InterfaceRef<IMedia> GetMedia() const = 0;
};

class IProjectItemContainer : public oxucore::classref::Unknown {
  public:
    // The child items, in the container's order.
    virtual std::vector<oxucore::classref::InterfaceRef<IProjectItem>> GetItems() const = 0;
};

class IProject : public oxucore::classref::Unknown {
  public:
    virtual oxucore::classref::InterfaceRef<IProjectItem> GetRootProjectItem() const = 0;
};

namespace ProjectItemUtils {

// The media of `item`; null for a null item or one without media.
inline oxucore::classref::InterfaceRef<IMedia> GetMedia(
    const oxucore::classref::InterfaceRef<IProjectItem>& item) {
    return item ? item->GetMedia() : nullptr;
}

}  // namespace ProjectItemUtils

}  // namespace HK
