#pragma once
// The clips of an XDCAM EX card: the metadata files <clip>M01.XML below
// BPAV/CLPR that sit beside their <clip>.MP4, one per recording.
//
// Runs on the caller's thread and blocks on the disk: one listing of the
// clip folder tree, one of each candidate's folder and one XMP read of each
// clip's relation. Not abortable (the listing's caller checks abort between
// rows). Exceptions of the host's listing and XMP reader pass on.

#include <string>
#include <vector>

#include "framework/provider_types.h"
#include "framework/xmp_cross_reference.h"
#include "platform/oxucore/strings.h"

namespace Vyr::XDCAMEXUtils {

// The text of one XMP column of `file` (UTF-8) read alone; empty when the
// file's XMP lacks it.
std::string ReadXMPColumnText(const ProviderPath& file, XMPSupport::CrossReferenceEnum column);

// Whether `candidate` (a listed .XML file) is a clip's metadata file: its
// name holds "M01", and its folder holds, besides other entries, both
// <clip>M01.XML and <clip>.MP4 (letter case ignored), <clip> being the name
// up to its last "M01". Hidden names never are.
bool IsExClipFile(const UTF16String& candidate);

// The clip metadata files of the card at `cardPath`, in listing order, those
// whose XMP names a relation already met left out, so that the pieces of one
// recording are listed once, under the first of them. Empty when the card
// has no BPAV/CLPR.
std::vector<UTF16String> ListExClipFiles(const UTF16String& cardPath);

}  // namespace Vyr::XDCAMEXUtils
