#pragma once
// Vyr::ProviderGoogleDrive: the cloud-drive root "googledrive:", the
// library's only cloud-storage provider. It claims every path that begins
// with the root key, lists the root as one fixed row and nothing below it,
// reports the user as not logged in and does nothing to log in. Stateless;
// any thread.

#include <string_view>

#include "framework/export.h"
#include "framework/provider.h"

namespace Vyr {

class VYR_EXPORT ProviderGoogleDrive : public Provider {
  public:
    ProviderGoogleDrive();

    // For exactly "googledrive:": the row "googledrive:" with Name
    // "Google Drive" (16-bit, not localised), Path "googledrive:" and an
    // empty ExtraPath, whatever was asked for. Else nothing.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Empty.
    std::set<std::string> GetFieldList() const override { return {}; }
    // ["Name", "Path"]
    std::vector<std::string> GetDefaultFieldList() const override;
    // Empty.
    std::map<std::string, std::string> GetFieldLabelList() const override { return {}; }
    // 100 for every path that begins with "googledrive:" (bytes, no case folding).
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    bool IsDefaultDirectoryAssetProvider() const override { return true; }
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderGoogleDrive";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override {
        return requestedHeight;
    }
    // No thumbnail for any item.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return false; }
    bool IsCloudStorageProvider() const override { return true; }
    bool IsUserLoggedIn() const override { return false; }
    void Login() const override {}
};

}  // namespace Vyr
