#pragma once
// Vyr::MacProviderNetworkVolume: the network volumes (NFS, SMB, SSHFS, ...)
// under "networkvolumes:". Its root is never watched. Stateless; any thread.

#include <string_view>

#include "framework/export.h"
#include "providers/filesystem/volume_list_provider.h"

namespace Vyr {

class VYR_EXPORT MacProviderNetworkVolume : public VolumeListProvider {
  public:
    MacProviderNetworkVolume();

    static constexpr std::string_view kIdentification =
        "com.vornic.Stravo.MacProviderNetworkVolume";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
};

}  // namespace Vyr
