#pragma once
// Vyr::VolumeListProvider: what the local and the network volume providers
// share. Whatever path it is asked to list, it lists the mounted volumes of
// its kind (Mac::GetVolumeList), keyed by mount point; a volume's thumbnail
// is its file icon. Stateless; GetContent runs on a content worker and polls
// the request's abort state before each volume, GetThumbnail on a thumbnail
// worker.

#include "framework/export.h"
#include "framework/root_list_provider.h"

namespace Vyr {

class VYR_EXPORT VolumeListProvider : public RootListProvider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // A local volume: the icon of its folder in its parent, at the requested
    // width. A network volume: the folder icon, without touching the share.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;

  protected:
    VolumeListProvider(bool network, const char* rootKey, const char* columnScope)
        : RootListProvider(rootKey, columnScope), network_(network) {}

  private:
    bool network_;
};

}  // namespace Vyr
