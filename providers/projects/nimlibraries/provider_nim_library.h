#pragma once
// Vyr::ProviderNimLibrary: the inside of one of the user's cloud libraries:
// the elements (template packages) that the host's local cache keeps for it.
// It claims any path whose state holds a NimLibraryState (the rows of
// ProviderNimLibraries), has the host watch the library's folder on disk,
// and turns the cloud-library service's item-changed notices into
// directory-changed messages for every library it watches.
//
// Threads: GetContent and GetThumbnail on the request workers or the
// caller's thread, touching no member; MonitorPath and StopMonitoringPath
// from the host, ReceiveMessage on the UI thread: these three hold the
// provider's recursive mutex while they read or change the watched paths,
// and while they call the monitor or post. It listens on the service's
// station from construction to destruction.

#include <set>
#include <string_view>

#include "framework/export.h"
#include "framework/menu_provider_interface.h"
#include "framework/root_list_provider.h"
#include "platform/oxucore/recursive_mutex.h"
#include "platform/oxucore/station.h"

namespace Vyr {

// Shares the columns and flags of the root lists, but claims by state and
// its rows are selectable.
class VYR_EXPORT ProviderNimLibrary : public RootListProvider,
                                      public MenuProviderInterface,
                                      public oxucore::messaging::Listener {
  public:
    ProviderNimLibrary();
    ~ProviderNimLibrary() override;

    // For a state holding a library: ClearLibraryData, then one row per
    // element with a package path, keyed by it: Name (the element's name),
    // Path (the package path), ExtraPath (its schema path) as wanted, and
    // always a new State for the library. Else nothing.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // 100 when the state holds a NimLibraryState, else 0.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderNimlibrary";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // The element's cached thumbnail at its own size, else the theme image
    // "SmartBin" at the asked size; null for an aborted request.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    // A graphic template (".kngraphic") under "nimlibraries:<library id>"
    // gets the badges its library's schema file calls for; any other item
    // the template-package rule's.
    void GetThumbnailBadges(const UTF16String& containerPath, const UTF16String& itemKey,
                            std::vector<UTF8String>& badges) const override;
    bool IsSelectable() const override { return true; }
    bool PathHasAccessPermission(const Path_t&) const override { return true; }
    // Besides the default's answer, a file of the local cache that holds the
    // library named by a cloud-library path (CloudLibraryHolds).
    bool IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                        const UTF16String& candidate) const override;
    // Record (or forget) the library path and watch (or stop watching) the
    // library's folder; a stop for a path never watched still stops.
    void MonitorPath(const UTF16String& path, const any_value_t& state) const override;
    void StopMonitoringPath(const UTF16String& path, const any_value_t& state) const override;

    // With a selection the menu is emptied; the provider has no command.
    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) override;
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) override;
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) override;

    // An item-changed notice posts QM::DirectoryChangedMessage for every
    // watched library path, in order; other messages are ignored.
    void ReceiveMessage(const oxucore::messaging::Message& message) override;

  private:
    mutable oxucore::threads::RecursiveMutex watchedLock_;
    mutable std::set<UTF16String> watchedPaths_;
};

}  // namespace Vyr
