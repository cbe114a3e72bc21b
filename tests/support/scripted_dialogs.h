#pragma once
// A dialog host for tests: while it lives it shows every box (records its
// kind, title and the text it showed) and answers from a script: the input
// box takes the next scripted text (or cancels when none is left), the
// confirmation box answers the scripted choice. On destruction the host it
// replaced is put back. The UI thread (the test's) only.

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/oxuui/dialogs.h"

namespace vyrtest {

struct ShownBox {
    enum class Kind { kInput, kError, kConfirmation };
    Kind kind = Kind::kInput;
    UTF16String title;
    // The input box's text as it was shown, or the message of the others.
    UTF16String text;
    bool operator==(const ShownBox&) const = default;
};

class ScriptedDialogs {
  public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The next input box confirms this text.
    void Type(const UTF16String& text);
    void SetConfirmation(bool confirm);
    const std::vector<ShownBox>& Shown() const;

  private:
    class Host;
    std::shared_ptr<Host> host_;
    std::shared_ptr<oxuui::dialogs::IDialogHost> replaced_;
};

}  // namespace vyrtest
