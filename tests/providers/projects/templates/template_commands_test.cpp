/*
 * Runs the rename, move, delete and font sync commands of the local templates provider against
 * real files and checks what each one leaves behind. A test writes packages into a temporary
 * templates folder, scripts the dialog answers, then calls Run, which executes the command,
 * delivers the queued messages and returns how many update notices arrived. Results are read from
 * three places: the disk, the boxes the dialogs recorded and that count. The dialog callbacks and
 * the font server are global registrations, so the fixture clears them after a test, and it has to
 * create its recorders after the base class has reset the platform.
 */
#include "providers/projects/templates/template_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/make_shared.hpp>
#include <optional>

#include "framework/menu_command_ids.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "platform/glyxwrapper/font_server.h"
#include "platform/oxucore/ui_queue.h"
#include "providers/projects/templates/provider_local_capsules_directory.h"
#include "tests/support/message_recorder.h"
#include "tests/support/platform_test.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/template_folder.h"

namespace {

using oxucore::string::UTF8to16;
using Vyr::kMenuCommandDeleteTemplate;
using Vyr::kMenuCommandMoveTemplate;
using Vyr::kMenuCommandRenameTemplate;
using Vyr::kMenuCommandSyncMissingFonts;
using vyrtest::ShownBox;

// Tests compare these titles in full with the recorded boxes, so a change of wording in the
// provider has to be made here too.
const UTF16String kExistsTitle = u"Motion Graphics Template Exists";
const UTF16String kInvalidTitle = u"Invalid Motion Graphics Template Name";
const UTF16String kRenameTitle = u"Rename Motion Graphics Template";

// Uses lstat so that a symbolic link as the last path component counts as existing in its own
// right, whatever it points to. Links earlier in the path are still followed, which lets a test
// look at a file through a link.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Fonts are missing when their names begin with "Missing".
class NamedFontServer final : public GlyxWrapper::FontServer {
  public:
    // The prefix test respects letter case: "MissingSans" is missing, "Serif" is present.
    bool CheckIfFontMissing(const UTF16String& font) override {
        return font.starts_with(u"Missing");
    }
};

class TemplateCommandsTest : public vyrtest::PlatformTest {
  protected:
    void SetUp() override {
        vyrtest::PlatformTest::SetUp();
        templates_.Register();
        // Members are constructed before SetUp runs, so these two are optionals filled in here,
        // once the base class has finished its reset.
        dialogs_.emplace();
        updates_.emplace(Vyr::ProviderHost::sProviderHostStation);
    }
    void TearDown() override {
        // The registered callbacks capture the fixture by pointer. They have to go before it is
        // destroyed, or a later command could call into a dead object.
        Vyr::RegisterMoveDialogFunction(nullptr);
        Vyr::RegisterGlyphoraDialogFunction(nullptr);
        GlyxWrapper::ResetFontServer();
        // Messages still in the queue are delivered while the recorder and the provider exist, so
        // none is left over for the next test.
        oxucore::messaging::DeliverAll();
        vyrtest::PlatformTest::TearDown();
    }

    // Runs the command and answers how many update notices it posted.
    size_t Run(unsigned id, const std::vector<std::string>& selected, bool* handled = nullptr) {
        // The answer is kept apart from the notice count because the two are independent: a
        // command can be handled and post nothing, for example a cancelled move.
        const bool answer = provider_.OnMenuItemID(id, Paths(selected), {});
        if (handled) *handled = answer;
        // Notices wait in the UI queue, so the recorder has counted nothing until they are
        // delivered.
        oxucore::messaging::DeliverAll();
        const size_t notices = updates_->CountOf<Vyr::RequestForceUpdateMessage>();
        // Clearing makes the count belong to this command alone, so a test can call Run several
        // times and compare each result by itself.
        updates_->Clear();
        return notices;
    }
    // Converts the UTF-8 paths of the test into the UTF-16 selection the provider takes. Order and
    // duplicates are kept, so {a, a} stays a selection of two.
    static std::vector<UTF16String> Paths(const std::vector<std::string>& selected) {
        std::vector<UTF16String> paths;
        for (const auto& p : selected) paths.push_back(UTF8to16(p));
        return paths;
    }
    // Registers a move dialog that chooses `folder` (or cancels when empty)
    // and records what it was proposed.
    void ChooseFolder(const std::string& folder) {
        // The folder is captured by value because the callback outlives this call. A further call
        // takes the place of the earlier registration, which lets one test try several folders in
        // turn.
        Vyr::RegisterMoveDialogFunction(
            boost::make_shared<Vyr::MoveDialogFunction>([this, folder](UTF16String& proposal) {
                // The argument works both ways: it arrives holding the folder the command suggests
                // and leaves holding the chosen one, so the suggestion must be saved before it is
                // overwritten.
                proposed_ = proposal;
                if (folder.empty()) return false;
                proposal = UTF8to16(folder);
                return true;
            }));
    }
    // Returns a reference to the member, so a test can take it before running a command and still
    // see calls made later. One inner list is added per call of the dialog.
    std::vector<std::vector<UTF16String>>& RegisterFontDialog() {
        Vyr::RegisterGlyphoraDialogFunction(boost::make_shared<Vyr::GlyphoraDialogFunction>(
            [this](const std::vector<UTF16String>& fonts) { fontCalls_.push_back(fonts); }));
        return fontCalls_;
    }

    vyrtest::TemplateFolder templates_;
    // Made after the platform reset, which puts the default dialog host back
    // and forgets listeners.
    std::optional<vyrtest::ScriptedDialogs> dialogs_;
    std::optional<vyrtest::MessageRecorder> updates_;
    Vyr::ProviderLocalCapsulesDirectory provider_;
    UTF16String proposed_;
    std::vector<std::vector<UTF16String>> fontCalls_;
};

// With a selection the menu is refilled, not extended: the two foreign items plus four commands
// would make six, and exactly four are expected.
TEST_F(TemplateCommandsTest, MenuHoldsExactlyTheFourCommandsForASelection) {
    boost::intrusive_ptr<oxuui::utility::OS_Menu> menu(new oxuui::utility::OS_Menu);
    menu->AppendItem(u"Reveal", 31001);
    menu->AppendItem(u"Open", 31003);
    provider_.PostProcessContextMenu(menu, {}, {});
    EXPECT_EQ(menu->GetItemCount(), 2u) << "no selection leaves the menu alone";

    // Without a registered move dialog the Move item would be disabled, and the expected table has
    // it enabled.
    ChooseFolder(templates_.path());
    const std::string a = templates_.WritePackage("A.zandr", "");
    const std::string b = templates_.WritePackage("B.zandr", "");
    provider_.PostProcessContextMenu(menu, Paths({a, b}), {});
    const struct {
        UTF16String label;
        unsigned id;
        bool enabled;
    } expected[] = {
        {u"Rename", kMenuCommandRenameTemplate, false},  // two selected
        {u"Move...", kMenuCommandMoveTemplate, true},
        {u"Delete", kMenuCommandDeleteTemplate, true},
        // No font callback: the item keeps the state new items have.
        {u"Sync Missing Fonts...", kMenuCommandSyncMissingFonts, true},
    };
    // Stops the test here on a wrong count, because the loop below indexes the menu by the size of
    // the table.
    ASSERT_EQ(menu->GetItemCount(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(menu->GetItemAt(i)->GetLabel(), expected[i].label);
        EXPECT_EQ(menu->GetItemAt(i)->GetCommandID(), expected[i].id);
        EXPECT_EQ(menu->GetItemAt(i)->IsEnabled(), expected[i].enabled) << i;
    }
}

// Status has two results: whether the provider knows the command, and whether it can run now.
// Renaming two items is handled but disabled, while sync without a callback is not handled at all.
TEST_F(TemplateCommandsTest, StatusOfEachCommand) {
    const std::string a = templates_.WritePackage("A.zandr", "");
    // The same path twice is enough for a selection of two, since rename goes by the number of
    // entries.
    const std::vector<UTF16String> one = Paths({a}), two = Paths({a, a});
    const struct {
        const char* label;
        unsigned id;
        std::vector<UTF16String> selected;
        bool handled;
        bool enabled;  // as it comes back from false
    } cases[] = {
        {"rename one", kMenuCommandRenameTemplate, one, true, true},
        {"rename two", kMenuCommandRenameTemplate, two, true, false},
        {"move without callback", kMenuCommandMoveTemplate, one, true, false},
        {"delete", kMenuCommandDeleteTemplate, two, true, true},
        {"sync without callback", kMenuCommandSyncMissingFonts, one, false, false},
        {"31020 is not ours", Vyr::kMenuCommandHostTemplateFirst, one, false, false},
        {"31021 is not ours", Vyr::kMenuCommandHostTemplateSecond, one, false, false},
        {"31016 is not ours", 31016, one, false, false},
        {"31023 is not ours", 31023, one, false, false},
    };
    for (const auto& c : cases) {
        bool enabled = false;
        EXPECT_EQ(provider_.OnMenuItemIDStatus(c.id, c.selected, {}, enabled), c.handled)
            << c.label;
        EXPECT_EQ(enabled, c.enabled) << c.label;
    }
    // Foreign command numbers must be declined by the command itself as well as by the status
    // query.
    for (unsigned id :
         {Vyr::kMenuCommandHostTemplateFirst, Vyr::kMenuCommandHostTemplateSecond, 31023u}) {
        // Starts as the opposite of the expected answer, so the check below can pass only if Run
        // wrote a fresh value.
        bool handled = true;
        EXPECT_EQ(Run(id, {a}, &handled), 0u);
        EXPECT_FALSE(handled) << id;
    }
}

// With the font dialog registered, the command is handled for any of these selections, even the
// empty one, and only the enabled flag varies. One missing font in one selected template is
// enough: {present, missing} is enabled although Present.zandr uses just "Serif".
TEST_F(TemplateCommandsTest, SyncMissingFontsIsEnabledOnlyWhenAUsedFontIsMissing) {
    GlyxWrapper::SetFontServer(std::make_shared<NamedFontServer>());
    RegisterFontDialog();
    using Description = vyrtest::TemplateFolder;
    // Description is a local alias of the TemplateFolder class, so Description::Description calls
    // that class's static function of the same name.
    const std::string present = templates_.WritePackage(
        "Present.zandr", Description::Description({{"en_US", "P"}}, {"Serif"}));
    const std::string missing = templates_.WritePackage(
        "Missing.zandr", Description::Description({{"en_US", "M"}}, {"Serif", "MissingSans"}));
    // A package written with an empty description lists no fonts, so nothing in it can be missing.
    const std::string none = templates_.WritePackage("None.zandr", "");
    const struct {
        std::vector<std::string> selected;
        bool enabled;
    } cases[] = {{{present}, false},
                 {{missing}, true},
                 {{present, missing}, true},
                 {{none}, false},
                 {{}, false}};
    for (const auto& c : cases) {
        bool enabled = false;
        EXPECT_TRUE(provider_.OnMenuItemIDStatus(kMenuCommandSyncMissingFonts, Paths(c.selected),
                                                 {}, enabled));
        EXPECT_EQ(enabled, c.enabled) << c.selected.size();
    }
}

// The fonts of all selected templates are merged, freed of duplicates and sorted: {Zeta, Alpha}
// and {Alpha, Mid} become one call with Alpha, Mid, Zeta.
TEST_F(TemplateCommandsTest, SyncMissingFontsHandsEveryUsedFontOnceInOrder) {
    auto& calls = RegisterFontDialog();
    using Description = vyrtest::TemplateFolder;
    const std::string a = templates_.WritePackage(
        "A.zandr", Description::Description({{"en_US", "A"}}, {"Zeta", "Alpha"}));
    const std::string b = templates_.WritePackage(
        "B.zandr", Description::Description({{"en_US", "B"}}, {"Alpha", "Mid"}));
    const std::string none = templates_.WritePackage("None.zandr", "");
    bool handled = true;
    EXPECT_EQ(Run(kMenuCommandSyncMissingFonts, {none}, &handled), 0u);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(calls.empty()) << "no fonts, no dialog";
    EXPECT_EQ(Run(kMenuCommandSyncMissingFonts, {a, b}, &handled), 0u);
    // The command answers "not handled" even when it did open the dialog, as the recorded call on
    // the next line shows.
    EXPECT_FALSE(handled);
    EXPECT_EQ(calls, (std::vector<std::vector<UTF16String>>{{u"Alpha", u"Mid", u"Zeta"}}));
}

TEST_F(TemplateCommandsTest, RenameKeepsTheExtensionAndTheFolder) {
    const std::string title = templates_.WritePackage("Title.zandr", "");
    // Type queues one answer for the next input box. Once the queue is empty, a further input box
    // counts as cancelled.
    dialogs_->Type(u"Intro");
    bool handled = false;
    EXPECT_EQ(Run(kMenuCommandRenameTemplate, {title}, &handled), 1u);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(Exists(title));
    EXPECT_TRUE(Exists(templates_ / "Intro.zandr"));
    // The prompt offers "Title" without its extension, and the typed "Intro" still ends up as
    // Intro.zandr, so the command removes the extension for display and adds it back.
    EXPECT_EQ(dialogs_->Shown(),
              (std::vector<ShownBox>{{ShownBox::Kind::kInput, kRenameTitle, u"Title"}}));
}

// A folder has no extension to restore, so the typed name is used as it is, and the contents move
// along with the folder.
TEST_F(TemplateCommandsTest, RenameAFolderGivesItTheTypedName) {
    const std::string folder = templates_.MakeDir("Old");
    templates_.WritePackage("Old/Inner.zandr", "");
    dialogs_->Type(u"New");
    EXPECT_EQ(Run(kMenuCommandRenameTemplate, {folder}), 1u);
    EXPECT_TRUE(Exists(templates_ / "New/Inner.zandr"));
    EXPECT_FALSE(Exists(folder));
}

// Each refused name brings an error box and then the prompt again, until the user cancels. A name
// that differs from an existing one only in letter case counts as taken, so "other" collides with
// Other.zandr.
TEST_F(TemplateCommandsTest, RenameRejectsBadAndTakenNamesAndAsksAgain) {
    const std::string title = templates_.WritePackage("Title.zandr", "");
    const std::string other = templates_.WritePackage("Other.zandr", "other");
    dialogs_->Type(u"Title");     // its own name: exists
    dialogs_->Type(u"bad/name");  // holds a forbidden character
    dialogs_->Type(u"");          // empty
    dialogs_->Type(u"other");     // taken, in another letter case
    // then the user cancels
    EXPECT_EQ(Run(kMenuCommandRenameTemplate, {title}), 0u);
    // The prompt suggests the item's current name every time and not the text that was just
    // refused, so one expected box serves for all five prompts.
    const ShownBox ask{ShownBox::Kind::kInput, kRenameTitle, u"Title"};
    const ShownBox exists{ShownBox::Kind::kError, kExistsTitle,
                          u"A Motion Graphics template with that name already exists."};
    const ShownBox invalid{ShownBox::Kind::kError, kInvalidTitle,
                           u"That name is not legal for a Motion Graphics template."};
    // Four answers give four pairs of prompt and error, and the fifth prompt finds no answer and
    // is cancelled: nine boxes in all.
    EXPECT_EQ(dialogs_->Shown(),
              (std::vector<ShownBox>{ask, exists, ask, invalid, ask, invalid, ask, exists, ask}));
    EXPECT_TRUE(Exists(title));
    EXPECT_TRUE(Exists(other));
}

// A folder's new name joins its parent folder: "." or ".." would name that
// folder or the one above it, never a new item beside the old one.
TEST_F(TemplateCommandsTest, RenameToADotNameIsNotLegal) {
    // The folder sits one level down so that both names stay within the templates folder: from
    // Sub, ".." is the templates folder itself and "." is Sub. The refusal therefore has to come
    // from the name check and not from a check for leaving the folder.
    const std::string folder = templates_.MakeDir("Sub/Old");
    templates_.WritePackage("Sub/Old/Inner.zandr", "");
    dialogs_->Type(u"..");
    dialogs_->Type(u".");
    EXPECT_EQ(Run(kMenuCommandRenameTemplate, {folder}), 0u);
    const ShownBox ask{ShownBox::Kind::kInput, kRenameTitle, u"Old"};
    const ShownBox invalid{ShownBox::Kind::kError, kInvalidTitle,
                           u"That name is not legal for a Motion Graphics template."};
    EXPECT_EQ(dialogs_->Shown(), (std::vector<ShownBox>{ask, invalid, ask, invalid, ask}));
    EXPECT_TRUE(Exists(templates_ / "Sub/Old/Inner.zandr"));
}

// The long name holds no forbidden character and is not taken, so it passes the name checks and
// fails only when the file system rejects it. That failure is shown under the same title as a
// taken name.
TEST_F(TemplateCommandsTest, RenameThatTheDiskRefusesIsReportedAndAskedAgain) {
    const std::string folder = templates_.MakeDir("Folder");
    dialogs_->Type(UTF16String(300, u'x'));  // longer than a name may be
    EXPECT_EQ(Run(kMenuCommandRenameTemplate, {folder}), 0u);
    // Prompt, error, prompt. The assertion also protects the index used on the next line.
    ASSERT_EQ(dialogs_->Shown().size(), 3u);
    EXPECT_EQ(dialogs_->Shown()[1].title, kExistsTitle);
    EXPECT_TRUE(Exists(folder));
}

// The paths leave the templates folder in three ways: directly, through a link that lies inside
// it, and through "..". A comparison of path prefixes alone would accept the last two.
TEST_F(TemplateCommandsTest, CommandsLeaveItemsOutsideTheTemplatesFolderAlone) {
    const std::string outside = templates_.outside().WriteFile("outside/Keep.zandr", "keep");
    const std::string link = templates_ / "LinkOut";
    ASSERT_EQ(::symlink(templates_.outside().path().c_str(), link.c_str()), 0);
    const std::string throughLink = link + "/outside/Keep.zandr";
    // A name, a confirmation and a target folder are all supplied, so a missing answer cannot be
    // the reason that the file stays.
    dialogs_->Type(u"Gone");
    dialogs_->SetConfirmation(true);
    ChooseFolder(templates_.path());
    for (const std::string& path : {outside, throughLink, templates_ / "../outside/Keep.zandr"}) {
        EXPECT_EQ(Run(kMenuCommandRenameTemplate, {path}), 0u) << path;
        EXPECT_EQ(Run(kMenuCommandDeleteTemplate, {path}), 0u) << path;
        // The notice count is left unchecked here, because a move whose dialog was accepted may
        // post a notice even when no item moved.
        Run(kMenuCommandMoveTemplate, {path});
        EXPECT_TRUE(Exists(outside)) << path;
    }
    // This is where a move that wrongly went ahead would have put the file.
    EXPECT_FALSE(Exists(templates_ / "Keep.zandr"));
}

// Three spellings of the templates folder are tried. "LinkOut/.." is that folder when read as
// text, but on disk it resolves to the parent of the link's target, so the item must be refused
// under either reading.
TEST_F(TemplateCommandsTest, TemplatesFolderWithATrailingSeparatorIsNotDeletedAsItsOwnItem) {
    const std::string link = templates_ / "LinkOut";
    ASSERT_EQ(::symlink(templates_.outside().path().c_str(), link.c_str()), 0);
    dialogs_->SetConfirmation(true);
    EXPECT_EQ(Run(kMenuCommandDeleteTemplate,
                  {templates_.path(), templates_.path() + "/", templates_ / "LinkOut/.."}),
              0u);
    EXPECT_TRUE(Exists(link));
}

// A move posts one notice for the whole selection, here two items, whereas delete posts one per
// item.
TEST_F(TemplateCommandsTest, MoveProposesTheFirstItemsFolderAndMovesEachItem) {
    const std::string a = templates_.WritePackage("A.zandr", "");
    const std::string folder = templates_.MakeDir("Folder");
    templates_.WritePackage("Folder/Inner.zandr", "");
    const std::string target = templates_.MakeDir("Target");
    ChooseFolder(target);
    bool handled = false;
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {a, folder}, &handled), 1u);
    EXPECT_TRUE(handled);
    // The suggested folder ends with a separator.
    EXPECT_EQ(proposed_, UTF8to16(templates_.path() + "/"));
    EXPECT_TRUE(Exists(target + "/A.zandr"));
    EXPECT_TRUE(Exists(target + "/Folder/Inner.zandr"));
    EXPECT_FALSE(Exists(a));
    EXPECT_FALSE(Exists(folder));
}

// Both cases are skipped quietly: no error box appears, yet the notice is still posted because the
// dialog was accepted. The first target is the folder that already holds the items, the second
// lies inside the item being moved.
TEST_F(TemplateCommandsTest, MoveLeavesItemsThatWouldGoWhereTheyAreOrIntoThemselves) {
    const std::string a = templates_.WritePackage("A.zandr", "");
    const std::string folder = templates_.MakeDir("Folder");
    const std::string sub = templates_.MakeDir("Folder/Sub");
    ChooseFolder(templates_.path());
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {a, folder}), 1u);
    EXPECT_TRUE(Exists(a));
    ChooseFolder(sub);
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {folder}), 1u);
    EXPECT_TRUE(Exists(sub));
    EXPECT_TRUE(dialogs_->Shown().empty());
}

// "Settings" begins with "Set", so a plain prefix comparison would take the target for a folder
// inside the item and skip the move. The comparison has to end at a path separator.
TEST_F(TemplateCommandsTest, MoveIntoAFolderWhoseNameExtendsTheItemsNameMovesIt) {
    const std::string item = templates_.MakeDir("Set");
    const std::string longer = templates_.MakeDir("Settings");
    ChooseFolder(longer);
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {item}), 1u);
    EXPECT_TRUE(Exists(longer + "/Set"));
    EXPECT_FALSE(Exists(item));
}

// Both items collide with something in the target. Neither is replaced or merged, each gets its
// own error box, and the move still ends in a single notice.
TEST_F(TemplateCommandsTest, MoveNeverReplacesAnExistingItemAndSaysSo) {
    const std::string a = templates_.WritePackage("A.zandr", "new");
    const std::string target = templates_.MakeDir("Target");
    const std::string existing = templates_.WritePackage("Target/A.zandr", "old");
    const std::string folder = templates_.MakeDir("F");
    // The inner folder makes the existing F non-empty, so a replacement would show up as a lost
    // "keep".
    templates_.MakeDir("Target/F/keep");
    ChooseFolder(target);
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {a, folder}), 1u);
    EXPECT_TRUE(Exists(a));
    EXPECT_TRUE(Exists(folder));
    EXPECT_TRUE(Exists(target + "/F/keep"));
    ASSERT_EQ(dialogs_->Shown().size(), 2u);
    EXPECT_EQ(dialogs_->Shown()[0].title, kExistsTitle);
    EXPECT_EQ(dialogs_->Shown()[1].title, kExistsTitle);
}

// Needs a file system that tells letter case apart, since otherwise Foo and foo would be one
// folder. Rename ignores case when it looks for taken names, but a move must not treat these two
// as the same item.
TEST_F(TemplateCommandsTest, MoveDoesNotDeleteAFolderDifferingOnlyInCase) {
    const std::string upper = templates_.MakeDir("Foo");
    const std::string lower = templates_.MakeDir("foo");
    templates_.WriteFile("foo/keep.txt", "keep");
    const std::string target = templates_.MakeDir("Target");
    ChooseFolder(target);
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {upper}), 1u);
    EXPECT_TRUE(Exists(target + "/Foo"));
    EXPECT_TRUE(Exists(lower + "/keep.txt"));
}

// The targets are a folder outside, a link inside that leads outside, the parent folder and a
// relative path. An accepted dialog still posts its notice although nothing moved; a cancelled one
// posts none.
TEST_F(TemplateCommandsTest, MoveOutOfTheTemplatesFolderOrCancelledMovesNothing) {
    const std::string a = templates_.WritePackage("A.zandr", "");
    const std::string elsewhere = templates_.outside().MakeDir("elsewhere");
    const std::string link = templates_ / "LinkOut";
    ASSERT_EQ(::symlink(elsewhere.c_str(), link.c_str()), 0);
    for (const std::string& folder :
         {elsewhere, link, templates_ / "..", std::string("relative")}) {
        ChooseFolder(folder);
        EXPECT_EQ(Run(kMenuCommandMoveTemplate, {a}), 1u);
        EXPECT_TRUE(Exists(a)) << folder;
    }
    ChooseFolder("");
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {a}), 0u) << "cancelled: no notice";
    Vyr::RegisterMoveDialogFunction(nullptr);
    bool handled = false;
    // With no dialog registered the command still claims the menu item but does nothing.
    EXPECT_EQ(Run(kMenuCommandMoveTemplate, {a}, &handled), 0u);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(Exists(a));
}

// Regression: a registered but empty callback threw boost::bad_function_call
// into the host's UI thread, and Move was shown enabled.
TEST_F(TemplateCommandsTest, RegressionEmptyCallbacksCountAsNotRegistered) {
    // The template uses a font that the test server reports as missing, so sync would be enabled
    // if its empty callback counted as registered.
    const std::string a = templates_.WritePackage(
        "A.zandr", vyrtest::TemplateFolder::Description({{"en_US", "A"}}, {"MissingSans"}));
    GlyxWrapper::SetFontServer(std::make_shared<NamedFontServer>());
    // The shared pointer is not null but the function inside it is empty. Testing the pointer
    // alone would let the call go ahead and throw.
    Vyr::RegisterMoveDialogFunction(boost::make_shared<Vyr::MoveDialogFunction>());
    Vyr::RegisterGlyphoraDialogFunction(boost::make_shared<Vyr::GlyphoraDialogFunction>());
    const struct {
        unsigned id;
        bool statusHandled;
        bool commandHandled;
    } cases[] = {
        {kMenuCommandMoveTemplate, true, true},
        {kMenuCommandSyncMissingFonts, false, false},
    };
    for (const auto& c : cases) {
        bool enabled = false;
        EXPECT_EQ(provider_.OnMenuItemIDStatus(c.id, Paths({a}), {}, enabled), c.statusHandled)
            << c.id;
        EXPECT_FALSE(enabled) << c.id;
        // Both values start out wrong on purpose, so if Run throws, the checks after it fail as
        // well instead of passing on leftovers.
        bool handled = !c.commandHandled;
        size_t notices = 1;
        EXPECT_NO_THROW(notices = Run(c.id, {a}, &handled)) << c.id;
        EXPECT_EQ(handled, c.commandHandled) << c.id;
        EXPECT_EQ(notices, 0u) << c.id;
    }
    boost::intrusive_ptr<oxuui::utility::OS_Menu> menu(new oxuui::utility::OS_Menu);
    provider_.PostProcessContextMenu(menu, Paths({a}), {});
    ASSERT_EQ(menu->GetItemCount(), 4u);
    // Index 1 is Move, following the order Rename, Move, Delete, Sync.
    EXPECT_FALSE(menu->GetItemAt(1)->IsEnabled()) << "Move";
    EXPECT_TRUE(Exists(a));
}

// The folder counts as one item whatever it contains, so two packages and one folder give three
// notices even though the folder holds a nested package.
TEST_F(TemplateCommandsTest, DeletePostsOneNoticePerItemAfterConfirmation) {
    const std::string a = templates_.WritePackage("A.zandr", "");
    const std::string b = templates_.WritePackage("B.zandr", "");
    const std::string folder = templates_.MakeDir("Folder");
    templates_.WritePackage("Folder/Deep/C.zandr", "");
    // The scripted dialogs refuse until SetConfirmation(true) is called, so this first run must
    // leave the files in place.
    EXPECT_EQ(Run(kMenuCommandDeleteTemplate, {a, b, folder}), 0u) << "not confirmed";
    EXPECT_TRUE(Exists(a));
    dialogs_->SetConfirmation(true);
    bool handled = false;
    EXPECT_EQ(Run(kMenuCommandDeleteTemplate, {a, b, folder}, &handled), 3u);
    EXPECT_TRUE(handled);
    for (const auto& path : {a, b, folder}) EXPECT_FALSE(Exists(path)) << path;
}

// Recursive deletion has to remove the link itself. Descending through it would destroy data.txt,
// which lies outside the deleted folder.
TEST_F(TemplateCommandsTest, DeletingAFolderRemovesLinksInsideWithoutFollowingThem) {
    const std::string kept = templates_.outside().WriteFile("precious/data.txt", "keep");
    const std::string folder = templates_.MakeDir("Folder");
    const std::string link = folder + "/link";
    ASSERT_EQ(::symlink((templates_.outside() / "precious").c_str(), link.c_str()), 0);
    dialogs_->SetConfirmation(true);
    EXPECT_EQ(Run(kMenuCommandDeleteTemplate, {folder}), 1u);
    EXPECT_FALSE(Exists(folder));
    EXPECT_TRUE(Exists(kept));
}

}  // namespace
