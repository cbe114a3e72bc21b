#pragma once
// The fixed names of an XDCAM HD disc's two layouts (classic and PROAV) and
// of the elements and attributes of their index files (MEDIAPRO.XML and
// PROAV/INDEX.XML).
//
// Folder and file names are looked up on disk whatever their letter case, as
// the host's default file system does; where the disc check compares listed
// entries with them it compares exactly. Element and attribute names compare
// exactly.

#include "platform/oxucore/strings.h"

namespace Vyr::XDCAMUtils {

inline const UTF16String kClipFolder = u"Clip";
inline const UTF16String kClprFolder = u"CLPR";
inline const UTF16String kEditFolder = u"Edit";
inline const UTF16String kEdtrFolder = u"EDTR";
inline const UTF16String kProavFolder = u"PROAV";
inline const UTF16String kSubFolder = u"Sub";
inline const UTF16String kGeneralFolder = u"General";
inline const UTF16String kProavUserDataFolder = u"USERDATA";
inline const UTF16String kSonyFolder = u"Sony";
inline const UTF16String kPlanningFolder = u"Planning";
inline const UTF16String kTakeFolder = u"Take";
inline const UTF16String kUserDataFolder = u"UserData";
inline const UTF16String kAliasFile = u"ALIAS.XML";
inline const UTF16String kSysproFile = u"SYSPRO.XML";
inline const UTF16String kIndexFile = u"INDEX.XML";
inline const UTF16String kIndexBackupFile = u"INDEX.BUP";
inline const UTF16String kMediaproFile = u"MEDIAPRO.XML";
inline const UTF16String kDiscmetaFile = u"DISCMETA.XML";
inline const UTF16String kDiscinfoFile = u"DISCINFO.XML";
inline const UTF16String kDiscinfoBackupFile = u"DISCINFO.BUP";
inline const UTF16String kCueupFile = u"CUEUP.XML";

// The extension of the clip metadata files listed in the clip folder.
inline const UTF16String kXMLExtension = u".XML";

// MEDIAPRO.XML
inline const UTF16String kContentsElement = u"Contents";
inline const UTF16String kMaterialElement = u"Material";
inline const UTF16String kRelevantInfoElement = u"RelevantInfo";
inline const UTF16String kProxyElement = u"Proxy";
inline const UTF16String kUriAttribute = u"uri";
inline const UTF16String kTitleAttribute = u"title";
inline const UTF16String kTypeAttribute = u"type";
inline const UTF16String kXMLType = u"XML";

// PROAV/INDEX.XML
inline const UTF16String kClipTableElement = u"clipTable";
inline const UTF16String kClipElement = u"clip";
inline const UTF16String kSubStreamElement = u"subStream";
inline const UTF16String kRtmetaElement = u"rtmeta";
inline const UTF16String kMetaElement = u"meta";
inline const UTF16String kAudioElement = u"audio";
inline const UTF16String kClipIdAttribute = u"clipId";
inline const UTF16String kFileAttribute = u"file";

}  // namespace Vyr::XDCAMUtils
