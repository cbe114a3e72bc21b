#pragma once
// Vyr::ImportStravoProjectItems: turns the browser's selection in a
// host-editor project (item paths, see live_link_rows.h) into host project
// items through the live link's media library.
//
// The project is that of the first path that names one; every path ending
// in a GUID contributes that item. The items are appended to `out` and the
// media library's result code is answered unchanged. The flag is not used.
// Runs on the caller's thread and blocks while the live link answers.

#include <cstdint>
#include <vector>

#include "framework/export.h"
#include "platform/hulkin/project.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

VYR_EXPORT int32_t
ImportStravoProjectItems(const std::vector<UTF16String>& paths, bool flag,
                         std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out);

}  // namespace Vyr
