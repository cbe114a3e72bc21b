#pragma once
// Helpers for the list of an XDCAM HD clip's companion files (the "ExtraPath"
// column) beyond the rules all cards share (card_path_rules.h).
//
// Any thread; nothing here touches the disk.

#include <vector>

#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr::XDCAMUtils {

// A copy without any leading separator.
UTF16String StripLeadingSeparators(const UTF16String& path);

}  // namespace Vyr::XDCAMUtils
