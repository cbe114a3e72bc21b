#include "tests/support/avchd_cards.h"

#include <cstdint>

namespace vyrtest {
namespace {

void PutBig(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string MakeMPLS(const std::vector<PlayItemEntry>& items) {
    constexpr uint32_t kItemLength = 20;
    constexpr uint32_t kPlayListStart = 40;
    std::string section;
    PutBig(section, 0, 2);  // reserved
    PutBig(section, uint32_t(items.size()), 2);
    PutBig(section, 0, 2);  // sub-paths
    for (const PlayItemEntry& item : items) {
        PutBig(section, kItemLength, 2);
        section += (item.clip + std::string(5, '\0')).substr(0, 5);
        section += "M2TS";
        section.push_back('\0');
        section.push_back(char(item.condition & 0x0F));
        section += std::string(kItemLength - 11, '\x01');
    }
    std::string out = "MPLS0100";
    PutBig(out, kPlayListStart, 4);
    PutBig(out, uint32_t(kPlayListStart + 4 + section.size()), 4);  // marks
    PutBig(out, 0, 4);                                              // extensions
    out.resize(kPlayListStart, '\0');
    PutBig(out, uint32_t(section.size()), 4);
    out += section;
    PutBig(out, 14, 4);  // mark section: one mark
    out += std::string(14, '\0');
    return out;
}

AVCHDCard::AVCHDCard(const TempDir& dir, const std::string& root) : dir_(dir), root_(root) {
    for (const char* folder : {"STREAM", "CLIPINF", "PLAYLIST", "BACKUP"})
        dir_.MakeDir(InBDMV(folder));
    Write("index.bdmv");
    Write("MovieObject.bdmv");
}

std::string AVCHDCard::Root() const {
    return root_.empty() ? dir_.path() : dir_ / root_;
}

std::string AVCHDCard::Write(const std::string& relative, const std::string& contents) const {
    return dir_.WriteFile(InBDMV(relative), contents);
}

std::string AVCHDCard::InBDMV(const std::string& relative) const {
    return (root_.empty() ? "" : root_ + "/") + "BDMV/" + relative;
}

void AVCHDCard::AddClip(const std::string& clip, const std::string& extension) const {
    Write("STREAM/" + clip + "." + extension, "stream");
    Write("CLIPINF/" + clip + ".CPI", "clipinf");
}

std::string AVCHDCard::AddPlaylist(const std::string& name,
                                   const std::vector<PlayItemEntry>& items) const {
    return Write("PLAYLIST/" + name, MakeMPLS(items));
}

}  // namespace vyrtest
