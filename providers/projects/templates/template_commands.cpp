/*
 * Carries out the context-menu commands on selected templates and folders, and tells the menu
 * which of them are enabled. FillTemplateMenu builds the menu from one table and asks
 * TemplateCommandStatus about each entry; RunTemplateCommand later dispatches on the same ids.
 * Rename, Move and Delete first reduce a selected path with ItemPath, then have IsTemplateItem
 * check that result, and only then change the disk and request a refresh. Move and Sync Missing
 * Fonts also depend on callbacks held in two file-level holders, which stay null until the host
 * registers them.
 */
#include "providers/projects/templates/template_commands.h"

#include <set>
#include <string_view>

#include "framework/menu_command_ids.h"
#include "framework/provider_host.h"
#include "framework/template_packages.h"
#include "platform/glyxwrapper/font_server.h"
#include "platform/kel/directory.h"
#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_support.h"
#include "platform/oxucore/localizer.h"
#include "platform/oxucore/trace.h"
#include "platform/oxuui/dialogs.h"
#include "providers/projects/templates/templates_folder.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
namespace dialogs = oxuui::dialogs;
namespace paths = Kel::PathUtils;

// Both holders start null, so until a registration Move is disabled and does nothing, and Sync
// Missing Fonts shows no dialog.
boost::shared_ptr<MoveDialogFunction> sMoveDialogFunction;
boost::shared_ptr<GlyphoraDialogFunction> sGlyphoraDialogFunction;

// A holder whose function is empty counts as holding none: calling it would
// throw into the host's UI thread.
template <class Function>
bool IsRegistered(const boost::shared_ptr<Function>& holder) {
    // The pointer is tested first, since the function inside can be examined only when there is a
    // holder.
    return holder && !holder->empty();
}

constexpr std::string_view kRenameTitle =
    "$$$/Provider/RenameZandr=Rename Motion Graphics Template";
constexpr std::string_view kRenamePrompt = "$$$/Provider/NewName=New Name";
constexpr std::string_view kInvalidNameTitle =
    "$$$/Provider/InvalidZandrName=Invalid Motion Graphics Template Name";
constexpr std::string_view kInvalidNameMessage =
    "$$$/Provider/ZandrInvalidNameMessage=That name is not legal for a Motion Graphics template.";
constexpr std::string_view kExistsTitle =
    "$$$/Provider/ZandrExistsTitle=Motion Graphics Template Exists";
constexpr std::string_view kExistsMessage =
    "$$$/Provider/ZandrExistsMessage=A Motion Graphics template with that name already exists.";
constexpr std::string_view kOK = "$$$/Provider/OK=OK";
constexpr std::string_view kDeleteTitle = "$$$/Provider/ConfirmDelete=Confirm Delete";
constexpr std::string_view kDeleteMessage =
    "$$$/Provider/AreYouSure=Are you sure you want to delete?";

struct MenuCommand {
    unsigned id;
    std::string_view label;
};
// The order here is the order of the menu items. A new row also needs a case in
// TemplateCommandStatus and in RunTemplateCommand, which otherwise treat its id as unknown.
constexpr MenuCommand kMenuCommands[] = {
    {kMenuCommandRenameTemplate, "$$$/Provider/Rename=Rename"},
    {kMenuCommandMoveTemplate, "$$$/Provider/Move=Move..."},
    {kMenuCommandDeleteTemplate, "$$$/Provider/Delete=Delete"},
    {kMenuCommandSyncMissingFonts, "$$$/Provider/SyncMissingFonts=Sync Missing Fonts..."},
};

UTF16String Localized(std::string_view key) {
    return oxucore::config::Localizer::Get().Localize(key);
}

oxuui::pentrace::DrawSupplier* Supplier() {
    return oxuui::ui::UI_NodeManager::Get(false)->GetDefaultDrawSupplier();
}

void ShowError(std::string_view title, std::string_view message) {
    dialogs::SimpleErrorMessageBox(Supplier(), Localized(title), Localized(message),
                                   oxuui::ui::UI_NodeManager::Get(false)->GetActiveWindow(),
                                   Localized(kOK));
}

void TraceRefusal(std::string_view what, const UTF16String& path) {
    oxucore::debug::Trace("TemplateCommands", 0, std::string(what) + ": " + UTF16to8(path));
}

// The selected path normalised lexically and without a trailing separator:
// the form a command checks and then changes, so that the checked item is
// the changed one.
UTF16String ItemPath(const UTF16String& selected) {
    return paths::RemoveTrailingSlash(paths::ToNormalizedPath(selected));
}

// Whether a command may change the item: it exists exactly so (a stale
// selection never reaches a name that differs only in case) and the folder
// it lies in is in the templates folder (so the templates folder itself is
// not one of its items).
bool IsTemplateItem(const UTF16String& item) {
    // Existence is tested first, so the parent walk is made only for items that are there. The
    // walk starts at the item's parent, not at the item: a link lying in the templates folder
    // therefore counts as an item itself, wherever it points.
    if (!paths::ExistsOnDisk(item, true) ||
        !LiesInTemplatesFolder(paths::GetFullDirectoryPart(item))) {
        TraceRefusal("not an item of the templates folder", item);
        return false;
    }
    return true;
}

// The set merges the fonts of all selected paths, so a font used by several templates appears
// once.
std::set<UTF16String> UsedFonts(const std::vector<UTF16String>& selected) {
    std::set<UTF16String> fonts;
    for (const UTF16String& path : selected) CollectZandrUsedFonts(path, fonts);
    return fonts;
}

// A rename that the file services refuse (the name taken meanwhile, a name
// the folder cannot have) answers false, as does anything they throw.
bool RenameOnDisk(const UTF16String& from, const UTF16String& to, const UTF16String& name) {
    try {
        // A folder is renamed in place and takes just the new name, while a file is moved to the
        // complete target path; that is why both forms are passed in.
        if (paths::IsDirectory(from)) return oxucore::filesupport::Dir(from, 0).Rename(name);
        return Kel::File::Move(from, to) == Kel::kFileSuccess;
    } catch (...) {
        oxucore::logging::LogException(std::current_exception(), "TemplateCommands rename");
        return false;
    }
}

// Works on the first selected path only. The loop asks again after a refused name and ends when
// the user cancels or a rename succeeds.
void Rename(const std::vector<UTF16String>& selected) {
    if (selected.empty()) return;
    const UTF16String from = ItemPath(selected.front());
    if (!IsTemplateItem(from)) return;
    for (;;) {
        // Set afresh on each round, so the box opens with the current name rather than the
        // rejected one. The extension is left out here and put back when the target is built.
        UTF16String name = paths::GetFilePart(from);
        if (!dialogs::SimpleInputBox(Supplier(), Localized(kRenameTitle), Localized(kRenamePrompt),
                                     name, true, nullptr, true, 0.0f, 0.0f,
                                     dialogs::UI_MessageBox::kButtonOK,
                                     dialogs::UI_MessageBox::kButtonCancel))
            return;
        // The check for illegal characters modifies its argument, so it gets a copy; a name that
        // would need changing is refused, not silently altered.
        UTF16String cleaned = name;
        // "." or ".." as a folder's new name would move it out of its folder.
        if (!paths::IsPlainName(name) || paths::RemoveIllegalFileNameCharacters(cleaned)) {
            ShowError(kInvalidNameTitle, kInvalidNameMessage);
            continue;
        }
        // For "/T/Intro.zandr" and the new name "Outro" this gives "/T/Outro.zandr", so the user
        // cannot change the extension.
        const UTF16String to =
            paths::GetFullDirectoryPart(from) + name + paths::GetExtensionPart(from);
        // The existence test ignores letter case, unlike the one in IsTemplateItem, so a name that
        // differs only in case from an existing one counts as taken.
        if (!paths::ExistsOnDisk(to, false) && RenameOnDisk(from, to, name)) {
            RequestForceUpdate();
            return;
        }
        ShowError(kExistsTitle, kExistsMessage);
    }
}

void MoveOne(const UTF16String& from, const UTF16String& to) {
    const bool folder = paths::IsDirectory(from);
    const int32_t result = folder ? Kel::Directory::Move(from, to) : Kel::File::Move(from, to);
    // A negative result is a failure. It is shown to the user only when the target name is taken;
    // other failures are just traced, so that a move of many items goes on.
    if (result >= 0) return;
    if (paths::ExistsOnDisk(to, false))
        ShowError(kExistsTitle, kExistsMessage);
    else
        TraceRefusal("cannot move", from);
}

void Move(const std::vector<UTF16String>& selected) {
    if (selected.empty() || !IsRegistered(sMoveDialogFunction)) return;
    // The first item's folder is the proposal; the dialog overwrites it with the choice.
    // Cancelling returns before anything is touched.
    UTF16String destination = paths::GetFullDirectoryPart(selected.front());
    if (!(*sMoveDialogFunction)(destination)) return;
    // Checked once for the whole selection, since every item goes to the same folder. A refused
    // destination is traced once and then no item moves.
    const bool destinationAllowed = LiesInTemplatesFolder(destination);
    if (!destinationAllowed) TraceRefusal("not a folder of the templates folder", destination);
    for (const UTF16String& path : selected) {
        const UTF16String from = ItemPath(path);
        // With "/T/A" selected, the destination "/T" gives "/T/A", the item itself, and "/T/A/B"
        // gives "/T/A/B/A", which lies inside it. Both are skipped by the next test.
        const UTF16String to = paths::AddTrailingSlash(destination) + paths::GetFullFilePart(from);
        // Where it lies already, or into itself.
        if (paths::IsAtOrBelowFolder(from, to)) continue;
        if (destinationAllowed && IsTemplateItem(from)) MoveOne(from, to);
    }
    RequestForceUpdate();
}

void Delete(const std::vector<UTF16String>& selected) {
    // One confirmation covers the whole selection.
    if (!dialogs::SimpleConfirmationBox(Supplier(), Localized(kDeleteTitle),
                                        Localized(kDeleteMessage), nullptr))
        return;
    for (const UTF16String& path : selected) {
        const UTF16String item = ItemPath(path);
        // Also catches an item that went with its folder: if "/T/A" and "/T/A/x.zandr" are both
        // selected in that order, the second no longer exists and is skipped.
        if (!IsTemplateItem(item)) continue;
        const bool deleted = paths::IsDirectory(item)
                                 ? oxucore::filesupport::Dir(item, 0).Delete()
                                 : oxucore::filesupport::File(item, 0).Delete();
        if (!deleted) TraceRefusal("cannot delete all of", item);
        // Requested even after a failed deletion, because part of a folder may already be gone.
        RequestForceUpdate();
    }
}

void SyncMissingFonts(const std::vector<UTF16String>& selected) {
    if (!IsRegistered(sGlyphoraDialogFunction)) return;
    // These are all the fonts the selection uses, not just the missing ones; an empty set opens no
    // dialog.
    const std::set<UTF16String> fonts = UsedFonts(selected);
    if (!fonts.empty())
        (*sGlyphoraDialogFunction)(std::vector<UTF16String>(fonts.begin(), fonts.end()));
}

bool AnyFontMissing(const std::set<UTF16String>& fonts) {
    // Leaves early so that the font server is not fetched when there is nothing to ask.
    if (fonts.empty()) return false;
    const auto server = GlyxWrapper::FontServer::GetInstance();
    for (const UTF16String& font : fonts)
        if (server->CheckIfFontMissing(font)) return true;
    return false;
}

}  // namespace

void RegisterMoveDialogFunction(boost::shared_ptr<MoveDialogFunction> function) {
    sMoveDialogFunction = std::move(function);
}

void RegisterGlyphoraDialogFunction(boost::shared_ptr<GlyphoraDialogFunction> function) {
    sGlyphoraDialogFunction = std::move(function);
}

void FillTemplateMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                      const std::vector<UTF16String>& selected) {
    if (selected.empty()) return;
    // Removing from the end keeps the remaining indices valid: three items go as 2, 1, 0. Testing
    // count before subtracting keeps the unsigned value from wrapping on an empty menu.
    for (size_t count = menu->GetItemCount(); count > 0; --count) menu->RemoveItemAt(count - 1);
    for (const MenuCommand& command : kMenuCommands) {
        menu->AppendItem(Localized(command.label), command.id);
        // Must start as false, because the status of Sync Missing Fonts only ever raises the flag.
        bool enabled = false;
        if (TemplateCommandStatus(command.id, selected, enabled))
            menu->EnableItemWithCommandID(command.id, enabled);
    }
}

bool TemplateCommandStatus(unsigned id, const std::vector<UTF16String>& selected, bool& enabled) {
    switch (id) {
        case kMenuCommandRenameTemplate:
            // Rename handles a single item, so a multiple selection disables it.
            enabled = selected.size() == 1;
            return true;
        case kMenuCommandMoveTemplate:
            enabled = IsRegistered(sMoveDialogFunction);
            return true;
        case kMenuCommandDeleteTemplate:
            enabled = true;
            return true;
        case kMenuCommandSyncMissingFonts:
            // Without a callback the id is reported as not handled and the flag is left alone. The
            // test also comes before the fonts are collected, which reads the selected packages.
            if (!IsRegistered(sGlyphoraDialogFunction)) return false;
            if (AnyFontMissing(UsedFonts(selected))) enabled = true;
            return true;
        default:
            return false;
    }
}

bool RunTemplateCommand(unsigned id, const std::vector<UTF16String>& selected) {
    switch (id) {
        case kMenuCommandRenameTemplate:
            Rename(selected);
            return true;
        case kMenuCommandMoveTemplate:
            Move(selected);
            return true;
        case kMenuCommandDeleteTemplate:
            Delete(selected);
            return true;
        case kMenuCommandSyncMissingFonts:
            SyncMissingFonts(selected);
            return false;
        default:
            return false;
    }
}

}  // namespace Vyr
