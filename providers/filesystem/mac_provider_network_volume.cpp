/*
 * Supplies only what sets the network kind apart, namely the constructor arguments, the
 * identification and the label; listing and icons come from VolumeListProvider, whose first
 * argument, true, selects non-local mounts.
 */
#include "providers/filesystem/mac_provider_network_volume.h"

#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"

namespace Vyr {

MacProviderNetworkVolume::MacProviderNetworkVolume()
    : VolumeListProvider(true, kSDKNetworkVolumeListPath, "MacNetworkVolume") {}

std::string MacProviderNetworkVolume::GetIdentification() const {
    return std::string(kIdentification);
}

std::string MacProviderNetworkVolume::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/MacNetworkVolumeUIString=Network Volume");
}

}  // namespace Vyr
