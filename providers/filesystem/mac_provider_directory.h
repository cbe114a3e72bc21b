#pragma once
// MacProviderDirectory: the provider of every ordinary folder, and the
// provider of last resort. It claims a visible, existing folder that is no
// application or other bundle with the low score 30, so that a card,
// sequence or project provider that knows the folder (40 or 100) wins. Its
// rows are keyed by entry name (not full path) and carry up to 86 catalogue
// columns; its thumbnails are the system's file icons; its context menu
// offers "Add to Favorites".
//
// Stateless between calls: each listing owns its iterator, buffers and XMP
// cache, so every operation may run on any thread at once. GetContent runs on
// a worker (or a synchronous caller passing no request), GetThumbnail on the
// low-priority worker, the menu operations on the UI thread.

#include "framework/menu_provider_interface.h"
#include "framework/provider.h"
#include "framework/provider_constants.h"

namespace Vyr {

class VYR_EXPORT MacProviderDirectory : public Provider, public MenuProviderInterface {
  public:
    MacProviderDirectory() = default;
    ~MacProviderDirectory() override;

    // Lists the folder in batches; polls the request's abort state before
    // every batch and entry, and answers an empty map once aborted.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    bool IsDefaultDirectoryAssetProvider() const override;
    // The exported constant, under the name every provider gives its own.
    static inline const std::string& kIdentification = kProviderDirectoryID;
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    // The file icon of the entry `itemKey` (a name from GetContent) in the
    // folder `containerPath`; null once the request is aborted.
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override;
    bool IsSelectable() const override;

    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) override;
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) override;
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) override;

    static constexpr int kDirectoryScore = 30;

  private:
    // Whether this provider would not serve `path` as an ordinary folder.
    bool CannotProvideForPath(const UTF16String& path);
};

}  // namespace Vyr
