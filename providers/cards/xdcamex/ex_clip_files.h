#pragma once
// The companion files of an XDCAM EX clip: what the card index names for it
// and for the other pieces of its take, also when the take goes on on cards
// mounted beside this one (a recording spanned over several cards), the
// take's own files and, for every card involved, its card-level files.
//
// Runs on the caller's thread and blocks on the disk: the card's index and
// take lists are read through the listing's ExCardReadings (afresh for a call
// without one), and a take whose pieces are not all on the card makes it
// read the indexes of the folders beside the card, one by one, each folder
// at most once, until the take is complete. Card XML
// is untrusted: takes that name each other in a cycle are expanded once, and
// lookups stay linear in what was read. Xerces-C must have been initialised.
// Exceptions of the host's file utilities and the parser pass on.

#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"
#include "providers/cards/xdcamex/ex_card_readings.h"
#include "providers/cards/xdcamex/ex_clip_record.h"

namespace Vyr::XDCAMEXUtils {

struct ExClipFileLists {
    std::vector<ExClipRecord> clips;
    std::vector<ExClipRecord> takes;
    // The MEDIAPRO.XML of each card involved.
    std::vector<UTF16String> cardIndexes;
    // What AddCardFiles adds for each card involved.
    std::vector<UTF16String> cardFiles;
};

// Present unless the host reports that nothing is there; any other failure
// counts as present.
bool IsPresent(const UTF16String& path);

// Appends the card-level files beside the card index at `indexPath`: its
// backup copy and cue-up file when present, and the take folder (untested).
void AddCardFiles(const UTF16String& indexPath, std::vector<UTF16String>& cardFiles);

// The records of the clip whose media file is `mediaPath` (as named on disk)
// and of the other pieces of its take, in take-list order, with the takes
// and cards they come from. All empty when the card has no index.
ExClipFileLists CollectExClipFiles(const UTF16String& mediaPath, ExCardReadings& readings);

// The "ExtraPath" value of the clip: the files of CollectExClipFiles that
// exist, as UTF-8 paths named as on disk, in order: each clip's media file
// (but the row's own), XML, BiM, PPN, SMIL and XMP files; each take's
// RelevantInfo and SMIL files; the card indexes; the card files. Duplicates
// stay.
array_t ExClipExtraPaths(const UTF16String& mediaPath, ExCardReadings& readings);

}  // namespace Vyr::XDCAMEXUtils
