#pragma once
// Generated P2 card trees for tests: the card layout and clip XML written into
// a temporary directory, one call per clip.

#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace vyrtest {

// One link of a clip's Connection element; absent when both texts are null.
struct P2Link {
    P2Link() = default;
    // A null text leaves its element out.
    P2Link(const char* name, const char* id);

    std::optional<std::string> clipName;
    std::optional<std::string> globalClipID;
};

struct P2Clip {
    std::string name;  // the clip name, as 0001AB
    std::string globalClipID;
    std::string globalShotID;  // empty: no GlobalShotID element
    unsigned duration = 0;
    std::string editUnit = "1001/30000";
    std::string dropFrameFlag;  // the attribute's text; empty: no attribute
    std::string frameRate = "29.97i";
    std::string startTimecode;  // empty: no StartTimecode element
    std::string clipMetadata;   // the ClipMetadata element's content; empty: none
    bool relation = true;       // write a Relation element
    bool connection = true;     // write a Connection element inside it
    P2Link top;
    P2Link previous;
    P2Link next;
};

// Where a clip's essence lies.
enum class P2Essence { kVideo, kAudio, kAVClip, kNone };

// The clip XML text of a clip.
std::string P2ClipXML(const P2Clip& clip);

// A card at `card` (relative to the directory): CONTENTS with AUDIO, CLIP,
// ICON, PROXY and VIDEO, and LASTCLIP.TXT beside it. Answers its path.
std::string MakeP2Card(const TempDir& dir, const std::string& card);

// Writes CONTENTS/CLIP/<name>.XML and the essence file of the clip on the
// card; answers the clip XML's path.
std::string AddP2Clip(const TempDir& dir, const std::string& card, const P2Clip& clip,
                      P2Essence essence = P2Essence::kVideo);

}  // namespace vyrtest
