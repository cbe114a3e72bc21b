#include "providers/filesystem/volume_list_provider.h"

#include "providers/filesystem/item_icon_thumbnail.h"
#include "providers/filesystem/volume_list.h"

namespace Vyr {

Provider::ContentMap VolumeListProvider::GetContent(const Path_t&, const any_value_t&,
                                                    const std::set<std::string>& wantedFields,
                                                    ProviderRequest*) const {
    ContentMap result;
    Mac::GetVolumeList(result, wantedFields, network_, {});
    return result;
}

Kpix** VolumeListProvider::GetThumbnail(const Path_t&, const Path_t& itemKey, const any_value_t&,
                                        unsigned width, unsigned height, ProviderRequest*) const {
    return ItemIconThumbnail(itemKey, IconFolderForm::kWithoutTrailingSlash, width,
                             GetMaximumThumbnailHeight(height));
}

}  // namespace Vyr
