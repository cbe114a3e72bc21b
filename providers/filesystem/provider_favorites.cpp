/*
 * Turns the provider's managed paths into rows under one root key and lets the user remove them
 * from the context menu. GetContent builds its rows from a copy of the paths. For the menu,
 * PostProcessContextMenu adds the removal command, OnMenuItemIDStatus reports it enabled, and
 * OnMenuItemID passes the selection to ProviderHost::ModifyFavorites. Nothing in these methods
 * edits the set or the rows directly; a later listing reads the set afresh.
 */
#include "providers/filesystem/provider_favorites.h"

#include <set>

#include "framework/localized_ui_string.h"
#include "framework/menu_command_ids.h"
#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/localizer.h"

namespace Vyr {

ProviderFavorites::ProviderFavorites() : RootListProvider(kSDKFavoritesListPath, "Favorites") {}

Provider::ContentMap ProviderFavorites::GetContent(const Path_t& path, const any_value_t&,
                                                   const std::set<std::string>&,
                                                   ProviderRequest*) const {
    ContentMap result;
    if (!IsRootKey(path)) return result;
    std::vector<UTF16String> favorites;
    // The loop works on a copy, so the name lookups run without the provider's lock. A favourite
    // removed in the meantime still gets its row in this listing.
    GetProviderManagedPaths(favorites);
    for (const UTF16String& favorite : favorites) {
        const std::string utf8 = oxucore::string::UTF16to8(favorite);
        // Name and Path are both UTF-8 here, and Path equals the row key. The loop does not test
        // whether the folder still exists, so a favourite stays listed after its folder is gone.
        result[utf8] = {
            {kSDKNameField, any_value_t(oxucore::string::UTF16to8(
                                Kel::PathUtils::GetLeafDisplayStringFromPath(favorite)))},
            {kSDKPathField, any_value_t(utf8)},
            {kSDKExtraPathField, any_value_t()}};
    }
    return result;
}

std::string ProviderFavorites::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderFavorites::GetUIString() const {
    return LocalizedUIString("$$$/Ubiqa/Libraries/Vyr/FavoritesUIString=Favorites");
}

Kpix** ProviderFavorites::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                       const any_value_t&, unsigned width, unsigned height,
                                       ProviderRequest* request) const {
    return PlaceIconThumbnail(containerPath, itemKey, width, height, request);
}

void ProviderFavorites::PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                               const std::vector<UTF16String>& paths,
                                               const std::vector<any_value_t>&) {
    // This comes before the early return below, so the host's command also leaves the menu when
    // the root itself is selected. A menu without the item is left as it is.
    if (menu->HasItemWithCommandID(kMenuCommandHostDroppedFromFavorites))
        menu->RemoveItemWithCommandID(kMenuCommandHostDroppedFromFavorites);
    // The empty test has to come first, because front() on an empty vector is undefined. Only the
    // first path is compared with the root.
    if (paths.empty() || paths.front() == kFavoritesListPath) return;
    menu->AppendItem(oxucore::config::Localizer::Get().Localize(
                         "$$$/Provider/Favorites/RemoveFromFavorites=Remove from Favorites"),
                     kMenuCommandRemoveFromFavorites);
    menu->EnableItemWithCommandID(kMenuCommandRemoveFromFavorites, true);
}

bool ProviderFavorites::OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                                     const std::vector<any_value_t>&) {
    if (id != kMenuCommandRemoveFromFavorites) return false;
    // The whole selection goes over in one call. The method then returns true whatever came of it,
    // so the command counts as handled.
    ProviderHost::ModifyFavorites(paths, kFavoriteOperation_Remove);
    return true;
}

bool ProviderFavorites::OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>&,
                                           const std::vector<any_value_t>&, bool& enabled) {
    // The answer depends on the id alone, not on the selection; PostProcessContextMenu has already
    // decided whether the removal item appears. In the default case `enabled` keeps the caller's
    // value.
    switch (id) {
        case kMenuCommandHostDisabledInPlaces:
            enabled = false;
            return true;
        case kMenuCommandHostEnabledInFavorites:
        case kMenuCommandRemoveFromFavorites:
            enabled = true;
            return true;
        default:
            return false;
    }
}

}  // namespace Vyr
