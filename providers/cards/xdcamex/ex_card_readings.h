#pragma once
// The card indexes and take lists of XDCAM EX cards as read during one
// listing: each file is read the first time a clip asks for it and then
// served from memory to the listing's other clips, so that gathering every
// clip's companion files costs one read of each file, not one per clip.
//
// One object belongs to one listing on one thread and is dropped with it;
// nothing is kept between listings. What it answers stays valid, unchanged,
// as long as the object lives. Reads block on the disk; Xerces-C must have
// been initialised by the host. Exceptions of the parser and the host's file
// utilities pass on.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/oxucore/strings.h"
#include "providers/cards/xdcamex/ex_clip_record.h"

namespace Vyr::XDCAMEXUtils {

// One card index as read, with the lookups its clips need; positions are
// into `records`, each list in document order.
struct ExCardIndexReading {
    std::vector<ExClipRecord> records;
    // The records of each umid.
    std::unordered_map<UTF16String, std::vector<std::size_t>> byUmid;
    // The takes that list each umid among their components.
    std::unordered_map<UTF16String, std::vector<std::size_t>> takesByComponent;
    // The first clip whose media file has each name, the name folded as the
    // host's file system compares names.
    std::unordered_map<UTF16String, std::size_t> firstClipByMediaName;
};

// One take list as read; no identifiers when it is missing or unreadable.
struct ExTakeListReading {
    std::vector<UTF16String> identifiers;
    bool complete = true;
};

// What the disk says about one card's own files, the same for each of its
// clips.
struct ExCardFilesReading {
    // The card index as named on disk (as formed when nothing is there);
    // empty when the host reports nothing there.
    UTF16String index;
    // What AddCardFiles adds for the index.
    std::vector<UTF16String> cardFiles;
};

class ExCardReadings {
  public:
    // The index at `indexPath`, read (ParseMediaPro) on the first call.
    const ExCardIndexReading& CardIndex(const UTF16String& indexPath);
    // The take list at `takeListPath`, read (ParseTakeSmil) on the first
    // call when something exists there.
    const ExTakeListReading& TakeList(const UTF16String& takeListPath);
    // The card files beside the card index formed as `indexPath`, looked at
    // on the first call.
    const ExCardFilesReading& CardFiles(const UTF16String& indexPath);
    // The UTF-8 path that a companion at `path` adds to a row, held to the
    // card folder `card`, or empty; looked at on the first call. For the
    // companions several rows list: a card's own files (its index, the
    // backup, the cue-up file, the take folder) and the files of the pieces
    // of a take, which each piece's row lists.
    const std::string& SharedCompanion(const UTF16String& path, const UTF16String& card);

  private:
    // Elements of an unordered_map keep their address when it grows.
    std::unordered_map<UTF16String, ExCardIndexReading> indexes_;
    std::unordered_map<UTF16String, ExTakeListReading> takeLists_;
    std::unordered_map<UTF16String, ExCardFilesReading> cardFiles_;
    std::unordered_map<UTF16String, std::string> sharedCompanions_;
};

}  // namespace Vyr::XDCAMEXUtils
