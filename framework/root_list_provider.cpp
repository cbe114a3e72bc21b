/*
 * Supplies the name and path columns, the root-key claim and the icon drawing that derived
 * providers share, with the two strings given to the constructor as the only difference between
 * them.
 */
#include "framework/root_list_provider.h"

#include "framework/item_icon_thumbnail.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"

namespace Vyr {

std::set<std::string> RootListProvider::GetFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

// The vector fixes the column order, name before path; its fields should stay among those of
// GetFieldList.
std::vector<std::string> RootListProvider::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> RootListProvider::GetFieldLabelList() const {
    const std::string prefix = std::string("$$$/Stravo/Provider/") + columnScope_ + "/Column/";
    return {{kSDKNameField, prefix + "Name=Name"}, {kSDKPathField, prefix + "Path=Path"}};
}

int RootListProvider::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents&,
                                    const boost::function<bool()>&) const {
    return IsRootKey(path) ? 100 : 0;
}

Kpix** RootListProvider::PlaceIconThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                            unsigned width, unsigned height,
                                            ProviderRequest* request) const {
    if (IsRequestAborted(request) || !IsRootKey(containerPath)) return nullptr;
    // The height is settled first, through the virtual limit, because the width is then capped by
    // it: a 200 by 100 request is drawn no more than 100 wide.
    const unsigned h = GetMaximumThumbnailHeight(height);
    return ItemIconThumbnail(itemKey, IconFolderForm::kWithTrailingSlash,
                             WidthNoWiderThanHigh(width, h), h);
}

}  // namespace Vyr
