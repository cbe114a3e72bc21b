/*
 * Filters the mount table into rows in a single pass; VolumeListProvider::GetContent calls it with
 * its own network flag and the request's abort test.
 */
#include "providers/filesystem/volume_list.h"

#include "framework/provider_constants.h"
#include "platform/oxucore/mount_table.h"

namespace Vyr::Mac {

void GetVolumeList(ProviderContentMap& result, const std::set<std::string>& fields, bool network,
                   const boost::function<bool()>& cancel) {
    const bool wantsName = fields.contains(kSDKNameField);
    const bool wantsPath = fields.contains(kSDKPathField);
    const bool wantsExtraPath = fields.contains(kSDKExtraPathField);
    for (const auto& volume : oxucore::filesupport::GetMountedVolumes()) {
        // Calling an empty boost::function throws, so `cancel` is tested for being set first.
        if (cancel && cancel()) return;
        // Equal flags mean the wrong kind: with `network` true a local disk (isLocal true) is
        // skipped, with `network` false a share (isLocal false) is.
        if (volume.isLocal == network) continue;
        ProviderValue row;
        if (wantsName) row[kSDKNameField] = any_value_t(volume.name);
        if (wantsPath) row[kSDKPathField] = any_value_t(volume.mountPoint);
        if (wantsExtraPath) row[kSDKExtraPathField] = any_value_t();
        result[volume.mountPoint] = std::move(row);
    }
}

}  // namespace Vyr::Mac
