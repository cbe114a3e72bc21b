#include "tests/support/fake_provider.h"

#include <algorithm>
#include <utility>

#include "platform/oxucore/strings.h"

namespace vyrtest {

FakeProvider::FakeProvider(std::string id) : identification(std::move(id)) {}

FakeProvider::~FakeProvider() {
    if (destroyed) *destroyed = true;
}

std::vector<ProviderCall> FakeProvider::Calls() const {
    const std::lock_guard guard(callsLock_);
    return calls_;
}

void FakeProvider::Record(ProviderCall call) const {
    const std::lock_guard guard(callsLock_);
    calls_.push_back(std::move(call));
}

FakeProvider::ContentMap FakeProvider::GetContent(const Path_t& path, const any_value_t& state,
                                                  const std::set<std::string>& wantedFields,
                                                  Vyr::ProviderRequest* request) const {
    ProviderCall call{"GetContent", path};
    call.state = state;
    call.fields = wantedFields;
    call.request = request;
    Record(std::move(call));
    if (onGetContent) onGetContent(request);
    return content;
}

FakeProvider::ContentMap FakeProvider::GetProviderLibraryItems() const {
    return libraryItems;
}

std::set<std::string> FakeProvider::GetFieldList() const {
    return fields;
}

std::vector<std::string> FakeProvider::GetDefaultFieldList() const {
    return defaultFields;
}

std::map<std::string, std::string> FakeProvider::GetFieldLabelList() const {
    return labels;
}

int FakeProvider::CanProvideFor(const Path_t& path, const any_value_t& state,
                                Vyr::DirectoryContents& contents,
                                const boost::function<bool()>& abort) const {
    ProviderCall call{"CanProvideFor", path};
    call.state = state;
    call.contents = &contents;
    call.abortGiven = !abort.empty();
    Record(std::move(call));
    return score;
}

std::string FakeProvider::GetIdentification() const {
    return identification;
}

std::string FakeProvider::GetUIString() const {
    return uiString;
}

unsigned FakeProvider::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return requestedHeight;
}

Kpix** FakeProvider::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                  const any_value_t& state, unsigned width, unsigned height,
                                  Vyr::ProviderRequest* request) const {
    ProviderCall call{"GetThumbnail", containerPath, itemKey};
    call.state = state;
    call.request = request;
    call.width = width;
    call.height = height;
    Record(std::move(call));
    return makeThumbnail ? makeThumbnail(width, height) : nullptr;
}

bool FakeProvider::ShouldCheckFilter() const {
    return false;
}

bool FakeProvider::IsSelectable() const {
    return true;
}

bool FakeProvider::IsCloudStorageProvider() const {
    return cloudStorage;
}

void FakeMenuProvider::MenuCall(const char* operation, const std::vector<UTF16String>& paths) {
    Record(ProviderCall(operation,
                        paths.empty() ? std::string() : oxucore::string::UTF16to8(paths.front())));
    if (onMenuCall) onMenuCall();
}

void FakeMenuProvider::PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>&,
                                              const std::vector<UTF16String>& paths,
                                              const std::vector<any_value_t>&) {
    MenuCall("PostProcessContextMenu", paths);
}

bool FakeMenuProvider::OnMenuItemID(unsigned, const std::vector<UTF16String>& paths,
                                    const std::vector<any_value_t>&) {
    MenuCall("OnMenuItemID", paths);
    return handled;
}

bool FakeMenuProvider::OnMenuItemIDStatus(unsigned, const std::vector<UTF16String>& paths,
                                          const std::vector<any_value_t>&, bool& enabled) {
    MenuCall("OnMenuItemIDStatus", paths);
    if (handled) enabled = enabledAnswer;
    return handled;
}

bool FakeCustomUIProvider::HasCustomSidebarUI(const UTF16String&, const any_value_t&) {
    return bool(ui);
}

oxuui::UIObjectRef FakeCustomUIProvider::GetCustomSidebarUI(const UTF16String&,
                                                            const any_value_t&) {
    return ui;
}

bool FakeCustomUIProvider::HasCustomContentUI(const UTF16String&, const any_value_t&) {
    return bool(ui);
}

oxuui::UIObjectRef FakeCustomUIProvider::GetCustomContentUI(const UTF16String&,
                                                            const any_value_t&) {
    return ui;
}

int FakeProjectItemProvider::GetProjectItems(
    const std::vector<UTF16String>&, bool,
    std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>&) {
    return resultCode;
}

int FakeProjectItemProvider::UnsupportedProjectItemOperation() {
    return resultCode;
}

bool FakeProjectItemProvider::IsClipItem(const UTF16String&, const any_value_t&) {
    return false;
}

bool FakeProjectItemProvider::HasProjectItemCapability1() {
    return false;
}

bool FakeProjectItemProvider::HasProjectItemCapability2() {
    return true;
}

bool FakeProjectItemProvider::HasProjectItemCapability3() {
    return false;
}

}  // namespace vyrtest
