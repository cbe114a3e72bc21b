#pragma once
// The metadata columns that the clip-based card providers label alike
// (P2 and RED give these, P2 a few more): one table, so that a label fixed
// for one card is fixed for both. Pure data; any thread.

#include <initializer_list>
#include <map>
#include <string>

#include "framework/xmp_cross_reference.h"

namespace Vyr {

// Field key to label key for the shared clip columns and for `more`.
std::map<std::string, std::string> ClipColumnLabels(
    std::initializer_list<XMPSupport::CrossReferenceEnum> more = {});

}  // namespace Vyr
