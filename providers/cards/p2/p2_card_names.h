#pragma once
// The fixed names of a P2 card's layout and of its clip XML.
//
// Folder and file names of the layout are matched whatever their letter case
// (MatchesCardName), as on the host's default file system, so a card copied
// to a disk that keeps case and renamed there still reads as a card. Element
// and attribute names of the clip XML compare exactly.

#include "platform/oxucore/strings.h"
#include "providers/cards/card_names.h"

namespace Vyr::P2Utils {

inline const UTF16String kContentsFolder = u"CONTENTS";
inline const UTF16String kDesktopFolder = u"Desktop";
inline const UTF16String kCurrentFolder = u".";
inline const UTF16String kLastClipFile = u"LASTCLIP.TXT";
inline const UTF16String kAudioFolder = u"AUDIO";
inline const UTF16String kClipFolder = u"CLIP";
inline const UTF16String kAVClipFolder = u"AVCLIP";
inline const UTF16String kIconFolder = u"ICON";
inline const UTF16String kProxyFolder = u"PROXY";
inline const UTF16String kVideoFolder = u"VIDEO";
inline const UTF16String kVoiceFolder = u"VOICE";
inline const UTF16String kDSStoreFile = u".DS_Store";
inline const UTF16String kXMLExtension = u".XML";
inline const UTF16String kMXFExtension = u".MXF";
inline const UTF16String kBMPExtension = u".BMP";
// The card file index's bucket of files that belong to no clip.
inline const UTF16String kNonP2FileTitle = u"*Non-P2 File*";

inline const UTF16String kClipContentElement = u"ClipContent";
inline const UTF16String kClipNameElement = u"ClipName";
inline const UTF16String kDurationElement = u"Duration";
inline const UTF16String kEditUnitElement = u"EditUnit";
inline const UTF16String kGlobalClipIDElement = u"GlobalClipID";
inline const UTF16String kRelationElement = u"Relation";
inline const UTF16String kOffsetInShotElement = u"OffsetInShot";
inline const UTF16String kGlobalShotIDElement = u"GlobalShotID";
inline const UTF16String kConnectionElement = u"Connection";
inline const UTF16String kTopElement = u"Top";
inline const UTF16String kNextElement = u"Next";
inline const UTF16String kPreviousElement = u"Previous";
inline const UTF16String kEssenceListElement = u"EssenceList";
inline const UTF16String kVideoElement = u"Video";
inline const UTF16String kFrameRateElement = u"FrameRate";
inline const UTF16String kDropFrameFlagAttribute = u"DropFrameFlag";

// Whether a clip name (from clip XML or an item key) stays one leaf name when
// it is joined to a folder: no separator and no NUL.
bool IsLeafClipName(const UTF16String& clipName);

}  // namespace Vyr::P2Utils
