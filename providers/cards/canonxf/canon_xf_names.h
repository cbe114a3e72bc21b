#pragma once
// The fixed names of Canon XF and XF-HEVC cards and the rules that tell a
// clip folder or a clips container by its name. Pure text tests on UTF-16
// code units (ASCII letters and digits only); any thread.

#include "platform/oxucore/strings.h"

namespace Vyr::CanonXFUtils {

inline const UTF16String kContents = u"CONTENTS";
inline const UTF16String kClips = u"CLIPS001";
inline const UTF16String kHEVCClips = u"HEVC_001";
inline const UTF16String kIndex = u"INDEX.MIF";
inline const UTF16String kJournal = u"JOURNAL";
inline const UTF16String kDesktop = u"Desktop";
inline const UTF16String kHiddenPrefix = u".";
inline const UTF16String kFirstSpan = u"01";
// The span-file test compares with the host's lower-cased extension.
inline const UTF16String kSpanExtension = u".mxf";
// Extensions of the companion files and of the filtered listings.
inline const UTF16String kMXF = u".MXF";
inline const UTF16String kCIF = u".CIF";
inline const UTF16String kCPF = u".CPF";
inline const UTF16String kXML = u".XML";
inline const UTF16String kXMP = u".XMP";
inline const UTF16String kTHM = u".THM";
inline const UTF16String kSIF = u".SIF";

}  // namespace Vyr::CanonXFUtils

namespace Vyr {

// Six code units: two ASCII letters or digits, then four ASCII digits
// (AA0001, A10123, ab0001).
bool IsCanonXFClipFolderName(const UTF16String& leaf);
// Eight code units: five ASCII letters, then three ASCII digits (CLIPS001).
bool IsCanonXFClipsContainerName(const UTF16String& leaf);
// Eight code units: four ASCII letters, any fifth unit, then three ASCII
// digits (HEVC_001, HEVCX001).
bool IsCanonXFHEVCContainerName(const UTF16String& leaf);

}  // namespace Vyr
