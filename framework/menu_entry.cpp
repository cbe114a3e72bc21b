/*
 * Builds menu entries by copying the arguments into the members; the one-argument form leaves the
 * name and function objects empty.
 */
#include "framework/menu_entry.h"

namespace Vyr {

MenuEntry::MenuEntry(std::uint32_t menuItemID) : menuItemID_(menuItemID) {}

// The initialisers follow the members' declaration order, so the check, third among the
// parameters, is set last.
MenuEntry::MenuEntry(std::uint32_t menuItemID, const UTF16String& displayName,
                     const EnabledCheck& enabledCheck, const PathHandler& pathHandler,
                     const ProjectItemHandler& projectItemHandler,
                     const AssetSpecifierHandler& assetSpecifierHandler)
    : menuItemID_(menuItemID),
      displayName_(displayName),
      pathHandler_(pathHandler),
      projectItemHandler_(projectItemHandler),
      assetSpecifierHandler_(assetSpecifierHandler),
      enabledCheck_(enabledCheck) {}

}  // namespace Vyr
