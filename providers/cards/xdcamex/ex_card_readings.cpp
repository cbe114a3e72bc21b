/*
 * Answers questions about a card from maps keyed by the path exactly as passed, so two spellings
 * of one path are looked up separately. Each method first inserts an empty entry and fills it only
 * when the insertion was new. An empty result is kept like any other, so a missing file is not
 * looked for again.
 */
#include "providers/cards/xdcamex/ex_card_readings.h"

#include "framework/companion_file_rule.h"
#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/xdcamex/ex_card_index.h"
#include "providers/cards/xdcamex/ex_clip_files.h"
#include "providers/cards/xdcamex/ex_take_list.h"

namespace Vyr::XDCAMEXUtils {

const ExCardIndexReading& ExCardReadings::CardIndex(const UTF16String& indexPath) {
    const auto [at, added] = indexes_.try_emplace(indexPath);
    ExCardIndexReading& reading = at->second;
    if (!added) return reading;
    ParseMediaPro(indexPath, reading.records);
    for (std::size_t i = 0; i < reading.records.size(); ++i) {
        const ExClipRecord& record = reading.records[i];
        reading.byUmid[record.umid].push_back(i);
        if (record.kind == kExTakeRecord)
            for (const UTF16String& component : record.componentUmids) {
                // Positions arrive in ascending order, so a repeat can only be the last one: a
                // take at 5 naming a piece twice leaves {5}.
                std::vector<std::size_t>& takes = reading.takesByComponent[component];
                // A take that names one piece twice is still one take of it.
                if (takes.empty() || takes.back() != i) takes.push_back(i);
            }
        // Takes leave this path empty. The first position stays: clips at 2 and 7 with one media
        // name give 2.
        if (!record.componentPath.empty())
            reading.firstClipByMediaName.try_emplace(
                oxucore::string::FoldCase(Kel::PathUtils::GetFullFilePart(record.componentPath)),
                i);
    }
    return reading;
}

const ExTakeListReading& ExCardReadings::TakeList(const UTF16String& takeListPath) {
    const auto [at, added] = takeLists_.try_emplace(takeListPath);
    ExTakeListReading& reading = at->second;
    // A missing list keeps `complete` true, so that flag alone does not show that a list was read.
    if (added && !takeListPath.empty() && Kel::PathUtils::ExistsOnDisk(takeListPath))
        ParseTakeSmil(takeListPath, reading.identifiers, reading.complete);
    return reading;
}

const ExCardFilesReading& ExCardReadings::CardFiles(const UTF16String& indexPath) {
    const auto [at, added] = cardFiles_.try_emplace(indexPath);
    ExCardFilesReading& reading = at->second;
    if (!added) return reading;
    const UTF16String index = OnDiskPathOrAsGiven(indexPath);
    if (!IsPresent(index)) return reading;
    reading.index = index;
    AddCardFiles(index, reading.cardFiles);
    return reading;
}

const std::string& ExCardReadings::SharedCompanion(const UTF16String& path,
                                                   const UTF16String& card) {
    // The key leaves out `card`: the first call's card decides the answer for that path.
    const auto [at, added] = sharedCompanions_.try_emplace(path);
    if (added)
        at->second =
            oxucore::string::UTF16to8(CompanionOnDisk(path, card, CompanionKind::kFileOrFolder));
    return at->second;
}

}  // namespace Vyr::XDCAMEXUtils
