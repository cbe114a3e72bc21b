#pragma once
// The metadata columns that card providers of one kind label alike: one
// table per kind, so that a label fixed for one card is fixed for all that
// share it. The clip-based cards (P2 and RED give the clip columns, P2 a few
// more) and the Sony disc and card recordings (XDCAM HD gives the disc
// columns, XDCAM EX two more). Pure data; any thread.

#include <initializer_list>
#include <map>
#include <string>

#include "framework/xmp_cross_reference.h"

namespace Vyr {

// Field key to label key for the shared clip columns and for `more`.
std::map<std::string, std::string> ClipColumnLabels(
    std::initializer_list<XMPSupport::CrossReferenceEnum> more = {});
// The same for the shared disc columns.
std::map<std::string, std::string> DiscColumnLabels(
    std::initializer_list<XMPSupport::CrossReferenceEnum> more = {});

}  // namespace Vyr
