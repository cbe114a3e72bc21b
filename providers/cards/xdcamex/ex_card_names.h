#pragma once
// The fixed names of an XDCAM EX card's layout and of its XML.
//
// Folder and file names of the layout are looked up whatever their letter
// case (MatchesCardName), as on the host's default file system, so a card
// copied to a disk that keeps case still reads as a card; only the claim
// compares the listed names exactly. Element and attribute names of the card
// XML compare exactly.

#include <string_view>

#include "platform/oxucore/strings.h"
#include "providers/cards/card_names.h"

namespace Vyr::XDCAMEXUtils {

inline const UTF16String kCardFolder = u"BPAV";
inline const UTF16String kClipFolder = u"CLPR";
inline const UTF16String kTakeFolder = u"TAKR";
inline const UTF16String kCardIndexFile = u"MEDIAPRO.XML";
inline const UTF16String kCardIndexBackupFile = u"MEDIAPRO.BAK";
inline const UTF16String kCueUpFile = u"CUEUP.XML";
// What a clip file's name holds before its extension, and the clip's files
// named after it.
inline const UTF16String kClipMetadataMark = u"M01";
inline const UTF16String kClipMetadataSuffix = u"M01.XML";
inline const UTF16String kClipSidecarSuffix = u"M01.XMP";
inline const UTF16String kMediaExtension = u".MP4";
inline const UTF16String kXMLExtension = u".XML";

inline const UTF16String kContentsElement = u"Contents";
inline const UTF16String kMaterialElement = u"Material";
inline const UTF16String kComponentElement = u"Component";
inline const UTF16String kRelevantInfoElement = u"RelevantInfo";
inline const UTF16String kUmidAttribute = u"umid";
inline const UTF16String kUriAttribute = u"uri";
inline const UTF16String kTypeAttribute = u"type";
inline const UTF16String kDurationAttribute = u"dur";
inline const UTF16String kBiMType = u"BiM";
inline const UTF16String kPPNType = u"PPN";
inline const UTF16String kXMLType = u"XML";

inline const UTF16String kSmilElement = u"smil";
inline const UTF16String kBodyElement = u"body";
inline const UTF16String kParElement = u"par";
inline const UTF16String kRefElement = u"ref";
inline const UTF16String kSrcAttribute = u"src";
inline const UTF16String kClipEndAttribute = u"clipEnd";

// Whether `text` ends in `suffix`, folding only the ASCII letters A to Z.
bool EndsWithIgnoringASCIICase(std::u16string_view text, std::u16string_view suffix);
bool EndsWithIgnoringASCIICase(std::string_view text, std::string_view suffix);

}  // namespace Vyr::XDCAMEXUtils
