#pragma once
// One listing of a P2 card, as the P2 providers run it: the card's clip XML
// files merged into shots, incomplete shots completed from the folders beside
// the listed folder, then one row per shot.
//
// Runs on the caller's (worker) thread to its end without polling an abort
// state; blocks on the disk. Everything it makes lives only for the call.
// Xerces-C must have been initialised by the host. Exceptions of the host's
// file utilities and the XMP reader pass to the caller.

#include <set>
#include <string>

#include "framework/provider_types.h"
#include "platform/oxucore/strings.h"

namespace Vyr::P2Utils {

// `clipCard`: the card whose CONTENTS/CLIP is listed; `listedFolder`
// (UTF-8): the folder the rows are for, whose siblings are searched.
ProviderContentMap ListP2Shots(const UTF16String& clipCard, const std::string& listedFolder,
                               const std::set<std::string>& wantedFields);

}  // namespace Vyr::P2Utils
