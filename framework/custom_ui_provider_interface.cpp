/*
 * Defining the one virtual member that isn't pure here anchors the class's vtable in this source
 * file.
 */
#include "framework/custom_ui_provider_interface.h"

namespace Vyr {

CustomUIProviderInterface::~CustomUIProviderInterface() = default;

}  // namespace Vyr
