#pragma once
// oxuui::dialogs: the host's simple modal dialogs (a text input, an error
// message, a confirmation). Each returns when the user has closed it.
//
// This platform has no windows: the boxes go to a process-wide dialog host,
// which a host or test may replace (SetDialogHost) and put back (with a null
// host). The default host answers as a user who cancels: the
// input and confirmation boxes answer false, leaving the text unchanged, and
// an error box is traced (category "Dialogs") and closed. The supplier, the
// parent and the input box's flags, float arguments and button values are
// the host's drawing business and are not passed on.
//
// The UI thread; the boxes block it while they are shown.

#include <cstdint>
#include <memory>

#include "platform/oxucore/strings.h"
#include "platform/oxuui/draw_supplier.h"

namespace oxuui::dialogs {

class UI_MessageBox {
  public:
    enum Button : uint32_t { kButtonOK = 1, kButtonCancel = 0x800 };
};

// What shows the boxes; the contract is the one above.
class IDialogHost {
  public:
    virtual ~IDialogHost() = default;
    // True when the user confirmed `text` (which then holds what was typed).
    virtual bool InputBox(const UTF16String& title, const UTF16String& prompt,
                          UTF16String& text) = 0;
    virtual void ErrorBox(const UTF16String& title, const UTF16String& message,
                          const UTF16String& buttonText) = 0;
    // True when the user confirmed.
    virtual bool ConfirmationBox(const UTF16String& title, const UTF16String& message) = 0;
};

// Installs `host` (null: the default) and answers the one it replaces.
std::shared_ptr<IDialogHost> SetDialogHost(std::shared_ptr<IDialogHost> host);

bool SimpleInputBox(pentrace::DrawSupplier* supplier, const UTF16String& title,
                    const UTF16String& prompt, UTF16String& text, bool selectText,
                    ui::UI_Node* parent, bool modal, float width, float height,
                    UI_MessageBox::Button okButton, UI_MessageBox::Button cancelButton);
void SimpleErrorMessageBox(pentrace::DrawSupplier* supplier, const UTF16String& title,
                           const UTF16String& message, ui::UI_Node* parent,
                           const UTF16String& buttonText);
// Empty button texts: the box's own.
bool SimpleConfirmationBox(pentrace::DrawSupplier* supplier, const UTF16String& title,
                           const UTF16String& message, ui::UI_Node* parent,
                           const UTF16String& okText = {}, const UTF16String& cancelText = {});

}  // namespace oxuui::dialogs
