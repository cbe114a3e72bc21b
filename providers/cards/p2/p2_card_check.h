#pragma once
// Whether a folder is a P2 card root, and whether the card holds entries that
// do not belong to a card (which makes a provider claim it with reservations).
//
// Runs on the caller's thread and blocks on the disk; keeps no state between
// calls. The card's root is read through the caller's DirectoryContents (with
// the abort function); CONTENTS and CONTENTS/CLIP are listed here. The
// missing-media check, on unless the debug setting
// "P2.EnableMissingMediaCheck" (read at every call) is "false", follows the
// chains of spanned clips in the clip XML from every Top clip on the card and
// from every clip whose Top lies on another card (a recording begun there),
// and passes when they reach every clip XML there; a link to a clip on
// another card ends its chain. The walks enter each clip at most once, and
// clip names from the XML never lead outside the clip folder.
// Exceptions of the host's path, directory and debug-settings utilities pass
// to the caller.

#include <map>

#include <boost/function.hpp>

#include "platform/oxucore/strings.h"

namespace Vyr {
class DirectoryContents;
}

namespace Vyr::P2Utils {

// The links of one clip XML that the missing-media check follows.
struct P2ClipRelations {
    UTF16String globalClipID;
    UTF16String topClipName;
    UTF16String topGlobalClipID;
    UTF16String nextClipName;
    UTF16String nextGlobalClipID;
};

// True when `cardPath` is a P2 card; `foreign` tells whether foreign entries
// were seen (meaningful when the answer is true). Callers score true with
// foreign as 40, true without as 100, false as 0.
bool CheckP2Card(const UTF16String& cardPath, bool& foreign, DirectoryContents& contents,
                 const boost::function<bool()>& abort);

// The relations of a clip XML; all empty when the file is missing or does
// not parse.
P2ClipRelations ReadClipRelations(const UTF16String& clipXMLPath);

// Completes empty Top and Next clip names from a map of GlobalClipID to clip
// XML path (the name is that file's name without extension).
void FillChainClipNames(P2ClipRelations& relations,
                        std::map<UTF16String, UTF16String>& clipPathsByID);

}  // namespace Vyr::P2Utils
