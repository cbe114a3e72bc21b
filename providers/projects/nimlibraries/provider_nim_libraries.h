#pragma once
// Vyr::ProviderNimLibraries: the user's cloud libraries under
// "nimlibraries:", one row per library the host's cloud-library access
// reports. Each row's State holds a new NimLibraryState, which makes
// ProviderNimLibrary claim the row when it is opened.
//
// Stateless: every call may come from any thread (request workers, the
// registry's callers); the cloud-library access is asked afresh by each
// listing, and what it throws passes to the caller.

#include <string_view>

#include "framework/export.h"
#include "framework/root_list_provider.h"

namespace Vyr {

class VYR_EXPORT ProviderNimLibraries : public RootListProvider {
  public:
    ProviderNimLibraries();

    // Keyed "nimlibraries:" + library id: Name (the library's name), Path
    // (the key) and an empty ExtraPath as wanted, and always State. The path
    // is not consulted.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderNimlibraries";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The theme image "Still" for every row; null for an aborted request.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool PathHasAccessPermission(const Path_t&) const override { return true; }
    // Besides the default's answer, a file of the local cache that holds the
    // library named by a cloud-library path (CloudLibraryHolds).
    bool IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                        const UTF16String& candidate) const override;
    // The libraries' folders are watched by ProviderNimLibrary.
    void MonitorPath(const UTF16String&, const any_value_t&) const override {}
    void StopMonitoringPath(const UTF16String&, const any_value_t&) const override {}
};

}  // namespace Vyr
