/*
 * Defines the virtual destructor, so deleting through this interface destroys the whole provider.
 */
#include "framework/project_item_provider_interface.h"

namespace Vyr {

ProjectItemProviderInterface::~ProjectItemProviderInterface() = default;

}  // namespace Vyr
