#pragma once
// The context-menu commands of the local templates (Rename, Move..., Delete,
// Sync Missing Fonts...) and the two callbacks the host registers for them.
//
// The UI thread only: the commands show modal dialogs (platform/oxuui/
// dialogs.h) and block until the user closes them. The callback holders are
// not locked, so a registration must not overlap a command or a status
// query.
//
// Files are changed only by renaming, moving and deleting the selected
// items, and only items that exist exactly as selected and lie in the
// templates folder (templates_folder.h), whose parents on disk are followed
// so that a link cannot lead a command out of it; a move goes only into a
// folder that lies there too. Nothing is ever replaced: a rename or move
// onto an existing name fails. Refused items are left alone and traced
// (category "TemplateCommands").

#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "framework/export.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuui/os_menu.h"

namespace Vyr {

// Lets the user choose a folder: gets the proposed folder, leaves the chosen
// one in its argument and answers true to move, false to cancel.
using MoveDialogFunction = boost::function<bool(UTF16String& folder)>;
// Presents the named fonts in the host's font-service dialog.
using GlyphoraDialogFunction = boost::function<void(const std::vector<UTF16String>& fonts)>;

// Replace the registered callback (null: none; a holder of an empty function
// counts as none, so its command is disabled and does nothing). The holders
// share ownership with the host and live until the library is unloaded.
VYR_EXPORT void RegisterMoveDialogFunction(boost::shared_ptr<MoveDialogFunction> function);
VYR_EXPORT void RegisterGlyphoraDialogFunction(boost::shared_ptr<GlyphoraDialogFunction> function);

// With a selection: the menu holds exactly the four commands, each enabled
// as TemplateCommandStatus says. Without one it is left unchanged.
void FillTemplateMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                      const std::vector<UTF16String>& paths);
// Whether `id` is a template command; sets `enabled` only then (Sync Missing
// Fonts only sets it to true, when a used font is missing).
bool TemplateCommandStatus(unsigned id, const std::vector<UTF16String>& paths, bool& enabled);
// Runs the command on the selected paths. True for Rename, Move and Delete,
// whatever their outcome; false for Sync Missing Fonts and other ids.
bool RunTemplateCommand(unsigned id, const std::vector<UTF16String>& paths);

}  // namespace Vyr
