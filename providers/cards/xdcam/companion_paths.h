#pragma once
// Helpers for the list of an XDCAM HD clip's companion files (the "ExtraPath"
// column) beyond the rules all cards share (card_path_rules.h).
//
// Any thread; nothing here touches the disk.

#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr::XDCAMUtils {

// Appends each path of a listing as it is (a listing names what exists).
void AppendListedPaths(const std::vector<UTF16String>& paths, array_t& list);

// A copy without any leading separator.
UTF16String StripLeadingSeparators(const UTF16String& path);

}  // namespace Vyr::XDCAMUtils
