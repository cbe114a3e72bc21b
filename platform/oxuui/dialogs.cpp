#include "platform/oxuui/dialogs.h"

#include <mutex>

#include "platform/oxucore/trace.h"

namespace oxuui::dialogs {
namespace {

class CancellingDialogHost final : public IDialogHost {
  public:
    bool InputBox(const UTF16String&, const UTF16String&, UTF16String&) override { return false; }
    void ErrorBox(const UTF16String& title, const UTF16String& message,
                  const UTF16String&) override {
        oxucore::debug::Trace(
            "Dialogs", 0,
            oxucore::string::UTF16to8(title) + ": " + oxucore::string::UTF16to8(message));
    }
    bool ConfirmationBox(const UTF16String&, const UTF16String&) override { return false; }
};

struct HostState {
    std::mutex mutex;
    std::shared_ptr<IDialogHost> current = std::make_shared<CancellingDialogHost>();
};

HostState& State() {
    static HostState* state = new HostState;  // outlives every static that shows a box
    return *state;
}

std::shared_ptr<IDialogHost> CurrentHost() {
    std::lock_guard lock(State().mutex);
    return State().current;
}

}  // namespace

std::shared_ptr<IDialogHost> SetDialogHost(std::shared_ptr<IDialogHost> host) {
    if (!host) host = std::make_shared<CancellingDialogHost>();
    std::lock_guard lock(State().mutex);
    State().current.swap(host);
    return host;
}

bool SimpleInputBox(pentrace::DrawSupplier*, const UTF16String& title, const UTF16String& prompt,
                    UTF16String& text, bool, ui::UI_Node*, bool, float, float,
                    UI_MessageBox::Button, UI_MessageBox::Button) {
    return CurrentHost()->InputBox(title, prompt, text);
}

void SimpleErrorMessageBox(pentrace::DrawSupplier*, const UTF16String& title,
                           const UTF16String& message, ui::UI_Node*,
                           const UTF16String& buttonText) {
    CurrentHost()->ErrorBox(title, message, buttonText);
}

bool SimpleConfirmationBox(pentrace::DrawSupplier*, const UTF16String& title,
                           const UTF16String& message, ui::UI_Node*, const UTF16String&,
                           const UTF16String&) {
    return CurrentHost()->ConfirmationBox(title, message);
}

}  // namespace oxuui::dialogs
