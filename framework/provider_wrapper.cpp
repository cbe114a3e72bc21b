/*
 * Stands between callers that speak UTF-16 and one provider, much of whose interface speaks UTF-8.
 * Calls are forwarded to the shared provider, with text converted on the way in and results
 * converted on the way out where the two sides differ. Listing and drawing also normalise the
 * folder path first. Abilities that a provider may lack are looked up by a cast at the time of the
 * call, and a provider without them yields a neutral answer such as false, an empty reference or
 * no action.
 */
#include "framework/provider_wrapper.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/custom_ui_provider_interface.h"
#include "framework/delivered_form_content.h"
#include "framework/menu_provider_interface.h"
#include "framework/project_item_provider_interface.h"
#include "framework/typed_path.h"
#include "platform/framewick/kpix.h"
#include "platform/framewick/kpix_video_frame.h"
#include "platform/oxucore/file_system.h"
#include "platform/xmp/rdf_parser.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

// Calls `call` on the provider's optional interface while holding a strong
// reference to the provider, so that the provider outlives the call even if
// the registry lets go of it meanwhile; answers `absent` without the interface.
template <class Interface, class Result, class Call>
Result WithInterface(const boost::shared_ptr<Provider>& provider, Result absent, Call call) {
    const boost::shared_ptr<Provider> hold = provider;
    // A cross cast: Interface need not be a base of Provider, it is enough that the concrete
    // provider derives from both. A null provider casts to null as well and takes the same path as
    // a missing interface.
    auto* const found = dynamic_cast<Interface*>(hold.get());
    if (!found) return absent;
    return call(*found);
}

// The form for calls without a result: a provider that lacks the interface is passed over
// silently.
template <class Interface, class Call>
void WithInterface(const boost::shared_ptr<Provider>& provider, Call call) {
    const boost::shared_ptr<Provider> hold = provider;
    if (auto* const found = dynamic_cast<Interface*>(hold.get())) call(*found);
}

// Keeps the order and any duplicates of the source, which GetDefaultFieldList passes on to its
// caller.
template <class Range>
auto ToUTF16(const Range& texts) {
    std::vector<UTF16String> out;
    out.reserve(texts.size());
    for (const auto& text : texts) out.push_back(UTF8to16(text));
    return out;
}

}  // namespace

// Takes ownership of the raw pointer, which must not be owned elsewhere; BuildAndRegister releases
// its unique pointer for this reason.
ProviderWrapper::ProviderWrapper(Provider* provider) : provider_(provider) {}

ProviderWrapper::~ProviderWrapper() = default;

// Lists a folder by one of two routes. A provider with a delivered form builds the exported UTF-16
// map itself; for the others the UTF-8 listing is fetched first and converted afterwards. Both
// routes get the same normalised folder, UTF-8 field names and request, so an abort can be polled
// in either.
ContentMap ProviderWrapper::GetContent(const UTF16String& path, const any_value_t& state,
                                       const std::set<UTF16String>& fields,
                                       ProviderRequest* request) const {
    std::set<std::string> wanted;
    for (const auto& field : fields) wanted.insert(UTF16to8(field));
    Provider::ContentMap contents;
    {
        // Look-ups of derived names (sidecars, card files) read each folder
        // once, and the listing's XMP packets share one XML reader.
        oxucore::filesupport::FolderReadScope oneRead;
        // Both scope objects must live until the provider has returned, which is why the calls sit
        // inside this block.
        RDFParser::ReaderScope oneReader;
        // As the registry claimed it.
        const std::string folder = UTF16to8(NormalizeTypedPath(path));
        // Returns from inside the block, so the scopes still cover the delivered call, and the
        // conversion below is skipped because the result is already in exported form.
        if (const auto delivered = FindDeliveredForm(*provider_))
            return delivered(*provider_, folder, state, wanted, request);
        contents = provider_->GetContent(folder, state, wanted, request);
    }
    // Converted after the scopes have closed, since this step needs neither of them. The move
    // selects the overload that uses up the listing as it goes.
    return ConvertContentsToUTF16(std::move(contents));
}

ContentMap ProviderWrapper::GetProviderLibraryItems() const {
    return ConvertContentsToUTF16(provider_->GetProviderLibraryItems());
}

// The path is re-encoded but not normalised here, unlike in GetContent and GetThumbnail. The same
// holds for CanProvideFor and PathHasAccessPermission.
bool ProviderWrapper::GetHasPossibleDirectoryContent(const UTF16String& path,
                                                     const any_value_t& state) const {
    return provider_->GetHasPossibleDirectoryContent(UTF16to8(path), state);
}

std::set<UTF16String> ProviderWrapper::GetFieldList() const {
    const auto fields = ToUTF16(provider_->GetFieldList());
    // The set sorts the names by their UTF-16 form and drops duplicates, so the provider's own
    // order is lost; GetDefaultFieldList keeps it.
    return {fields.begin(), fields.end()};
}

std::vector<UTF16String> ProviderWrapper::GetDefaultFieldList() const {
    return ToUTF16(provider_->GetDefaultFieldList());
}

std::map<UTF16String, UTF16String> ProviderWrapper::GetFieldLabelList() const {
    std::map<UTF16String, UTF16String> labels;
    // Should two field names convert to the same UTF-16 text, emplace keeps the label that came
    // first.
    for (const auto& [field, label] : provider_->GetFieldLabelList())
        labels.emplace(UTF8to16(field), UTF8to16(label));
    return labels;
}

int ProviderWrapper::CanProvideFor(const UTF16String& path, const any_value_t& state,
                                   DirectoryContents& contents,
                                   const boost::function<bool()>& abort) const {
    return provider_->CanProvideFor(UTF16to8(path), state, contents, abort);
}

bool ProviderWrapper::IsDefaultDirectoryAssetProvider() const {
    return provider_->IsDefaultDirectoryAssetProvider();
}

bool ProviderWrapper::ShouldCheckFilter() const {
    return provider_->ShouldCheckFilter();
}

bool ProviderWrapper::IsSelectable() const {
    return provider_->IsSelectable();
}

bool ProviderWrapper::IsProjectBasedProvider() const {
    return provider_->IsProjectBasedProvider();
}

bool ProviderWrapper::IsRestrictedToMediaOnlyViews() const {
    return provider_->IsRestrictedToMediaOnlyViews();
}

bool ProviderWrapper::IsCloudStorageProvider() const {
    return provider_->IsCloudStorageProvider();
}

bool ProviderWrapper::IsUserLoggedIn() const {
    return provider_->IsUserLoggedIn();
}

// The const covers the wrapper and its pointer, not the provider behind it. Holders of a const
// ProviderWrapper, such as the result messages, can therefore still log in or start and stop
// monitoring.
void ProviderWrapper::Login() const {
    provider_->Login();
}

UTF16String ProviderWrapper::GetIdentification() const {
    return UTF8to16(provider_->GetIdentification());
}

UTF16String ProviderWrapper::GetUIString() const {
    return UTF8to16(provider_->GetUIString());
}

unsigned ProviderWrapper::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return provider_->GetMaximumThumbnailHeight(requestedHeight);
}

// Fills the caller's vector instead of returning one, so a throw may leave some names behind;
// ProviderThumbnailRequest clears the vector in that case. Path and key go through as UTF-16,
// without the conversion and normalising that GetThumbnail does.
void ProviderWrapper::GetThumbnailBadges(const UTF16String& containerPath,
                                         const UTF16String& itemKey,
                                         std::vector<UTF8String>& badges) const {
    provider_->GetThumbnailBadges(containerPath, itemKey, badges);
}

// The container path is normalised just as in GetContent, so the provider is asked about the same
// folder text that it listed. The item key is only turned back into UTF-8, which undoes the
// conversion the listing's keys went through.
QM::VideoFrameRef ProviderWrapper::GetThumbnail(const UTF16String& containerPath,
                                                const UTF16String& itemKey,
                                                const any_value_t& state, unsigned width,
                                                unsigned height, ProviderRequest* request) const {
    // Every handle the provider hands over is ours to free, also one whose
    // record holds no buffer.
    const std::unique_ptr<Kpix*, decltype(&kpixDispose)> pix(
        provider_->GetThumbnail(UTF16to8(NormalizeTypedPath(containerPath)), UTF16to8(itemKey),
                                state, width, height, request),
        &kpixDispose);
    // There are two empty cases: no handle, where there is nothing to free, and a handle to a null
    // record, which the unique pointer still disposes of on return. ProviderThumbnailRequest
    // reports a null frame as kResultFailed unless the request was aborted.
    if (!pix || !*pix) return nullptr;
    // The handle is disposed of after the frame has been made, when pix leaves scope.
    return FW::GetVideoFrameFromKpix(pix.get());
}

bool ProviderWrapper::PathHasAccessPermission(const UTF16String& path) const {
    return provider_->PathHasAccessPermission(UTF16to8(path));
}

// From here through GetProviderManagedPaths the provider takes its paths as UTF-16, so they are
// passed on neither converted nor normalised.
bool ProviderWrapper::ShouldMonitorPath(const UTF16String& path) const {
    return provider_->ShouldMonitorPath(path);
}

bool ProviderWrapper::IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                                     const UTF16String& candidate) const {
    return provider_->IsCurrentOrDescendentDirectory(directory, candidate);
}

void ProviderWrapper::MonitorPath(const UTF16String& path, const any_value_t& state) const {
    provider_->MonitorPath(path, state);
}

void ProviderWrapper::StopMonitoringPath(const UTF16String& path, const any_value_t& state) const {
    provider_->StopMonitoringPath(path, state);
}

void ProviderWrapper::AddProviderManagedPaths(const std::vector<UTF16String>& paths) {
    provider_->AddProviderManagedPaths(paths);
}

void ProviderWrapper::RemoveProviderManagedPaths(const std::vector<UTF16String>& paths) {
    provider_->RemoveProviderManagedPaths(paths);
}

void ProviderWrapper::GetProviderManagedPaths(std::vector<UTF16String>& out) const {
    provider_->GetProviderManagedPaths(out);
}

void ProviderWrapper::SetGetContentProgressCallback(
    const std::shared_ptr<Provider::ProgressCallback>& callback) {
    provider_->SetGetContentProgressCallback(callback);
}

void ProviderWrapper::SetGetContentUnavailableCallback(
    const std::shared_ptr<Provider::UnavailableCallback>& callback) {
    provider_->SetGetContentUnavailableCallback(callback);
}

bool ProviderWrapper::HasCustomSidebarUI(const UTF16String& path, const any_value_t& state) const {
    return WithInterface<CustomUIProviderInterface>(
        provider_, false, [&](auto& ui) { return ui.HasCustomSidebarUI(path, state); });
}

// The reference is empty when the provider has no custom UI interface, so a caller has to expect
// that; GetCustomContentUI behaves the same way.
oxuui::UIObjectRef ProviderWrapper::GetCustomSidebarUI(const UTF16String& path,
                                                       const any_value_t& state) const {
    return WithInterface<CustomUIProviderInterface>(provider_, oxuui::UIObjectRef(), [&](auto& ui) {
        return ui.GetCustomSidebarUI(path, state);
    });
}

bool ProviderWrapper::HasCustomContentUI(const UTF16String& path, const any_value_t& state) const {
    return WithInterface<CustomUIProviderInterface>(
        provider_, false, [&](auto& ui) { return ui.HasCustomContentUI(path, state); });
}

oxuui::UIObjectRef ProviderWrapper::GetCustomContentUI(const UTF16String& path,
                                                       const any_value_t& state) const {
    return WithInterface<CustomUIProviderInterface>(provider_, oxuui::UIObjectRef(), [&](auto& ui) {
        return ui.GetCustomContentUI(path, state);
    });
}

// The menu pointer is passed by reference, so a provider can work on the menu it is given. Without
// the menu interface the menu stays untouched.
void ProviderWrapper::PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                             const std::vector<UTF16String>& paths,
                                             const std::vector<any_value_t>& states) const {
    WithInterface<MenuProviderInterface>(
        provider_, [&](auto& menus) { menus.PostProcessContextMenu(menu, paths, states); });
}

bool ProviderWrapper::OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                                   const std::vector<any_value_t>& states) const {
    return WithInterface<MenuProviderInterface>(
        provider_, false, [&](auto& menus) { return menus.OnMenuItemID(id, paths, states); });
}

// Without the menu interface the answer is false and `enabled` keeps whatever value the caller
// gave it, so it means something only after a true answer.
bool ProviderWrapper::OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                                         const std::vector<any_value_t>& states,
                                         bool& enabled) const {
    return WithInterface<MenuProviderInterface>(provider_, false, [&](auto& menus) {
        return menus.OnMenuItemIDStatus(id, paths, states, enabled);
    });
}

void ProviderWrapper::PostProcessProjectItemForMenuItemID(
    unsigned id, oxucore::classref::InterfaceRef<HK::IProjectItem>& item) const {
    WithInterface<MenuProviderInterface>(
        provider_, [&](auto& menus) { menus.PostProcessProjectItemForMenuItemID(id, item); });
}

// Unlike WithInterface, which holds the provider for one call, this gives the caller a lasting
// hold on it. The result is empty when the provider lacks the interface.
boost::shared_ptr<ProjectItemProviderInterface> ProviderWrapper::GetProjectItemProvider() const {
    auto* const items = dynamic_cast<ProjectItemProviderInterface*>(provider_.get());
    if (!items) return {};
    // Points at the interface but shares the count of provider_, so the provider lives as long as
    // the result does, even after the wrapper is gone. A new shared pointer made from `items`
    // alone would start a second count and delete the provider twice.
    return boost::shared_ptr<ProjectItemProviderInterface>(provider_, items);
}

// Leaves the source listing intact, at the price of holding both forms in memory at once. If two
// keys convert to the same text, the first one stays, as in the overload below.
ContentMap ProviderWrapper::ConvertContentsToUTF16(const Provider::ContentMap& contents) {
    ContentMap converted;
    for (const auto& [key, item] : contents) {
        FieldMap fields;
        for (const auto& [name, value] : item)
            fields.emplace(UTF8to16(name), ConvertValueToUTF16(value));
        converted.emplace(UTF8to16(key), std::move(fields));
    }
    return converted;
}

// Empties the listing row by row: each UTF-8 row is freed at the end of its turn, so the old and
// the new form of a large listing never exist in full side by side.
ContentMap ProviderWrapper::ConvertContentsToUTF16(Provider::ContentMap&& contents) {
    ContentMap converted;
    while (!contents.empty()) {
        // Unlinks the first node without copying its item; the loop condition guarantees that
        // there is one.
        const auto row = contents.extract(contents.begin());
        FieldMap fields;
        for (const auto& [name, value] : row.mapped())
            fields.emplace_hint(fields.end(), UTF8to16(name), ConvertValueToUTF16(value));
        // Rows arrive in UTF-8 byte order, which is nearly always the order of the new map too, so
        // the end is a good hint. Where UTF16String compares by code unit the two can differ:
        // U+FF21 precedes U+1F600 in UTF-8 but follows its lead unit D83D in UTF-16. A wrong hint
        // costs a search and does not misplace the row.
        converted.emplace_hint(converted.end(), UTF8to16(row.key()), std::move(fields));
    }
    return converted;
}

// Converts strings and, by recursion, strings within nested arrays; other values come back as they
// are. An array of "a", 7 and an inner array holding "b" keeps its shape and the 7, while both
// texts become UTF-16.
any_value_t ProviderWrapper::ConvertValueToUTF16(const any_value_t& value) {
    if (const auto* text = value.get_if<std::string>()) return UTF8to16(*text);
    if (const auto* array = value.get_if<array_t>()) {
        array_t converted;
        converted.reserve(array->size());
        for (const auto& element : *array) converted.push_back(ConvertValueToUTF16(element));
        return converted;
    }
    // Numbers and text that is already UTF-16 end up here, so converting a value a second time
    // changes nothing.
    return value;
}

}  // namespace Vyr
