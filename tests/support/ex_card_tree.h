#pragma once
// Generated XDCAM EX card trees for tests: the card index, take lists and
// clip folders written into a temporary directory.

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vyrtest {

// The Material of clip <name> in a card index: its SMIL uri, one Component
// (<name>.MP4, with `duration` as dur) and the XML, BiM and PPN RelevantInfo.
std::string ExClipMaterial(const std::string& name, const std::string& umid,
                           const std::string& duration = "300");
// The Material of take <name>: its SMIL uri under TAKR, one Component per
// umid and one RelevantInfo (<name>M01.XML).
std::string ExTakeMaterial(const std::string& name, const std::string& umid,
                           const std::vector<std::string>& componentUmids);
// A whole MEDIAPRO.XML around the Materials.
std::string ExMediaProXML(const std::vector<std::string>& materials);

// One ref of a take list; a null clipEnd leaves the attribute out.
struct ExTakeRef {
    std::string umid;
    const char* clipEnd = "smpte=300";
};
// A whole SMIL take list; each ref's src is "urn:smpte:umid:" + umid.
std::string ExTakeSmil(const std::vector<ExTakeRef>& refs);

// The clip folder <card>/BPAV/CLPR/<name>/ with <name>M01.XML (holding
// `metadata`), <name>.MP4, <name>R01.BIM, <name>I01.PPN and <name>.SMI.
// Answers the M01.XML's path.
std::string WriteExClip(const TempDir& dir, const std::string& card, const std::string& name,
                        const std::string& metadata = "");

// BPAV/MEDIAPRO.XML of the card holding the Materials; answers its path.
std::string WriteExCardIndex(const TempDir& dir, const std::string& card,
                             const std::vector<std::string>& materials);

}  // namespace vyrtest
