#include "providers/filesystem/volume_list_provider.h"

#include "framework/provider_request.h"
#include "providers/filesystem/item_icon_thumbnail.h"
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
    return ItemIconThumbnail(itemKey, IconFolderForm::kWithoutTrailingSlash, width,
                             GetMaximumThumbnailHeight(height));
}

}  // namespace Vyr
