/*
 * Finds the camera's recording entries in the first part of a transport stream. VideoStart strips
 * the packet and PES headers and joins the video payloads, so that a message split across packets
 * can be searched as one run of bytes. ReadRecordingMetadata then locates the identifier,
 * unescapes the entries behind it and decodes them by tag. Damaged or missing fields stay empty
 * without discarding the others.
 */
#include "platform/xmp/handlers/avchd_recording_metadata.h"

#include <cstdio>
#include <map>
#include <string_view>

namespace XMPHandlers {
namespace {

// The length is given because the bytes include a zero, which would end a plain C string. No two
// zeros are adjacent, so the identifier needs no unescaping before the search.
constexpr std::string_view kMDPMUuid(
    "\x17\xEE\x8C\x60\xF8\x4D\x11\xD9\x8C\xD6\x08\x00\x20\x0C\x9A\x66"
    "MDPM",
    20);
constexpr std::size_t kTransportPacketBytes = 188;
constexpr std::size_t kBlockPackets = 256;

std::uint8_t Byte(std::string_view bytes, std::size_t at) {
    return std::uint8_t(bytes[at]);
}

// The payload of one transport packet, or nothing.
std::string_view Payload(std::string_view packet) {
    // Bit 0 of the control field announces a payload, bit 1 an adaptation field before it. With an
    // adaptation length of 7 the payload starts at 4 + 1 + 7 = 12.
    const std::uint8_t control = Byte(packet, 3) >> 4 & 3;
    if (!(control & 1)) return {};
    std::size_t start = 4;
    if (control & 2) start += 1 + Byte(packet, 4);
    return start < packet.size() ? packet.substr(start) : std::string_view();
}

std::uint16_t PID(std::string_view packet) {
    // The PID has 13 bits: bytes 0x50 0x11 give 0x1011, the upper three bits of the first being
    // flags.
    return std::uint16_t((Byte(packet, 1) & 0x1F) << 8 | Byte(packet, 2));
}

bool StartsUnit(std::string_view packet) {
    return Byte(packet, 1) & 0x40;
}

bool StartsVideoPES(std::string_view payload) {
    // Nine bytes are required so that the header length at byte 8 can be read by the caller.
    return payload.size() >= 9 && payload.substr(0, 3) == std::string_view("\0\0\1", 3) &&
           (Byte(payload, 3) & 0xF0) == 0xE0;
}

// The first bytes of the stream's video elementary stream.
std::string VideoStart(const XMPPacketScanner::ReadAt& read, std::uint64_t fileSize) {
    const std::string head = read(0, 5);
    std::size_t stride = kTransportPacketBytes, lead = 0;
    // In 192-byte packets four extra bytes precede the sync byte 0x47.
    if (head.size() > 4 && head[4] == 0x47) {
        stride = 192;
        lead = 4;
    } else if (head.empty() || head[0] != 0x47) {
        return {};
    }
    std::optional<std::uint16_t> video;
    std::string es;
    const std::uint64_t limit = std::min(fileSize, kMaxStreamScanBytes);
    // Blocks hold whole packets, so none straddles two reads. The size is checked between blocks,
    // so the result may exceed kMaxVideoBytes by part of a block.
    for (std::uint64_t block = 0; block < limit && es.size() < kMaxVideoBytes;
         block += stride * kBlockPackets) {
        const std::string bytes = read(
            block, std::size_t(std::min<std::uint64_t>(stride * kBlockPackets, limit - block)));
        for (std::size_t at = 0; at + stride <= bytes.size(); at += stride) {
            const std::string_view packet = std::string_view(bytes).substr(at + lead, 188);
            // Once the sync byte is missing, packet boundaries are unknown; what was gathered so
            // far is still used.
            if (packet[0] != 0x47) return es;
            std::string_view payload = Payload(packet);
            if (!video && StartsUnit(packet) && StartsVideoPES(payload)) video = PID(packet);
            if (!video || PID(packet) != *video) continue;
            if (StartsUnit(packet)) {
                if (!StartsVideoPES(payload) || 9u + Byte(payload, 8) > payload.size()) continue;
                // The PES header is nine bytes plus the length in byte 8; left in, it would break
                // up the video data.
                payload.remove_prefix(9u + Byte(payload, 8));
            }
            es.append(payload);
        }
        if (bytes.size() < stride * kBlockPackets) break;
    }
    return es;
}

// The SEI message's bytes after the UUID with H.264's emulation-prevention
// bytes (0x03 after two zeros) taken out.
std::string Unescaped(std::string_view data, std::size_t size) {
    std::string out;
    int zeros = 0;
    // The size counts bytes after removal, so as much input is consumed as the entries need: 00 00
    // 03 01 yields 00 00 01.
    for (std::size_t i = 0; i < data.size() && out.size() < size; ++i) {
        const std::uint8_t c = Byte(data, i);
        if (zeros >= 2 && c == 3) {
            zeros = 0;
            continue;
        }
        out.push_back(char(c));
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

// Each half of the byte is a decimal digit: 0x24 gives 24, while 0x2A is refused.
std::optional<unsigned> BCD(std::uint8_t byte) {
    if ((byte & 0x0F) > 9 || (byte >> 4) > 9) return std::nullopt;
    return (byte >> 4) * 10u + (byte & 0x0F);
}

std::string DateTime(const std::string& date, const std::string& time) {
    unsigned digits[7];
    for (int i = 0; i < 7; ++i) {
        // Date bytes 12 20 24 05 and time bytes 17 08 00 00 (hex) give 2024-05-17T08:00:00+09:00:
        // zone 0x12 has bits 1 to 4 equal to 9. One invalid digit empties the whole text.
        const auto value = BCD(std::uint8_t(i < 3 ? date[i + 1] : time[i - 3]));
        if (!value) return {};
        digits[i] = *value;
    }
    const std::uint8_t zone = std::uint8_t(date[0]);
    char text[40];
    std::snprintf(text, sizeof text, "%02u%02u-%02u-%02uT%02u:%02u:%02u%c%02u:%s", digits[0],
                  digits[1], digits[2], digits[3], digits[4], digits[5], digits[6],
                  zone & 0x20 ? '-' : '+', (zone >> 1) & 0x0F, zone & 1 ? "30" : "00");
    return text;
}

const char* MakerName(unsigned code) {
    switch (code) {
        case 0x0103:
            return "Panasonic";
        case 0x0108:
            return "Sony";
        case 0x1011:
            return "Canon";
        case 0x1104:
            return "JVC";
        default:
            return "";
    }
}

std::optional<Timecode> TimecodeOf(const std::string& data) {
    // The masks remove flag bits before decoding: 52 30 15 01 (hex) is 01:15:30 and 12 frames,
    // with drop-frame set by bit 6 of the first byte.
    const auto frames = BCD(std::uint8_t(data[0]) & 0x3F),
               seconds = BCD(std::uint8_t(data[1]) & 0x7F),
               minutes = BCD(std::uint8_t(data[2]) & 0x7F),
               hours = BCD(std::uint8_t(data[3]) & 0x3F);
    if (!frames || !seconds || !minutes || !hours || *seconds > 59 || *minutes > 59)
        return std::nullopt;
    return Timecode{*hours, *minutes, *seconds, *frames, (std::uint8_t(data[0]) & 0x40) != 0};
}

}  // namespace

std::optional<RecordingMetadata> ReadRecordingMetadata(const XMPPacketScanner::ReadAt& read,
                                                       std::uint64_t fileSize) {
    const std::string es = VideoStart(read, fileSize);
    const auto found = es.find(kMDPMUuid);
    if (found == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(es).substr(found + kMDPMUuid.size());
    if (rest.empty()) return std::nullopt;
    const std::size_t count = Byte(rest, 0);
    const std::string entries = Unescaped(rest.substr(1), count * 5);
    std::map<std::uint8_t, std::string> tags;
    // Only complete entries are taken, so each value has the four bytes indexed below; the first
    // entry of a repeated tag wins.
    for (std::size_t at = 0; at + 5 <= entries.size(); at += 5)
        tags.try_emplace(std::uint8_t(entries[at]), entries.substr(at + 1, 4));
    RecordingMetadata metadata;
    if (tags.count(0x18) && tags.count(0x19)) metadata.dateTime = DateTime(tags[0x18], tags[0x19]);
    if (tags.count(0x13)) metadata.timecode = TimecodeOf(tags[0x13]);
    if (tags.count(0xE0))
        metadata.make = MakerName(std::uint8_t(tags[0xE0][0]) << 8 | std::uint8_t(tags[0xE0][1]));
    if (metadata.make == "Sony") {
        // The name ends at the first missing part, so later parts are never joined across a gap.
        for (std::uint8_t tag = 0xE4; tag <= 0xE7 && tags.count(tag); ++tag)
            metadata.model += tags[tag];
        // A name shorter than its parts is cut at the first zero byte.
        metadata.model.resize(metadata.model.find('\0') == std::string::npos
                                  ? metadata.model.size()
                                  : metadata.model.find('\0'));
    }
    return metadata;
}

}  // namespace XMPHandlers
