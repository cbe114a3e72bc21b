#pragma once
// A provider for tests: it answers what the test sets and records the calls
// that reach it. Set the answers before the provider is used; the record may
// be read while calls run (it has a lock of its own).
//
// FakeProvider keeps every default of Vyr::Provider except IsCloudStorageProvider,
// whose answer is settable so that the defaults that depend on it can be tested.
// FakeMenuProvider, FakeCustomUIProvider and FakeProjectItemProvider add one
// optional interface each.

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/custom_ui_provider_interface.h"
#include "framework/menu_provider_interface.h"
#include "framework/project_item_provider_interface.h"
#include "framework/provider.h"

namespace vyrtest {

// One call that reached a fake provider.
struct ProviderCall {
    explicit ProviderCall(std::string op, std::string callPath = {}, std::string key = {})
        : operation(std::move(op)), path(std::move(callPath)), itemKey(std::move(key)) {}

    std::string operation;         // the provider operation's name, as "GetContent"
    std::string path;              // path, or container path of GetThumbnail
    std::string itemKey;           // GetThumbnail only
    any_value_t state;             // GetContent, CanProvideFor, GetThumbnail
    std::set<std::string> fields;  // GetContent only
    const Vyr::DirectoryContents* contents = nullptr;  // CanProvideFor only
    bool abortGiven = false;                  // CanProvideFor: whether the abort test was not empty
    Vyr::ProviderRequest* request = nullptr;  // GetContent and GetThumbnail
    unsigned width = 0;                       // GetThumbnail only
    unsigned height = 0;                      // GetThumbnail only
};

class FakeProvider : public Vyr::Provider {
  public:
    explicit FakeProvider(std::string identification = "com.vornic.Stravo.FakeProvider");
    ~FakeProvider() override;

    // Answers.
    ContentMap content;
    ContentMap libraryItems;
    std::set<std::string> fields;
    std::vector<std::string> defaultFields;
    std::map<std::string, std::string> labels;
    int score = 0;
    std::string identification;
    std::string uiString = "Fake";
    bool cloudStorage = false;
    // Called by GetContent before it answers `content` (to throw, block or
    // abort); none by default.
    std::function<void(Vyr::ProviderRequest*)> onGetContent;
    // Makes GetThumbnail's answer; without it GetThumbnail answers null.
    std::function<Kpix**(unsigned width, unsigned height)> makeThumbnail;
    // Set to true by the destructor, when the test hands a flag in.
    bool* destroyed = nullptr;

    std::vector<ProviderCall> Calls() const;

    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          Vyr::ProviderRequest* request) const override;
    ContentMap GetProviderLibraryItems() const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state,
                      Vyr::DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        Vyr::ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override;
    bool IsSelectable() const override;
    bool IsCloudStorageProvider() const override;

  protected:
    void Record(ProviderCall call) const;

  private:
    mutable std::mutex callsLock_;
    mutable std::vector<ProviderCall> calls_;
};

// With the context-menu interface. Each menu call is recorded (operation,
// and the first path if any) and then runs `onMenuCall` when set.
class FakeMenuProvider : public FakeProvider, public Vyr::MenuProviderInterface {
  public:
    using FakeProvider::FakeProvider;

    bool handled = true;        // OnMenuItemID and OnMenuItemIDStatus answer this
    bool enabledAnswer = true;  // OnMenuItemIDStatus sets `enabled` to this
    std::function<void()> onMenuCall;

    void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                const std::vector<UTF16String>& paths,
                                const std::vector<any_value_t>& states) override;
    bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                      const std::vector<any_value_t>& states) override;
    bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                            const std::vector<any_value_t>& states, bool& enabled) override;

  private:
    void MenuCall(const char* operation, const std::vector<UTF16String>& paths);
};

// With the custom-UI interface: offers `ui` for every path when it is set.
class FakeCustomUIProvider : public FakeProvider, public Vyr::CustomUIProviderInterface {
  public:
    using FakeProvider::FakeProvider;

    oxuui::UIObjectRef ui;

    bool HasCustomSidebarUI(const UTF16String& path, const any_value_t& state) override;
    oxuui::UIObjectRef GetCustomSidebarUI(const UTF16String& path,
                                          const any_value_t& state) override;
    bool HasCustomContentUI(const UTF16String& path, const any_value_t& state) override;
    oxuui::UIObjectRef GetCustomContentUI(const UTF16String& path,
                                          const any_value_t& state) override;
};

// With the project-item interface: answers the capabilities false, true,
// false, no items and `resultCode`.
class FakeProjectItemProvider : public FakeProvider, public Vyr::ProjectItemProviderInterface {
  public:
    using FakeProvider::FakeProvider;

    int resultCode = 0;

    int GetProjectItems(
        const std::vector<UTF16String>& paths, bool flag,
        std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) override;
    int UnsupportedProjectItemOperation() override;
    bool IsClipItem(const UTF16String& path, const any_value_t& state) override;
    bool HasProjectItemCapability1() override;
    bool HasProjectItemCapability2() override;
    bool HasProjectItemCapability3() override;
};

}  // namespace vyrtest
