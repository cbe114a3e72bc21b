/*
 * Turns the folders that GetCloudSyncPaths finds into rows under one root key and answers the
 * host's menu queries about them. The constructor hands the root key to RootListProvider, and
 * GetContent lists only a path that passes IsRootKey. No folder is kept between calls, so
 * thumbnails work from the container path and item key alone.
 */
#include "providers/filesystem/provider_cloud_sync.h"

#include "framework/localized_ui_string.h"
#include "framework/menu_command_ids.h"
#include "framework/provider_constants.h"
#include "providers/filesystem/cloud_sync_paths.h"

namespace Vyr {

ProviderCloudSync::ProviderCloudSync() : RootListProvider(kSDKCloudSyncListPath, "CloudSync") {}

Provider::ContentMap ProviderCloudSync::GetContent(const Path_t& path, const any_value_t&,
                                                   const std::set<std::string>&,
                                                   ProviderRequest*) const {
    ContentMap result;
    if (!IsRootKey(path)) return result;
    CloudSyncPathMap folders;
    GetCloudSyncPaths(folders);
    // The map's own key is not used. Rows are keyed by folder path, so when two services share a
    // folder the one visited later overwrites the row, its name included.
    for (const auto& [key, folder] : folders) {
        const std::string utf8 = oxucore::string::UTF16to8(folder.dir.FullPath());
        result[utf8] = {{kSDKNameField, any_value_t(folder.name)},
                        {kSDKPathField, any_value_t(utf8)},
                        {kSDKExtraPathField, any_value_t()}};
    }
    return result;
}

std::string ProviderCloudSync::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderCloudSync::GetUIString() const {
    return LocalizedUIString("$$$/Ubiqa/Libraries/Vyr/CloudSyncUIString=CloudSync");
}

Kpix** ProviderCloudSync::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                       const any_value_t&, unsigned width, unsigned height,
                                       ProviderRequest* request) const {
    return PlaceIconThumbnail(containerPath, itemKey, width, height, request);
}

void ProviderCloudSync::PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>&,
                                               const std::vector<UTF16String>&,
                                               const std::vector<any_value_t>&) {}

bool ProviderCloudSync::OnMenuItemID(unsigned, const std::vector<UTF16String>&,
                                     const std::vector<any_value_t>&) {
    return false;
}

bool ProviderCloudSync::OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>&,
                                           const std::vector<any_value_t>&, bool& enabled) {
    // For any other id `enabled` is left untouched, so a caller may read it only after a true
    // result. True with `enabled` false means the command is known here and greyed out, which
    // differs from returning false. ProviderFavorites answers the second of these ids with enabled
    // instead.
    if (id != kMenuCommandHostDisabledInPlaces && id != kMenuCommandHostEnabledInFavorites)
        return false;
    enabled = false;
    return true;
}

}  // namespace Vyr
