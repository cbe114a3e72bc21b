/*
 * Runs a listing in three stages that share one shot map: scan the clip files, complete the shots,
 * build the rows. The scan and the builder hold pointers to locals of the call.
 */
#include "providers/cards/p2/p2_listing.h"

#include <vector>

#include "framework/xmp_column_cache.h"
#include "providers/cards/p2/p2_content_items.h"
#include "providers/cards/p2/p2_shots.h"

namespace Vyr::P2Utils {

ProviderContentMap ListP2Shots(const UTF16String& clipCard, const std::string& listedFolder,
                               const std::set<std::string>& wantedFields) {
    std::vector<UTF16String> clipFiles;
    ListClipXMLFiles(clipCard, clipFiles);
    XMPColumnCache cache{P2ListingFields(wantedFields), {}};

    P2ShotMap shots;
    const std::set<std::string> everyShot;
    P2ClipScan scan{&everyShot, &shots};
    for (const UTF16String& clipFile : clipFiles) ScanClipFile(scan, clipFile);
    std::set<std::string> incomplete;
    // This waits until the whole card is scanned, since a clip file read later may still add to a
    // shot.
    if (CollectIncompleteShots(shots, incomplete))
        CompleteShotsFromSiblings(listedFolder, shots, incomplete);

    ProviderContentMap result;
    P2ContentBuilder builder{&result, &cache, listedFolder};
    for (auto& shot : shots) BuildP2ContentItems(builder, shot);
    return result;
}

}  // namespace Vyr::P2Utils
