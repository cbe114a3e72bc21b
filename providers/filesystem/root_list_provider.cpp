/*
 * Gives the root-list providers their common columns, and claims a path only when it is the
 * subclass's own root key.
 */
#include "providers/filesystem/root_list_provider.h"

#include "framework/provider_constants.h"

namespace Vyr {

std::set<std::string> RootListProvider::GetFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::vector<std::string> RootListProvider::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

std::map<std::string, std::string> RootListProvider::GetFieldLabelList() const {
    // With the scope "Favorites" the Name label ends in "/Favorites/Column/Name=Name". The strings
    // are returned as localisation keys with a default text after the equals sign, not translated
    // here.
    const std::string prefix = std::string("$$$/Stravo/Provider/") + columnScope_ + "/Column/";
    return {{kSDKNameField, prefix + "Name=Name"}, {kSDKPathField, prefix + "Path=Path"}};
}

int RootListProvider::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents&,
                                    const boost::function<bool()>&) const {
    return IsRootKey(path) ? 100 : 0;
}

}  // namespace Vyr
