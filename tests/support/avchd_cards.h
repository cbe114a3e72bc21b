#pragma once
// AVCHD cards built in a test: MPLS playlist bytes and the BDMV folder tree.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vyrtest {

struct PlayItemEntry {
    std::string clip;          // the five-character clip name
    int condition = 1;         // connection condition; 6 continues the shot before
    uint32_t in = 0x01010101;  // IN and OUT times, 45 kHz ticks
    uint32_t out = 0x01010101;
};

// A well-formed playlist: header, PlayList section with the items (each 20
// bytes after its length field), and a mark section after it, as cameras
// write them.
std::string MakeMPLS(const std::vector<PlayItemEntry>& items);

// A clip-information file whose one program holds a video stream of that
// video_format and frame_rate code, and an audio stream.
std::string MakeCLPI(int videoFormat, int frameRate);

// One entry of the camera's recording metadata (MDPM): a tag and four bytes.
struct MDPMEntry {
    uint8_t tag;
    std::string data;  // four bytes
};
// An AVCHD transport stream (192-byte packets: PAT, PMT naming an H.264
// stream, then the video PES) whose first access unit carries the entries in
// an SEI user-data message, with the emulation-prevention bytes H.264 puts
// into such data, followed by `padding` packets of slice data.
std::string MakeAVCHDStream(const std::vector<MDPMEntry>& entries, int padding = 4);

// A card root with BDMV and its STREAM, CLIPINF, PLAYLIST and BACKUP folders,
// index.bdmv and MovieObject.bdmv, under `root` of the temp dir ("" for the
// temp dir itself).
class AVCHDCard {
  public:
    AVCHDCard(const TempDir& dir, const std::string& root = "");

    // The card root's full path.
    std::string Root() const;
    std::string BDMV() const { return Root() + "/BDMV"; }
    // Writes BDMV/<relative> and answers its full path.
    std::string Write(const std::string& relative, const std::string& contents = "") const;
    // STREAM/<clip>.<extension> and CLIPINF/<clip>.CPI.
    void AddClip(const std::string& clip, const std::string& extension = "MTS") const;
    // PLAYLIST/<name>, answering its full path.
    std::string AddPlaylist(const std::string& name, const std::vector<PlayItemEntry>& items) const;

  private:
    // BDMV/<relative> relative to the temp dir.
    std::string InBDMV(const std::string& relative) const;

    const TempDir& dir_;
    std::string root_;
};

}  // namespace vyrtest
