#pragma once
// AVCHD cards built in a test: MPLS playlist bytes and the BDMV folder tree.

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vyrtest {

struct PlayItemEntry {
    std::string clip;   // the five-character clip name
    int condition = 1;  // connection condition; 6 continues the shot before
};

// A well-formed playlist: header, PlayList section with the items (each 20
// bytes after its length field), and a mark section after it, as cameras
// write them.
std::string MakeMPLS(const std::vector<PlayItemEntry>& items);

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
