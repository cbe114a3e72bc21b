#pragma once
// The span files of Canon XF and XF-HEVC clips: files with the extension
// ".mxf" whose title ends in a two-digit span number (01 for a clip's first
// span). Titles are either the short form of 8 code units (clip folder name
// and span, as AA000101) or a long form; other lengths have no span number.
//
// No state; any thread. The collectors list one folder (blocking, no cancel
// callback, hidden files left out) and append full paths as on disk.

#include <vector>

#include "platform/oxucore/file_support.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// Units 7 and 8 of an 8-unit title, units 25 and 26 of a 26- or 27-unit
// title, as a decimal number; 0 for other lengths and for a pair that does
// not convert.
int GetCanonXFSpanNumber(const UTF16String& title);
// Units 25 and 26 of a 26-unit title; 0 otherwise.
int GetCanonXFHEVCSpanNumber(const UTF16String& title);

// Appends the folder's Canon XF first span files: span number 0 or 1.
void CollectCanonXFClipFiles(const oxucore::filesupport::Dir& folder,
                             std::vector<UTF16String>& files);
// Appends the folder's XF-HEVC first span files: span number exactly 1.
void CollectCanonXFHEVCClipFiles(const oxucore::filesupport::Dir& folder,
                                 std::vector<UTF16String>& files);

}  // namespace Vyr
