#pragma once
// The import of chosen items of one compositing-application project into the
// host project: each chosen bin becomes a host bin holding its whole subtree
// of sub-bins and clips, each chosen source a clip item.
//
// The project comes from outside: the walk never loops on a bin that holds
// itself (at any depth), goes at most kMaxKineBinDepth bins deep and makes at
// most kMaxKineImportRequests requests of the project in one import; what
// lies beyond is left out and reported.
//
// Runs on the caller's thread and blocks in every request of the source;
// requests go out one at a time, depth first in the order of the ids and of
// each bin's items. Keeps nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hulkin/project.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/tethra/live_link.h"

namespace Vyr {

inline constexpr std::size_t kMaxKineBinDepth = 64;
inline constexpr std::size_t kMaxKineImportRequests = 100000;

// What the import reads of the opened project; each call blocks until the
// project has answered.
class KineProjectSource {
  public:
    virtual ~KineProjectSource() = default;
    // The container `id` names, with its items in order; null when it names
    // none. Items of a kind other than source, bin or smart bin are skipped.
    virtual std::shared_ptr<tethra::Container> GetContainer(const oxucore::utility::Guid& id) = 0;
    // The clip item of the source `id` names; null when it names none or the
    // source gives no clip.
    virtual oxucore::classref::InterfaceRef<HK::IProjectItem> CreateClipItem(
        const oxucore::utility::Guid& id) = 0;
};

// Appends the item of each id to `out`, in the order of the ids: a host bin
// for a container (after it has executed the adding of its subtree), else a
// clip item. Answers kResultSuccess when some item was appended or nothing
// failed; kResultFailed only when nothing was appended and something failed
// (an id gave no item, or something below a bin was left out). Each item
// appended is whole.
// When the host model lacks a piece the import needs (a compound action, a
// bin's container or its actions, the importer), the
// oxucore::classref::NullInterfaceException ends the import and passes to
// the caller; the items appended before it stay in `out`, and the bin under
// construction is dropped unexecuted.
std::int32_t ImportKineItems(KineProjectSource& source,
                             const std::vector<oxucore::utility::Guid>& ids,
                             std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out);

}  // namespace Vyr
