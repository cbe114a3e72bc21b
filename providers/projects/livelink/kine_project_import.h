#pragma once
// Vyr::ImportKineProjectItems: turns the browser's selection in a
// compositing-application project (live-link item paths of its bins and
// sources) into host project items: a bin with its whole subtree for each
// bin, a clip item for each source, appended to `out` in the order of the
// paths.
//
// Every id is looked up in the project of the first path; the project is
// read over the live link. Answers kResultSuccess when some item was
// appended (each whole) or nothing failed; kResultFailed only when nothing
// was appended and something failed: the project could not be reached, or
// no path named an item that came over. When the host model lacks a piece
// the import needs, oxucore::classref::NullInterfaceException passes to the
// caller, the items appended before it staying in `out`. The flag is not
// used.
//
// Runs on the caller's thread and blocks in every live-link request, without
// a time limit, until a shut-down begins (oxucore::threads::PeerWait): then
// every wait ends at once with nothing, and so does the import. Takes no
// lock and keeps nothing.

#include <cstdint>
#include <vector>

#include "framework/export.h"
#include "platform/hulkin/project.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

VYR_EXPORT std::int32_t ImportKineProjectItems(
    const std::vector<UTF16String>& paths, bool flag,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out);

}  // namespace Vyr
