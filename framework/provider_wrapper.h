#pragma once
// Vyr::ProviderWrapper: the exported face of one provider. The host, the
// registry, the requests and the file list for copying reach a provider only
// through its wrapper, which
//  - owns the provider (shared with project-item interfaces handed out);
//  - converts paths, field names, item keys, labels and string values
//    between the UTF16String of the boundary and the provider's UTF-8
//    (losslessly: names that are not valid UTF-8 survive both ways);
//  - turns the provider's pixel buffers into video frames;
//  - finds the optional interfaces by dynamic cast.
//
// The wrapper has no lock of its own: GetContent, GetThumbnail and
// CanProvideFor run on request workers and on the host's thread at once, and
// each call is as thread-safe as the provider makes it. Exceptions of the
// provider pass through unchanged; what becomes of them is the failure
// contract in provider.h.

#include <map>
#include <set>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "framework/export.h"
#include "framework/provider.h"
#include "framework/provider_types.h"
#include "platform/hulkin/project.h"
#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuui/os_menu.h"
#include "platform/oxuui/ui_object.h"
#include "platform/quormedia/video_frame.h"
#include "platform/value/any_value.h"

namespace Vyr {

class DirectoryContents;
class ProjectItemProviderInterface;
class ProviderContentRequest;
class ProviderRequest;
class ProviderThumbnailRequest;
struct ProviderThumbnailRequestData;

class VYR_EXPORT ProviderWrapper {
  public:
    // Takes ownership of `provider` (never null).
    explicit ProviderWrapper(Provider* provider);
    ~ProviderWrapper();

    ContentMap GetContent(const UTF16String& path, const any_value_t& state,
                          const std::set<UTF16String>& fields, ProviderRequest* request) const;
    ContentMap GetProviderLibraryItems() const;
    bool GetHasPossibleDirectoryContent(const UTF16String& path, const any_value_t& state) const;
    std::set<UTF16String> GetFieldList() const;
    std::vector<UTF16String> GetDefaultFieldList() const;
    // Field key to the localisation key of its label.
    std::map<UTF16String, UTF16String> GetFieldLabelList() const;
    int CanProvideFor(const UTF16String& path, const any_value_t& state,
                      DirectoryContents& contents, const boost::function<bool()>& abort) const;
    bool IsDefaultDirectoryAssetProvider() const;
    bool ShouldCheckFilter() const;
    bool IsSelectable() const;
    bool IsProjectBasedProvider() const;
    bool IsRestrictedToMediaOnlyViews() const;
    bool IsCloudStorageProvider() const;
    bool IsUserLoggedIn() const;
    void Login() const;
    UTF16String GetIdentification() const;
    UTF16String GetUIString() const;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const;
    // The provider's thumbnail as a video frame; null when the provider drew
    // none. The provider's pixel buffer is freed here.
    QM::VideoFrameRef GetThumbnail(const UTF16String& containerPath, const UTF16String& itemKey,
                                   const any_value_t& state, unsigned width, unsigned height,
                                   ProviderRequest* request) const;
    // The item's badge names, appended to `badges` (Provider::GetThumbnailBadges).
    void GetThumbnailBadges(const UTF16String& containerPath, const UTF16String& itemKey,
                            std::vector<UTF8String>& badges) const;
    bool PathHasAccessPermission(const UTF16String& path) const;

    bool ShouldMonitorPath(const UTF16String& path) const;
    bool IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                        const UTF16String& candidate) const;
    void MonitorPath(const UTF16String& path, const any_value_t& state) const;
    void StopMonitoringPath(const UTF16String& path, const any_value_t& state) const;
    void AddProviderManagedPaths(const std::vector<UTF16String>& paths);
    void RemoveProviderManagedPaths(const std::vector<UTF16String>& paths);
    void GetProviderManagedPaths(std::vector<UTF16String>& out) const;
    void SetGetContentProgressCallback(const std::shared_ptr<Provider::ProgressCallback>& callback);
    void SetGetContentUnavailableCallback(
        const std::shared_ptr<Provider::UnavailableCallback>& callback);

    // The custom-UI interface; false or null when the provider offers none.
    bool HasCustomSidebarUI(const UTF16String& path, const any_value_t& state) const;
    oxuui::UIObjectRef GetCustomSidebarUI(const UTF16String& path, const any_value_t& state) const;
    bool HasCustomContentUI(const UTF16String& path, const any_value_t& state) const;
    oxuui::UIObjectRef GetCustomContentUI(const UTF16String& path, const any_value_t& state) const;

    // The menu interface; without it these do nothing, answer false and
    // leave `enabled` untouched. UI thread.
    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) const;
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) const;
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) const;
    void PostProcessProjectItemForMenuItemID(
        unsigned id, oxucore::classref::InterfaceRef<HK::IProjectItem>& item) const;

    // The provider as a project-item interface, sharing its ownership; empty
    // when it offers none.
    boost::shared_ptr<ProjectItemProviderInterface> GetProjectItemProvider() const;

    // Make (or reuse) a request, start it on its executor and answer it at
    // once; the result comes as a message on `requestor`'s station. A request
    // handed in for reuse must not be running.
    oxucore::classref::InterfaceRef<ProviderContentRequest> RequestContent(
        const UTF16String& path, const any_value_t& state, const std::set<UTF16String>& fields,
        const oxucore::utility::ImmutableString& requestor,
        const oxucore::classref::InterfaceRef<ProviderContentRequest>& reuse) const;
    oxucore::classref::InterfaceRef<ProviderThumbnailRequest> RequestThumbnail(
        const boost::shared_ptr<ProviderThumbnailRequestData>& data,
        const oxucore::utility::ImmutableString& requestor) const;

    // The provider's listing in the boundary's form. Two keys (or field
    // names) that convert to one text keep the first; with the lossless
    // conversion distinct UTF-8 texts never do.
    static ContentMap ConvertContentsToUTF16(const Provider::ContentMap& contents);
    // The same, giving each row of `contents` back as soon as it is
    // converted, so that the two forms of a large listing never live whole
    // at once; `contents` ends empty.
    static ContentMap ConvertContentsToUTF16(Provider::ContentMap&& contents);
    // 8-bit strings become UTF16String, arrays are converted element by
    // element (nested arrays too), every other value is copied.
    static any_value_t ConvertValueToUTF16(const any_value_t& value);

  private:
    boost::shared_ptr<Provider> provider_;
};

}  // namespace Vyr
