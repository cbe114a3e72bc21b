#pragma once
// Context-menu command ids that providers handle through
// MenuProviderInterface. The host owns the meaning of 31001 to 31003; the
// library only answers their state (and removes 31002 from the favourites'
// menu).

namespace Vyr {

inline constexpr unsigned kMenuCommandHost31001 = 31001;
inline constexpr unsigned kMenuCommandHost31002 = 31002;
inline constexpr unsigned kMenuCommandHost31003 = 31003;
inline constexpr unsigned kMenuCommandAddToFavorites = 31012;
inline constexpr unsigned kMenuCommandRemoveFromFavorites = 31013;
inline constexpr unsigned kMenuCommandRenameTemplate = 31017;
inline constexpr unsigned kMenuCommandDeleteTemplate = 31018;
inline constexpr unsigned kMenuCommandMoveTemplate = 31019;
// Template commands of the host that the template provider does not handle.
inline constexpr unsigned kMenuCommandTemplate31020 = 31020;
inline constexpr unsigned kMenuCommandTemplate31021 = 31021;
inline constexpr unsigned kMenuCommandSyncMissingFonts = 31022;

}  // namespace Vyr
