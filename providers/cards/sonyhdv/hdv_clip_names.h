#pragma once
// The file names of a Sony HDV recording folder (VIDEO/HVR): recordings
// named "##_####_####-##-##_######.<ext>" ('#' a digit 0 to 9), the clip
// number at positions 3 to 6, beside their index (IDX) and sidecar (XMP)
// files. Extensions compare exactly, in upper case.
//
// Pure text tests but for IsDVImportable, which asks the host once per
// process; any thread.

#include <string>

#include "platform/oxucore/strings.h"

namespace Vyr::SonyHDVUtils {

inline const UTF16String kVideoFolder = u"VIDEO";
inline const UTF16String kHVRFolder = u"HVR";
inline const UTF16String kIndexExtension = u"IDX";
inline const UTF16String kM2TExtension = u"M2T";
inline const UTF16String kAVIExtension = u"AVI";
inline const UTF16String kDVExtension = u"DV";
inline const UTF16String kTracksFile = u"TRACKS.DAT";
inline const UTF16String kSidecarExtension = u"XMP";

// Whether the host imports files with the extension "DV" (its importable
// extensions of the kind that admits media files). Asked on first need and
// kept for the life of the process.
bool IsDVImportable();

// Whether `name` (a file name without folder) follows the recording pattern
// with an accepted extension: M2T, AVI, and DV when `dvImportable`; with
// `companions` also IDX, XMP and DV whatever `dvImportable` says.
bool IsHDVClipFileName(const UTF16String& name, bool companions, bool dvImportable);

// The four-digit clip number of a name that follows the pattern, as UTF-8.
std::string ClipNumberOf(const UTF16String& name);

// The name with its extension replaced by `extension`.
UTF16String WithExtension(const UTF16String& name, const UTF16String& extension);

}  // namespace Vyr::SonyHDVUtils
