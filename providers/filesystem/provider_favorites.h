#pragma once
// Vyr::ProviderFavorites: the user's favourite folders under "favorites:",
// with "Remove from Favorites" in their context menu.
//
// The favourites are the provider's managed paths (Provider's set, guarded by
// its own lock): the registry's favourites calls add, remove and read them
// through AddProviderManagedPaths, RemoveProviderManagedPaths and
// GetProviderManagedPaths, each applied or copied whole under that lock, so a
// listing on a worker sees a change entirely or not at all. They live in
// memory only, from construction to destruction.
//
// Threads: GetContent on a content worker, GetThumbnail on a thumbnail
// worker, the menu calls on the host's UI thread.

#include <string_view>

#include "framework/export.h"
#include "framework/menu_provider_interface.h"
#include "framework/root_list_provider.h"

namespace Vyr {

class VYR_EXPORT ProviderFavorites : public RootListProvider, public MenuProviderInterface {
  public:
    ProviderFavorites();

    // For exactly "favorites:": one row per favourite, keyed by its path
    // (UTF-8), with Name (its display name), Path and an empty ExtraPath
    // whatever was asked for. Else nothing.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderFavorites";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The favourite's file icon, no wider than high; null outside "favorites:".
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    // Favourites are shown whatever the file system lets this process read.
    bool PathHasAccessPermission(const Path_t&) const override { return true; }

    // Drops the host's command 31002; for a selection that does not begin
    // with the root itself, adds an enabled "Remove from Favorites" (31013).
    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) override;
    // 31013: the registry removes the whole selection from the favourites.
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) override;
    // 31001 disabled; 31003 and 31013 enabled; other ids are not ours.
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) override;
};

}  // namespace Vyr
