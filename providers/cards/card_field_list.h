#pragma once
// The field list of the camera-card and frame-sequence providers: every
// property of the XMP cross-reference table ("Name", "Path" and "ExtraPath"
// among them). Any thread.

#include <set>
#include <string>

namespace Vyr {

std::set<std::string> CardFieldList();

}  // namespace Vyr
