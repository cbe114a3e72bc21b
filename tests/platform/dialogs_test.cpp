/*
 * Opens input, confirmation and error boxes, first with no window to show them and then with a
 * scripted host that answers. The host is shared state: the first test resets it, and the second
 * keeps its replacement inside a block, whose end takes it away again.
 */
#include "platform/oxuui/dialogs.h"

#include <gtest/gtest.h>

#include "platform/oxucore/trace.h"
#include "platform/testing/service_hooks.h"
#include "tests/support/scripted_dialogs.h"

namespace {

namespace dialogs = oxuui::dialogs;
using vyrtest::ShownBox;

oxuui::pentrace::DrawSupplier* Supplier() {
    return oxuui::ui::UI_NodeManager::Get(false)->GetDefaultDrawSupplier();
}

// The text goes in as the proposal and comes back as the answer; after a cancelled box it still
// holds what was passed.
bool Input(UTF16String& text) {
    return dialogs::SimpleInputBox(Supplier(), u"Title", u"Prompt", text, true, nullptr, true, 0, 0,
                                   dialogs::UI_MessageBox::kButtonOK,
                                   dialogs::UI_MessageBox::kButtonCancel);
}

TEST(DialogsTest, WithoutAWindowEveryBoxIsCancelledAndErrorsAreTraced) {
    dialogs::ResetDialogHost();
    oxucore::debug::TraceCapture trace;
    UTF16String text = u"proposal";
    EXPECT_FALSE(Input(text));
    EXPECT_EQ(text, u"proposal");
    EXPECT_FALSE(dialogs::SimpleConfirmationBox(Supplier(), u"Sure?", u"Really?", nullptr));
    dialogs::SimpleErrorMessageBox(Supplier(), u"Failed", u"It broke", nullptr, u"OK");
    EXPECT_TRUE(trace.Contains("Dialogs", "Failed: It broke"));
}

TEST(DialogsTest, AReplacementHostAnswersUntilItGoes) {
    {
        vyrtest::ScriptedDialogs scripted;
        scripted.Type(u"typed");
        scripted.SetConfirmation(true);
        UTF16String text = u"proposal";
        EXPECT_TRUE(Input(text));
        EXPECT_EQ(text, u"typed");
        // The script held one typed text, which the first box used up.
        EXPECT_FALSE(Input(text)) << "nothing more typed: cancelled";
        EXPECT_TRUE(dialogs::SimpleConfirmationBox(Supplier(), u"Sure?", u"Really?", nullptr));
        // An input box is recorded with the text it proposed, not its answer. The second box
        // therefore shows "typed", left by the first, and is listed although it was cancelled.
        EXPECT_EQ(scripted.Shown(),
                  (std::vector<ShownBox>{{ShownBox::Kind::kInput, u"Title", u"proposal"},
                                         {ShownBox::Kind::kInput, u"Title", u"typed"},
                                         {ShownBox::Kind::kConfirmation, u"Sure?", u"Really?"}}));
    }
    EXPECT_FALSE(dialogs::SimpleConfirmationBox(Supplier(), u"Sure?", u"Really?", nullptr));
}

}  // namespace
