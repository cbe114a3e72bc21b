#pragma once
// The companion files of a clip on a PROAV-layout XDCAM HD disc: the visible
// files below General (any depth), the disc files of PROAV, the visible files
// of PROAV/EDTR and PROAV/USERDATA (each empty folder standing for itself),
// and the clip's files as the clip table PROAV/INDEX.XML lists them (its
// file, first subStream, first rtmeta, every meta and every audio), every one
// added only when it exists.
//
// Runs on the caller's thread and blocks on the disk; the disc is listed and
// INDEX.XML parsed once for all the calls that share a listing's
// DiscListingReadings (anew for a call without one). Failures while
// INDEX.XML is read end that reading quietly; errors of the host's file
// utilities before it pass on. Xerces-C must have been initialised by the
// host.

#include "framework/provider_types.h"
#include "providers/cards/xdcam/disc_listing_readings.h"

namespace Vyr::XDCAMUtils {

// Sets `row`'s "ExtraPath" to the list (possibly empty); changes nothing
// else. `discRoot` and `clipXmlPath` are UTF-8.
void CollectProavCompanionFiles(ProviderValue& row, const ProviderPath& discRoot,
                                const ProviderPath& clipXmlPath, DiscListingReadings& readings);

}  // namespace Vyr::XDCAMUtils
