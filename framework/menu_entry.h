#pragma once
// One context-menu command as the host describes it to the media browser:
// its id, its text, what runs it for each kind of selection and whether it is
// enabled for the selected paths. A plain value: copies own copies of the
// name and the function objects. Any handler or check may be empty; calling
// an empty one throws boost::bad_function_call. Not thread-safe beyond what a
// value is.

#include <boost/function.hpp>
#include <cstdint>
#include <vector>

#include "framework/export.h"
#include "platform/hulkin/project.h"
#include "platform/lorbase/asset_locator.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

class VYR_EXPORT MenuEntry {
  public:
    using PathHandler = boost::function<void(const std::vector<UTF16String>&)>;
    using ProjectItemHandler = boost::function<void(
        const std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>&)>;
    using AssetSpecifierHandler = boost::function<void(const std::vector<LB::AssetSpecifier>&)>;
    using EnabledCheck = boost::function<bool(const std::vector<UTF16String>&)>;

    // An entry with no name and no handlers.
    explicit MenuEntry(std::uint32_t menuItemID);
    // The check comes first among the function objects here, as hosts pass it.
    MenuEntry(std::uint32_t menuItemID, const UTF16String& displayName,
              const EnabledCheck& enabledCheck, const PathHandler& pathHandler,
              const ProjectItemHandler& projectItemHandler,
              const AssetSpecifierHandler& assetSpecifierHandler);

    std::uint32_t GetMenuItemID() const { return menuItemID_; }
    const UTF16String& GetDisplayName() const { return displayName_; }
    const PathHandler& GetPathHandler() const { return pathHandler_; }
    const ProjectItemHandler& GetProjectItemHandler() const { return projectItemHandler_; }
    const AssetSpecifierHandler& GetAssetSpecifierHandler() const { return assetSpecifierHandler_; }
    const EnabledCheck& GetEnabledCheck() const { return enabledCheck_; }

  private:
    std::uint32_t menuItemID_;
    UTF16String displayName_;
    PathHandler pathHandler_;
    ProjectItemHandler projectItemHandler_;
    AssetSpecifierHandler assetSpecifierHandler_;
    EnabledCheck enabledCheck_;
};

}  // namespace Vyr
