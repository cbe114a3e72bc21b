#pragma once
// Camera cards for the benchmarks, made once per size and removed at exit:
// an XDCAM EX card and a P2 card of `clips` clips laid out as the cameras
// write them. Benchmark threads only; blocks on the disk while it writes.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ex_card_tree.h"
#include "tests/support/p2_card_tree.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xmp_packets.h"

namespace vyrbench {

inline std::string Numbered(const char* format, int i) {
    char text[16];
    std::snprintf(text, sizeof text, format, i);
    return text;
}

// The card at <temp>/card. Sizes are kept apart by the card's own type.
template <typename Card>
const Card& CardOfSize(int clips) {
    static std::map<int, std::unique_ptr<Card>> cards;
    auto& card = cards[clips];
    if (!card) card = std::make_unique<Card>(clips);
    return *card;
}

// Every clip with its files and a small XMP packet, the card index, and a
// take (with its take list) over every other pair of clips.
class GeneratedExCard {
  public:
    explicit GeneratedExCard(int clips) {
        const std::string metadata = vyrtest::XMPPacket(
            "<xmpDM:videoFrameRate>25</xmpDM:videoFrameRate><xmp:CreatorTool>PMW-EX1"
            "</xmp:CreatorTool>");
        std::vector<std::string> materials;
        for (int i = 0; i < clips; ++i) {
            vyrtest::WriteExClip(dir_, "card", Numbered("C%04d", i), metadata);
            materials.push_back(
                vyrtest::ExClipMaterial(Numbered("C%04d", i), Numbered("U%04d", i)));
        }
        for (int i = 0; i + 1 < clips; i += 4) {
            const std::string take = Numbered("T%04d", i);
            materials.push_back(vyrtest::ExTakeMaterial(
                take, Numbered("TU%04d", i), {Numbered("U%04d", i), Numbered("U%04d", i + 1)}));
            const std::string folder = "card/BPAV/TAKR/" + take + "/" + take;
            dir_.WriteFile(folder + "M01.XML", "<take/>");
            dir_.WriteFile(folder + ".SMI", vyrtest::ExTakeSmil({{Numbered("U%04d", i)},
                                                                 {Numbered("U%04d", i + 1)}}));
        }
        vyrtest::WriteExCardIndex(dir_, "card", materials);
        dir_.WriteFile("card/BPAV/MEDIAPRO.BAK");
        dir_.WriteFile("card/BPAV/CUEUP.XML");
    }
    std::string path() const { return dir_ / "card"; }
    std::string clipFolder() const { return dir_ / "card/BPAV/CLPR"; }

  private:
    vyrtest::TempDir dir_;
};

// Every clip with its clip XML, video essence, two audio channels and icon;
// every other pair of clips is one recording of two clips (Top, then Next),
// the others a recording of one clip.
class GeneratedP2Card {
  public:
    explicit GeneratedP2Card(int clips) {
        vyrtest::MakeP2Card(dir_, "card");
        for (int i = 0; i < clips; ++i) {
            const bool first = i % 4 == 0 && i + 1 < clips;
            const bool second = i % 4 == 1;
            const std::string name = Numbered("%04dAB", i);
            vyrtest::P2Clip clip;
            clip.name = name;
            clip.globalClipID = "ID-" + name;
            clip.globalShotID = "SHOT-" + Numbered("%04d", second ? i - 1 : i);
            clip.duration = 300;
            const std::string top = second ? Numbered("%04dAB", i - 1) : name;
            clip.top = {top.c_str(), ("ID-" + top).c_str()};
            if (first) {
                const std::string next = Numbered("%04dAB", i + 1);
                clip.next = {next.c_str(), ("ID-" + next).c_str()};
            }
            if (second) clip.previous = {top.c_str(), ("ID-" + top).c_str()};
            vyrtest::AddP2Clip(dir_, "card", clip);
            for (const char* channel : {"00", "01"})
                dir_.WriteFile("card/CONTENTS/AUDIO/" + name + channel + ".MXF", "audio");
            dir_.WriteFile("card/CONTENTS/ICON/" + name + ".BMP", "icon");
        }
    }
    std::string path() const { return dir_ / "card"; }
    std::string clipFolder() const { return dir_ / "card/CONTENTS/CLIP"; }

  private:
    vyrtest::TempDir dir_;
};

}  // namespace vyrbench
