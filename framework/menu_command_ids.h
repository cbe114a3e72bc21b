#pragma once
// Context-menu command ids that providers handle through
// MenuProviderInterface. The host owns the meaning of 31001 to 31003; the
// library only answers their state (and removes 31002 from the favourites'
// menu).

namespace Vyr {

// The host's own commands, named for what the places do with them: the
// favourites and cloud-sync places show the first disabled; the favourites
// drop the second from their menu and show the third enabled (cloud sync
// shows it disabled).
inline constexpr unsigned kMenuCommandHostDisabledInPlaces = 31001;
inline constexpr unsigned kMenuCommandHostDroppedFromFavorites = 31002;
inline constexpr unsigned kMenuCommandHostEnabledInFavorites = 31003;
inline constexpr unsigned kMenuCommandAddToFavorites = 31012;
inline constexpr unsigned kMenuCommandRemoveFromFavorites = 31013;
inline constexpr unsigned kMenuCommandRenameTemplate = 31017;
inline constexpr unsigned kMenuCommandDeleteTemplate = 31018;
inline constexpr unsigned kMenuCommandMoveTemplate = 31019;
// Two template commands of the host's, handled together by the host; the
// template provider answers neither.
inline constexpr unsigned kMenuCommandHostTemplateFirst = 31020;
inline constexpr unsigned kMenuCommandHostTemplateSecond = 31021;
inline constexpr unsigned kMenuCommandSyncMissingFonts = 31022;

}  // namespace Vyr
