#pragma once
// Vyr::MacProviderVolume: the local volumes under "volumes:", and the user's
// six standard folders (Desktop, Documents, Downloads, Movies, Music,
// Pictures) as library items. Watching "volumes:" (MonitorPath) asks the
// host's directory-change monitor to watch the volume list, which tells the
// host, not this provider. Stateless; any thread.

#include <string_view>

#include "framework/export.h"
#include "providers/filesystem/volume_list_provider.h"

namespace Vyr {

class VYR_EXPORT MacProviderVolume : public VolumeListProvider {
  public:
    MacProviderVolume();

    // One row per standard folder that exists, keyed by its path (UTF-8):
    // Name (its display name), Path (16-bit strings) and an empty ExtraPath.
    // A folder the user has not got gives no row.
    ContentMap GetProviderLibraryItems() const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.MacProviderVolume";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // Whatever the path: one start (or stop) of the volume-list watching per call.
    void MonitorPath(const UTF16String& path, const any_value_t& state) const override;
    void StopMonitoringPath(const UTF16String& path, const any_value_t& state) const override;
};

}  // namespace Vyr
