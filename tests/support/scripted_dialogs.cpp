/*
 * Stands in for the user: the test fills one Host through Type and SetConfirmation, and dialog
 * code then calls that Host through IDialogHost. Boxes are answered at once, without waiting. Each
 * call is appended to a single list, so Shown gives boxes of all kinds in call order.
 */
#include "tests/support/scripted_dialogs.h"

namespace vyrtest {

class ScriptedDialogs::Host final : public oxuui::dialogs::IDialogHost {
  public:
    bool InputBox(const UTF16String& title, const UTF16String&, UTF16String& text) override {
        // Recorded before text is overwritten, so the entry keeps what the box opened with rather
        // than the answer.
        shown.push_back({ShownBox::Kind::kInput, title, text});
        if (typed.empty()) return false;
        text = typed.front();
        typed.pop_front();
        return true;
    }
    void ErrorBox(const UTF16String& title, const UTF16String& message,
                  const UTF16String&) override {
        shown.push_back({ShownBox::Kind::kError, title, message});
    }
    bool ConfirmationBox(const UTF16String& title, const UTF16String& message) override {
        shown.push_back({ShownBox::Kind::kConfirmation, title, message});
        return confirm;
    }

    std::deque<UTF16String> typed;
    bool confirm = false;
    std::vector<ShownBox> shown;
};

// host_ is declared before replaced_, so it exists when SetDialogHost is called.
ScriptedDialogs::ScriptedDialogs()
    : host_(std::make_shared<Host>()), replaced_(oxuui::dialogs::SetDialogHost(host_)) {}

ScriptedDialogs::~ScriptedDialogs() {
    oxuui::dialogs::SetDialogHost(replaced_);
}

void ScriptedDialogs::Type(const UTF16String& text) {
    host_->typed.push_back(text);
}

void ScriptedDialogs::SetConfirmation(bool confirm) {
    host_->confirm = confirm;
}

const std::vector<ShownBox>& ScriptedDialogs::Shown() const {
    return host_->shown;
}

}  // namespace vyrtest
