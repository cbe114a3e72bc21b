#pragma once
// The shots of P2 cards: clip XML files merged into one record per recording
// (GlobalShotID), the primary clip of each, whether a shot is complete, and
// the completion of incomplete shots from the cards mounted beside a card.
//
// A listing makes its own shot map and scan context and drops them when it
// returns: nothing is shared between listings. Runs on the listing's thread,
// blocks on the disk and never polls an abort state; the sibling walk is
// bounded by the folders beside the card and ends as soon as no shot is
// incomplete. Clips that cannot be read, have no essence, are hidden or lack a
// modification time are skipped silently. Exceptions of the host's file
// utilities pass to the caller.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/oxucore/strings.h"
#include "providers/cards/p2/p2_clip_xml.h"

namespace Vyr::P2Utils {

struct P2ShotInfo {
    P2ShotInfo() = default;
    // A shot of one clip XML, its primary, and nothing added yet.
    explicit P2ShotInfo(const UTF16String& clipXMLPath);

    std::vector<UTF16String> otherClips;  // clip XML paths in the order added
    UTF16String primaryClip;
    UTF16String representativeClip;  // the clip XML the listing shows
    std::uint64_t primaryModificationTime = 0;
    bool primaryIsTop = false;
    std::int64_t duration = 0;   // in edit units
    std::string editUnit;        // the first non-empty one of its clips
    bool dropFrameFlag = false;  // the clip added last
    // Each clip's card CONTENTS folder, with a trailing separator.
    std::set<UTF16String> contentsRoots;
    std::set<std::string> presentClipIDs;
    // Top, Previous and Next of every clip added, the empty id included.
    std::set<std::string> referencedClipIDs;
};

// Shot key (UTF-8, ShotKeyOf) to its shot.
using P2ShotMap = std::map<std::string, P2ShotInfo>;

struct P2ClipScan {
    const std::set<std::string>* wantedShotIDs;  // shot keys; empty: every shot
    P2ShotMap* shots;
};

// The CONTENTS folder (with trailing separator) of a clip XML path, as a
// shot's contents root; empty when the path holds no "CLIP".
UTF16String GetShotContentsRoot(const UTF16String& clipXMLPath);

// The key of a clip's shot: its GlobalShotID; a clip recorded outside any
// shot is a shot of its own, under its GlobalClipID (its clip XML path when
// it has none either).
std::string ShotKeyOf(const P2ClipInfo& info, const UTF16String& clipXMLPath);

// Merges one clip XML into the scan's shots, or skips it (also a clip whose
// GlobalClipID its shot already holds: a copy of a card beside it).
void ScanClipFile(P2ClipScan& scan, const UTF16String& clipXMLPath);
void MergeClipIntoShots(P2ClipScan& scan, const UTF16String& clipXMLPath, const P2ClipInfo& info);
void AddClipToShot(P2ShotInfo& shot, const P2ClipInfo& info, std::uint64_t modificationTime,
                   const UTF16String& clipXMLPath);

// Complete: every clip its clips refer to (by a non-empty id) is present.
bool IsShotComplete(const P2ShotInfo& shot);
// Adds the id of every incomplete shot; answers whether `incomplete` is not
// empty.
bool CollectIncompleteShots(const P2ShotMap& shots, std::set<std::string>& incomplete);
// Scans the folders beside `folderPath` (UTF-8) for clips of the incomplete
// shots, removing each shot that becomes complete, until none is left.
void CompleteShotsFromSiblings(const std::string& folderPath, P2ShotMap& shots,
                               std::set<std::string>& incomplete);

}  // namespace Vyr::P2Utils
