#pragma once
// The companion files of a clip on a classic-layout XDCAM HD disc: the
// disc's own XML files, the files of Edit and General/Sony/Planning, the Sub,
// UserData and Take folders, and the files that the disc index MEDIAPRO.XML
// lists for the clip (its RelevantInfo files, each metadata file followed by
// its .XMP sidecar, and its Proxy), every one added only when it exists.
//
// Runs on the caller's thread and blocks on the disk; the disc is listed and
// MEDIAPRO.XML parsed once for all the calls that share a listing's
// DiscListingReadings (anew for a call without one). Failures while
// MEDIAPRO.XML is read end the collection quietly; errors of the host's file
// utilities before that pass on. Xerces-C must have been initialised by the
// host.

#include "framework/provider_types.h"
#include "providers/cards/xdcam/disc_listing_readings.h"

namespace Vyr::XDCAMUtils {

// Sets `row`'s "ExtraPath" to the list when MEDIAPRO.XML has an entry for
// the clip (whose uri holds the name of the clip's media file), and its
// "Name" to that entry's title when it has one; changes nothing else, and
// nothing at all when the index has no entry for the clip. `discRoot` and
// `clipXmlPath` are UTF-8.
void CollectDiscCompanionFiles(ProviderValue& row, const ProviderPath& discRoot,
                               const ProviderPath& clipXmlPath, DiscListingReadings& readings);

}  // namespace Vyr::XDCAMUtils
