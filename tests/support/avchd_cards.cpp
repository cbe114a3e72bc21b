/*
 * Builds small AVCHD files as byte strings and lays out a card folder around them. The Make
 * functions only return bytes; AVCHDCard does the disk work through its TempDir. A stream is
 * assembled from the inside out: the entries go into an SEI message, that into an elementary
 * stream, that into a PES packet, and Packets cuts the result into 192-byte packets that follow
 * the PAT and PMT. AddPlaylist writes MakeMPLS output itself, while stream and clip-information
 * bytes reach a card through Write.
 */
#include "tests/support/avchd_cards.h"

#include <algorithm>
#include <cstdint>

namespace vyrtest {
namespace {

// Appends the low `bytes` bytes of value, highest first: 0x0100 in 2 bytes gives 01 00. Higher
// bits are dropped, and `bytes` may be at most 4, the width of value.
void PutBig(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// The CRC that MPEG sections use: highest bit first, starting from all ones, with no final
// inversion. The reflected CRC-32 of zlib gives other values, so it can't stand in here.
uint32_t MPEGCRC32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000 ? (crc << 1) ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

// A PSI section with its pointer field and CRC.
std::string Section(std::string table) {
    // The CRC covers the table alone, so it is appended before the pointer field goes in front.
    // That field is zero because the section starts right after it.
    PutBig(table, MPEGCRC32(table), 4);
    return std::string(1, '\0') + table;
}

// 192-byte packets of one PID carrying `payload`, the last one stuffed
// through its adaptation field.
std::string Packets(uint16_t pid, const std::string& payload, unsigned& continuity) {
    // Each packet is 4 prefix bytes, a 4-byte header and 184 bytes of payload or stuffing. The `at
    // == 0` test makes an empty payload still yield one packet.
    std::string out;
    for (std::size_t at = 0; at == 0 || at < payload.size();) {
        const std::size_t chunk = std::min<std::size_t>(184, payload.size() - at);
        std::string packet = std::string(4, '\0') + '\x47';
        packet.push_back(char((at == 0 ? 0x40 : 0) | (pid >> 8)));
        packet.push_back(char(pid & 0xFF));
        if (chunk < 184) {
            packet.push_back(char(0x30 | (continuity++ & 0x0F)));
            packet.push_back(char(183 - chunk));
            // The length byte doesn't count itself, but does count the flags byte. The 17-byte PAT
            // section gives length 166: one zero flags byte and 165 of 0xFF, so 1 + 166 + 17 fills
            // the 184. A chunk of 183 has length 0 and no flags byte.
            if (183 - chunk > 0) packet += '\0' + std::string(182 - chunk, '\xFF');
        } else {
            packet.push_back(char(0x10 | (continuity++ & 0x0F)));
        }
        packet += payload.substr(at, chunk);
        out += packet;
        at += chunk;
        if (chunk == 0) break;
    }
    return out;
}

// Inserts 0x03 wherever two zero bytes precede a byte of 0 to 3.
std::string WithEmulationPrevention(const std::string& rbsp) {
    std::string out;
    int zeros = 0;
    for (unsigned char c : rbsp) {
        if (zeros >= 2 && c <= 3) {
            out.push_back('\x03');
            // The inserted byte breaks the run, so counting restarts with c itself: 00 00 00 00 00
            // becomes 00 00 03 00 00 03 00.
            zeros = 0;
        }
        out.push_back(char(c));
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

}  // namespace

std::string MakeCLPI(int videoFormat, int frameRate) {
    constexpr uint32_t kProgramInfo = 40;
    std::string program;
    PutBig(program, 0, 1);  // reserved
    PutBig(program, 1, 1);  // programs
    PutBig(program, 0, 4);  // first packet
    PutBig(program, 0x0100, 2);
    PutBig(program, 2, 1);  // streams
    PutBig(program, 0, 1);
    PutBig(program, 0x1011, 2);
    program += std::string("\x05\x1B", 2);
    // Two four-bit codes share the byte, so 4 and 3 give 0x43; a frameRate above 15 would spill
    // into the format.
    program.push_back(char(videoFormat << 4 | frameRate));
    program += std::string("\x30\x00\x00", 3);
    PutBig(program, 0x1100, 2);
    // "eng" is a literal of its own because an e straight after \x31 would be read as another hex
    // digit. The explicit lengths here and below keep zero bytes that would otherwise end the
    // string.
    program += std::string("\x05\x81\x31", 3) + "eng";
    std::string out = "HDMV0100";
    PutBig(out, 0, 4);  // sequence info
    PutBig(out, kProgramInfo, 4);
    out.resize(kProgramInfo, '\0');
    PutBig(out, uint32_t(program.size()), 4);
    return out + program + std::string(64, '\0');
}

std::string MakeAVCHDStream(const std::vector<MDPMEntry>& entries, int padding) {
    constexpr uint16_t kVideoPID = 0x1011;
    unsigned patCount = 0, pmtCount = 0, videoCount = 0;
    const std::string pat =
        Section(std::string("\x00\xB0\x0D\x00\x01\xC1\x00\x00\x00\x01\xE1\x00", 12));
    std::string pmt("\x02\xB0\x12\x00\x01\xC1\x00\x00\xF0\x11\xF0\x00\x1B\xF0\x11\xF0\x00", 17);
    pmt = Section(pmt);
    std::string mdpm =
        std::string("\x17\xEE\x8C\x60\xF8\x4D\x11\xD9\x8C\xD6\x08\x00\x20\x0C\x9A\x66", 16) +
        "MDPM";
    mdpm.push_back(char(entries.size()));
    for (const MDPMEntry& e : entries) mdpm += char(e.tag) + e.data;
    std::string sei = std::string("\x05", 1);
    // One byte holds the size, which is 21 plus 5 for each four-byte entry, so 46 entries (251)
    // are the most that fit.
    sei.push_back(char(mdpm.size()));
    sei += mdpm + '\x80';
    // Only the SEI body is escaped; the start codes must keep their zero runs to be found. The
    // 0x88 filler has no zeros to escape, and each 184 bytes of it add exactly one packet.
    std::string es = std::string("\x00\x00\x00\x01\x09\xF0", 6) +
                     std::string("\x00\x00\x00\x01\x06", 5) + WithEmulationPrevention(sei) +
                     std::string("\x00\x00\x00\x01\x65", 5) +
                     std::string(std::size_t(padding) * 184, '\x88');
    const std::string pes =
        std::string("\x00\x00\x01\xE0\x00\x00\x80\x80\x05\x21\x00\x01\x00\x01", 14) + es;
    return Packets(0, pat, patCount) + Packets(0x0100, pmt, pmtCount) +
           Packets(kVideoPID, pes, videoCount);
}

std::string MakeMPLS(const std::vector<PlayItemEntry>& items) {
    constexpr uint32_t kItemLength = 20;
    constexpr uint32_t kPlayListStart = 40;
    std::string section;
    PutBig(section, 0, 2);  // reserved
    PutBig(section, uint32_t(items.size()), 2);
    PutBig(section, 0, 2);  // sub-paths
    for (const PlayItemEntry& item : items) {
        PutBig(section, kItemLength, 2);
        // Pads or cuts the name to exactly five bytes, since the fields after it sit at fixed
        // offsets.
        section += (item.clip + std::string(5, '\0')).substr(0, 5);
        section += "M2TS";
        section.push_back('\0');
        section.push_back(char(item.condition & 0x0F));
        section.push_back('\x01');  // STC id
        PutBig(section, item.in, 4);
        PutBig(section, item.out, 4);
        section += std::string(kItemLength - 20, '\x01');
    }
    std::string out = "MPLS0100";
    PutBig(out, kPlayListStart, 4);
    // The mark section follows the PlayList length field and body. One item makes a body of 6 + 22
    // = 28 bytes, so the marks start at 72.
    PutBig(out, uint32_t(kPlayListStart + 4 + section.size()), 4);  // marks
    PutBig(out, 0, 4);                                              // extensions
    out.resize(kPlayListStart, '\0');
    PutBig(out, uint32_t(section.size()), 4);
    out += section;
    PutBig(out, 14, 4);  // mark section: one mark
    out += std::string(14, '\0');
    return out;
}

// The card keeps a reference to dir, so the TempDir must outlive it.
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

// The separator is added only for a named root, so the path stays relative: "BDMV/index.bdmv", or
// "card/BDMV/index.bdmv" under "card".
std::string AVCHDCard::InBDMV(const std::string& relative) const {
    return (root_.empty() ? "" : root_ + "/") + "BDMV/" + relative;
}

// Both files hold a placeholder word, enough for tests that look at names and presence but not for
// parsing.
void AVCHDCard::AddClip(const std::string& clip, const std::string& extension) const {
    Write("STREAM/" + clip + "." + extension, "stream");
    Write("CLIPINF/" + clip + ".CPI", "clipinf");
}

std::string AVCHDCard::AddPlaylist(const std::string& name,
                                   const std::vector<PlayItemEntry>& items) const {
    return Write("PLAYLIST/" + name, MakeMPLS(items));
}

}  // namespace vyrtest
