#pragma once
// Vyr::ProviderLocalCapsulesDirectory: the motion-graphics templates installed
// on this machine, under "localcapsules:" and the real paths of the templates
// folder (templates_folder.h) and its sub-folders.
//
// Stateless: the folder, its entries and every package description are read
// afresh by each call, on the calling thread (content and thumbnail workers,
// the registry's callers, the host's UI thread for monitoring). A listing
// opens every entry with the package reader and cannot be aborted part-way;
// a thumbnail tests the abort state once, before it draws. The menu calls
// are the template commands (template_commands.h), on the UI thread.

#include <string_view>

#include "framework/export.h"
#include "framework/menu_provider_interface.h"
#include "framework/root_list_provider.h"

namespace Vyr {

class VYR_EXPORT ProviderLocalCapsulesDirectory : public RootListProvider,
                                                  public MenuProviderInterface {
  public:
    ProviderLocalCapsulesDirectory();

    // One row per template package (".zandr", any letter case, whose
    // description is empty or describes a template) and per sub-folder of
    // the listed folder: "localcapsules:" (or any path not in the templates
    // folder) lists the templates folder, a path inside it that folder.
    // Keyed by the entry's normalised path; Name is the template's name in
    // the application language (else "en_US", else the first), or the file
    // name without extension. Only the wanted Name, Path and ExtraPath are
    // filled.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // 100 for "localcapsules:" and for the templates folder and the paths
    // below it (whole components, after normalisation); else 0.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification =
        "com.vornic.Stravo.ProviderLocalCapsulesDirectory";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    // A package's own thumbnail (or its file icon), a folder's icon.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool PathHasAccessPermission(const Path_t&) const override { return true; }
    // Watch (or stop watching) the path when it exists, else the templates
    // folder.
    void MonitorPath(const UTF16String& path, const any_value_t& state) const override;
    void StopMonitoringPath(const UTF16String& path, const any_value_t& state) const override;

    // The four template commands replace the menu's items; the states are
    // not consulted.
    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) override;
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) override;
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) override;
};

}  // namespace Vyr
