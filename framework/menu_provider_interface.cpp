/*
 * Gives menu providers an out-of-line destructor and a project-item hook that leaves the item
 * untouched unless overridden.
 */
#include "framework/menu_provider_interface.h"

namespace Vyr {

MenuProviderInterface::~MenuProviderInterface() = default;

void MenuProviderInterface::PostProcessProjectItemForMenuItemID(
    unsigned, oxucore::classref::InterfaceRef<HK::IProjectItem>&) {}

}  // namespace Vyr
