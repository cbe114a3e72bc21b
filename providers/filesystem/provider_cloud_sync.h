#pragma once
// Vyr::ProviderCloudSync: the local sync folders of the cloud services
// (GetCloudSyncPaths) under "cloudsync:". The folders are looked up afresh on
// every listing, so a folder made or removed while the library runs shows in
// the next one. Stateless: GetContent on a content worker, GetThumbnail on a
// thumbnail worker, the menu calls on the host's UI thread.

#include <string_view>

#include "framework/export.h"
#include "framework/menu_provider_interface.h"
#include "framework/root_list_provider.h"

namespace Vyr {

class VYR_EXPORT ProviderCloudSync : public RootListProvider, public MenuProviderInterface {
  public:
    ProviderCloudSync();

    // For exactly "cloudsync:": one row per existing sync folder, keyed by
    // its path (UTF-8; two services with one folder give one row), with Name
    // (the folder's own name, 16-bit), Path and an empty ExtraPath whatever
    // was asked for. Else nothing.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderCloudSync";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The folder's file icon, no wider than high; null outside "cloudsync:".
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool PathHasAccessPermission(const Path_t&) const override { return true; }

    // Adds nothing.
    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) override;
    // Handles no command.
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) override;
    // 31001 and 31003 are handled and disabled; other ids are not ours.
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) override;
};

}  // namespace Vyr
