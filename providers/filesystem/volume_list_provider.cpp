#include "providers/filesystem/volume_list_provider.h"

#include "framework/file_icons.h"
#include "framework/item_icon_thumbnail.h"
#include "framework/provider_request.h"
#include "providers/filesystem/volume_list.h"

namespace Vyr {

Provider::ContentMap VolumeListProvider::GetContent(const Path_t&, const any_value_t&,
                                                    const std::set<std::string>& wantedFields,
                                                    ProviderRequest* request) const {
    ContentMap result;
    Mac::GetVolumeList(result, wantedFields, network_, MakeAbortTest(request));
    return result;
}

Kpix** VolumeListProvider::GetThumbnail(const Path_t&, const Path_t& itemKey, const any_value_t&,
                                        unsigned width, unsigned height,
                                        ProviderRequest* request) const {
    if (IsRequestAborted(request)) return nullptr;
    // Looking up a share's icon would stat its mount point, which hangs
    // while the server is away: a share gets the folder icon untouched.
    if (network_) return GetFolderIconThumbnail(width, GetMaximumThumbnailHeight(height));
    return ItemIconThumbnail(itemKey, IconFolderForm::kWithoutTrailingSlash, width,
                             GetMaximumThumbnailHeight(height));
}

}  // namespace Vyr
