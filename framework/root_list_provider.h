#pragma once
// Vyr::RootListProvider: what the providers of the virtual roots that list
// places ("volumes:", "networkvolumes:", "favorites:", "cloudsync:") share:
// the columns Name and Path, a claim of exactly their root key, and rows that
// are neither filtered nor selectable. Stateless; every call may come from
// any thread.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT RootListProvider : public Provider {
  public:
    // {"Name", "Path"}
    std::set<std::string> GetFieldList() const override;
    // ["Name", "Path"]
    std::vector<std::string> GetDefaultFieldList() const override;
    // "$$$/Stravo/Provider/<column scope>/Column/Name=Name" and the same for Path.
    std::map<std::string, std::string> GetFieldLabelList() const override;
    // 100 for exactly the root key (bytes, no case folding), else 0.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    bool IsDefaultDirectoryAssetProvider() const override { return true; }
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override {
        return requestedHeight;
    }
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return false; }

  protected:
    // `rootKey` is one of the kSDK...Path constants; `columnScope` names the
    // provider in its column-label keys (as "MacVolume").
    RootListProvider(const char* rootKey, const char* columnScope)
        : rootKey_(rootKey), columnScope_(columnScope) {}

    bool IsRootKey(const Path_t& path) const { return path == rootKey_; }

    // The thumbnail of a listed place whose key is its path (a favourite, a
    // sync folder): its file icon, no wider than high; null for an aborted
    // request or a container other than the root.
    Kpix** PlaceIconThumbnail(const Path_t& containerPath, const Path_t& itemKey, unsigned width,
                              unsigned height, ProviderRequest* request) const;

  private:
    const char* rootKey_;
    const char* columnScope_;
};

}  // namespace Vyr
