#pragma once
// The clip XML of a P2 card (CONTENTS/CLIP/<clip>.XML): its full read into a
// clip record, the listing of a card's clip XML files and the rule that finds
// a clip's essence file.
//
// Card XML is untrusted: it is parsed within the bounds of ParseXMLFile (size,
// no DTD, no external entities), and a file that does not parse reads as
// absent. Stateless; any thread; every call blocks on the disk. Xerces-C must
// have been initialised by the host. Exceptions of the host's path and
// directory utilities pass to the caller.

#include <xercesc/dom/DOMElement.hpp>

#include <cstdint>
#include <vector>

#include "framework/xml_dom_utils.h"
#include "platform/oxucore/strings.h"

namespace Vyr::P2Utils {

struct P2ClipInfo {
    UTF16String globalClipID;
    UTF16String clipName;
    UTF16String globalShotID;
    UTF16String editUnit;  // the length of a frame, as "1001/30000"
    UTF16String topGlobalClipID;
    UTF16String nextGlobalClipID;
    UTF16String nextClipName;
    UTF16String previousGlobalClipID;
    UTF16String previousClipName;
    std::uint32_t offsetInShot = 0;
    std::uint32_t duration = 0;  // in edit units (frames)
    bool dropFrameFlag = false;
};

// The ClipContent element of a parsed clip XML (the document element's
// direct child of that name); null when the file is missing, does not parse
// or has none. It stays valid while `clip` lives.
xercesc::DOMElement* FindClipContent(const ParsedXMLFile& clip);

// True when the file parsed and has a ClipContent element; `info` then holds
// what the file gives (fields it lacks keep their values).
bool ReadClipXML(const UTF16String& path, P2ClipInfo& info);

// Reads the ClipName and GlobalClipID of the Connection's child `link` (Top,
// Previous or Next); leaves both as they were when there is no such child.
void ReadClipLink(xercesc::DOMElement* connection, const UTF16String& link, UTF16String& clipName,
                  UTF16String& globalClipID);

// Appends the visible ".XML" files (the host's extension test) of
// <cardFolder>/CONTENTS/CLIP, full paths as on disk, in listing order;
// nothing when the card has no clip folder.
void ListClipXMLFiles(const UTF16String& cardFolder, std::vector<UTF16String>& out);

// The card's contents folder of a clip XML path, with a trailing separator:
// the directory part up to the last "CLIP" in it (letter case ignored), or the
// whole directory part when there is none.
UTF16String GetClipContentsFolder(const UTF16String& clipXMLPath);

// The clip's essence file as it is on disk: VIDEO/<clip>.MXF, else
// AUDIO/<clip>00.MXF, else AVCLIP/<clip>.MXF of the card's contents folder,
// the first that is a regular file on the card (MediaFileOnCard: one that
// leads out of the folder holding the contents folder counts as missing);
// empty when none is.
UTF16String GetClipEssencePath(const UTF16String& clipXMLPath);

}  // namespace Vyr::P2Utils
