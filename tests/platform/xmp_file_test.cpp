/*
 * Builds small media files byte by byte, writes them to a temporary folder and checks which XMP
 * packet XMPFile reports for them. The helpers at the top nest: packet text goes into a box,
 * chunk, segment or TIFF tag, and those strings are joined into a whole file. Most tests then run
 * a table of cases through SceneOf, which opens the file, reads its XMP, closes it and returns one
 * property. The scene text acts as a label: a file may hold several packets with different scenes,
 * so the value that comes back tells which one was chosen. Tests about errors and about the order
 * of calls use XMPFile directly, because SceneOf lets exceptions through and hides the single
 * steps.
 */
#include "platform/xmp/xmp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/xmp/xmp_meta.h"
#include "platform/xmp/xmp_namespaces.h"
#include "platform/xmp/xmp_packet_scanner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xerces_session.h"
#include "tests/support/xmp_packets.h"

namespace {

using vyrtest::XMPPacket;

// The scene goes into the XML unescaped, so it must not contain markup characters such as < or &.
std::string Packet(const std::string& scene) {
    return XMPPacket("<xmpDM:scene>" + scene + "</xmpDM:scene>");
}

// Shifts put the high byte first whatever the host's byte order: 0x0000000C becomes 00 00 00 0C.
std::string BigEndian32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The size field counts its own four bytes and the type's four as well as the payload, so
// Box("ftyp", "mp42") states 12. Nested boxes are built from the inside out, which makes the outer
// sizes right without a second pass.
std::string Box(const std::string& type, const std::string& payload) {
    return BigEndian32(static_cast<std::uint32_t>(8 + payload.size())) + type + payload;
}

// These 16 bytes open the payload of a uuid box and mark it as the one holding XMP; the packet
// follows at once.
const std::string kXMPUuid("\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC", 16);

// A packet without the wrapper: found only through the file's structure.
std::string BarePacket(const std::string& scene) {
    const std::string wrapped = Packet(scene);
    const auto begin = wrapped.find("<x:xmpmeta");
    // The closing tag is 12 characters long, so adding 12 moves the end from the tag's start to
    // just behind it. Both searches must succeed, since a failed find would give a meaningless
    // range.
    const auto end = wrapped.find("</x:xmpmeta>") + 12;
    return wrapped.substr(begin, end - begin);
}

// Writes the lowest `bytes` bytes, the least significant first; higher bits are dropped silently.
// LittleEndian(700, 2) gives BC 02. At most 8 bytes make sense, because a larger shift would
// exceed the width of v.
std::string LittleEndian(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
}

// Only the low 16 bits are kept, so callers must stay below 65536.
std::string BigEndian16(std::uint32_t v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The length field counts its own two bytes but not the two marker bytes: a 10-byte payload states
// 12. A payload may therefore have at most 65533 bytes; a larger one would wrap the 16-bit field
// and give a segment with a false length.
std::string JPEGSegment(unsigned char code, const std::string& payload) {
    return std::string{'\xFF', static_cast<char>(code)} +
           BigEndian16(static_cast<std::uint32_t>(payload.size() + 2)) + payload;
}

// An APP1 segment is recognised as XMP by the signature ahead of the packet. The explicit length
// copies the whole array, so a zero byte in it is kept, where a conversion from a C string would
// stop.
std::string JPEGXMPSegment(const std::string& packet) {
    return JPEGSegment(0xE1, std::string(XMPNamespaces::kXMP, sizeof XMPNamespaces::kXMP) + packet);
}

// The checksum is not looked at by the packet search.
std::string PNGChunk(const std::string& type, const std::string& data) {
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + type + data + "CRC!";
}

// The keyword has 17 characters. Five zero bytes follow: the keyword's end, the compression flag,
// the compression method, and the ends of the empty language tag and the empty translated keyword.
// That makes 22, which has to be given explicitly because of the zeros.
std::string PNGXMPChunk(const std::string& packet) {
    // Keyword, uncompressed, no language tag, no translated keyword.
    return PNGChunk("iTXt", std::string("XML:com.adobe.xmp\0\0\0\0\0", 22) + packet);
}

// Chunks start at even offsets, so odd data gets one zero byte that the size field leaves out: 3
// bytes of data state size 3 but take up 4. A reader that skips only the stated size would land
// one byte before the next chunk.
std::string RIFFChunk(const std::string& id, const std::string& data) {
    return id + LittleEndian(data.size(), 4) + data + std::string(data.size() % 2, '\0');
}

// Has the layout and the padding of a RIFF chunk, but the size is big-endian.
std::string AIFFChunk(const std::string& id, const std::string& data) {
    return id + BigEndian32(static_cast<std::uint32_t>(data.size())) + data +
           std::string(data.size() % 2, '\0');
}

// A one-directory TIFF whose tag 700 points at the packet, which lies after
// `before` bytes of image data and is followed by `after` more.
std::string TIFFWithXMP(bool littleEndian, const std::string& packet, std::size_t before,
                        std::size_t after) {
    // Writes a number in the byte order the file's header announces, by reversing the
    // little-endian bytes for an "MM" file.
    auto n = [&](std::uint64_t v, int bytes) {
        std::string le = LittleEndian(v, bytes);
        return littleEndian ? le : std::string(le.rbegin(), le.rend());
    };
    // The terms are the header (8), the entry count (2), two entries of 12 bytes and the offset of
    // the next directory (4). The packet thus starts at 38 + before, and this sum must change
    // along with any field added below.
    const std::uint64_t packetAt = 8 + 2 + 2 * 12 + 4 + before;
    std::string tiff = littleEndian ? std::string("II*\0", 4) : std::string("MM\0*", 4);
    // The directory follows the header directly, at offset 8, and has two entries. TIFF wants
    // entries in ascending tag order, so 256 comes before 700.
    tiff += n(8, 4) + n(2, 2);
    tiff += n(256, 2) + n(4, 2) + n(1, 4) + n(640, 4);                   // ImageWidth
    // Type 7 has one byte per item, so the count is the packet's length. A value of more than four
    // bytes does not fit into the entry, which then holds its offset instead.
    tiff += n(700, 2) + n(7, 2) + n(packet.size(), 4) + n(packetAt, 4);  // XMP
    tiff += n(0, 4) + std::string(before, '\x11') + packet + std::string(after, '\x22');
    return tiff;
}

std::string BigTIFFWithXMP(const std::string& packet, std::size_t before) {
    // BigTIFF widens the fields: a header of 16 bytes, a count of 8, one entry of 20 and a
    // next-directory offset of 8. The packet starts at 52 + before.
    const std::uint64_t packetAt = 16 + 8 + 20 + 8 + before;
    return std::string("II+\0", 4) + LittleEndian(8, 2) + LittleEndian(0, 2) + LittleEndian(16, 8) +
           LittleEndian(1, 8) + LittleEndian(700, 2) + LittleEndian(7, 2) +
           LittleEndian(packet.size(), 8) + LittleEndian(packetAt, 8) + LittleEndian(0, 8) +
           std::string(before, '\x11') + packet + std::string(before, '\x22');
}

// The payload is a 35-byte signature including its final zero, the 32-character GUID, the full
// length, the offset and then the chunk. Length and offset are taken from the caller and not from
// the chunk, so that tests can state values that contradict it.
std::string JPEGExtensionSegment(const std::string& guid, std::size_t fullLength,
                                 std::size_t offset, const std::string& chunk) {
    return JPEGSegment(0xE1, std::string("http://ns.adobe.com/xmp/extension/\0", 35) + guid +
                                 BigEndian32(static_cast<std::uint32_t>(fullLength)) +
                                 BigEndian32(static_cast<std::uint32_t>(offset)) + chunk);
}

// Each test gets a new fixture and with it its own folder, so file names may repeat between tests.
class XMPFileTest : public ::testing::Test {
  protected:
    // The xmpDM property the file's XMP holds (the empty text when it lacks
    // it); nothing when the file has no XMP; "<closed>" when it does not open.
    std::optional<std::string> PropertyOf(const std::string& path, const char* name) {
        // A new XMPFile for each call keeps one case's state out of the next. An exception from
        // GetXMP is not caught here and ends the test.
        XMPFile file;
        if (!file.OpenFile(path, kXMP_UnknownFile, 0x4A1)) return "<closed>";
        XMPMeta meta;
        const bool found = file.GetXMP(&meta);
        // The metadata has been copied into meta by now, so the file can be closed before the
        // property is read.
        file.CloseFile();
        if (!found) return std::nullopt;
        std::string value;
        // The result is ignored on purpose of the contract above: when the property is missing,
        // value stays empty, which callers can tell apart from the nullopt of a file without XMP.
        meta.GetProperty(XMPNamespaces::kDynamicMedia, name, &value, nullptr);
        return value;
    }
    std::optional<std::string> SceneOf(const std::string& path) {
        return PropertyOf(path, "scene");
    }

    // Members are built in this order and destroyed in reverse, so the session is there before the
    // folder and outlasts it.
    vyrtest::XercesSession xerces_;
    vyrtest::TempDir dir_;
};

TEST_F(XMPFileTest, EmbeddedPacketsOfCommonFormats) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* scene;
    };
    // Media data of 1 MiB keeps the packet away from one end of the file: the MP4 and MOV cases
    // have it behind the packet, the MXF case in front.
    const std::string mib(1u << 20, '\0');
    const Case cases[] = {
        {"photo.jpg", vyrtest::JPEGWithXMP(Packet("jpeg")), "jpeg"},
        {"image.png", "\x89PNG\r\n\x1A\n" + PNGXMPChunk(Packet("png")) + PNGChunk("IEND", ""),
         "png"},
        {"image.tif", TIFFWithXMP(true, Packet("tiff"), 0, 0), "tiff"},
        {"clip.mp4",
         Box("ftyp", "mp42") + Box("uuid", kXMPUuid + BarePacket("uuid box")) + Box("mdat", mib),
         "uuid box"},
        {"clip.mov",
         Box("ftyp", "qt  ") +
             Box("moov", Box("mvhd", std::string(100, '\0')) +
                             Box("udta", Box("XMP_", BarePacket("udta box")))) +
             Box("mdat", mib),
         "udta box"},
        {"clip.mxf", "\x06\x0E\x2B\x34" + mib + Packet("mxf"), "mxf"},
        {"plain.bin", Packet("anything"), "anything"},
    };
    // An optional equals a text only when it holds that text, so a file whose packet is not found
    // fails its case here instead of crashing the test.
    for (const Case& c : cases)
        EXPECT_EQ(SceneOf(dir_.WriteFile(c.name, c.bytes)), c.scene) << c.name;
}

// Each format keeps its packet in a place of its own, which other readers
// look up however far into the file it lies; a packet more than a window
// away from both ends used to be missed.
TEST_F(XMPFileTest, PacketsAreFoundWhereTheirFormatKeepsThem) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* scene;
    };
    // With this many bytes on both sides, a packet lies outside the window at the file's start and
    // the one at its end, so that only following the format's structure can reach it.
    const std::size_t far = XMPPacketScanner::kWindowBytes + (512u << 10);
    const std::string image(far, '\x33');
    const std::string jpegStart = "\xFF\xD8" + JPEGSegment(0xE0, "JFIF\0\x01\x02");
    // Compressed image data follows the 0xDA segment without a length of its own, so the walk over
    // segments cannot go on past it. The XMP segment has to come earlier.
    const std::string jpegEnd = JPEGSegment(0xDA, std::string(10, '\0')) + image + "\xFF\xD9";
    // The "exif before xmp" case puts a complete packet into an earlier APP1 segment, which must
    // be passed over because its signature differs. The RIFF and FORM sizes are written as 0, so
    // the chunks must be found without relying on them. The extra "x" in the WAV data changes the
    // parity of that chunk's length and, if image is even, brings the padding byte into play.
    const Case cases[] = {
        {"dng far in.dng", TIFFWithXMP(true, BarePacket("dng"), far, far), "dng"},
        {"big-endian far in.tif", TIFFWithXMP(false, Packet("tiff"), far, far), "tiff"},
        {"short packet inside the file.tif", TIFFWithXMP(true, Packet("near"), 10, 10), "near"},
        {"bigtiff far in.tif", BigTIFFWithXMP(BarePacket("bigtiff"), far), "bigtiff"},
        {"exif before xmp.jpg",
         jpegStart + JPEGSegment(0xE1, "Exif\0\0" + Packet("embedded thumbnail")) +
             JPEGSegment(0xE2, std::string(60000, '\x44')) + JPEGXMPSegment(Packet("jpeg app1")) +
             jpegEnd,
         "jpeg app1"},
        {"bare packet.jpg", jpegStart + JPEGXMPSegment(BarePacket("bare app1")) + jpegEnd,
         "bare app1"},
        {"png far in.png",
         "\x89PNG\r\n\x1A\n" + PNGChunk("IHDR", std::string(13, '\0')) + PNGChunk("IDAT", image) +
             PNGXMPChunk(BarePacket("png")) + PNGChunk("IDAT", image) + PNGChunk("IEND", ""),
         "png"},
        {"wav far in.wav",
         "RIFF" + LittleEndian(0, 4) + "WAVE" + RIFFChunk("fmt ", std::string(16, '\0')) +
             RIFFChunk("data", image + "x") + RIFFChunk("_PMX", BarePacket("wav")) +
             RIFFChunk("LIST", image),
         "wav"},
        {"avi far in.avi",
         "RIFF" + LittleEndian(0, 4) + "AVI " + RIFFChunk("LIST", "hdrl") +
             RIFFChunk("LIST", "movi" + image) + RIFFChunk("_PMX", Packet("avi")) +
             RIFFChunk("idx1", image),
         "avi"},
        {"aiff far in.aif",
         "FORM" + BigEndian32(0) + "AIFF" + AIFFChunk("COMM", std::string(18, '\0')) +
             AIFFChunk("SSND", image) + AIFFChunk("APPL", "XMP " + BarePacket("aiff")) +
             AIFFChunk("ANNO", image),
         "aiff"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneOf(dir_.WriteFile(c.name, c.bytes)), c.scene) << c.name;
}

// Where a format keeps its packet in a place of its own, a packet elsewhere in
// the file belongs to something inside it (a cover picture, a comment, an
// embedded thumbnail), not to the file.
TEST_F(XMPFileTest, APacketOutsideItsFormatsPlaceIsNotTheFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        // An expected nullopt means that the file opens and reports no XMP, which differs from an
        // empty scene.
        std::optional<std::string> scene;
    };
    const std::string mib(1u << 20, '\0');
    const std::string jpegImage = JPEGSegment(0xDA, std::string(10, '\0')) + "\xFF\xD9";
    // The cover is a JPEG with a wrapped packet of its own, which a plain search through the bytes
    // would find. Eight bytes of type and locale precede the picture in the data box, and the meta
    // box around it starts with four bytes of version and flags.
    const std::string cover =
        Box("covr", Box("data", std::string(8, '\0') + vyrtest::JPEGWithXMP(Packet("cover"))));
    const std::string coverArt =
        Box("mvhd", std::string(100, '\0')) +
        Box("udta", Box("meta", std::string(4, '\0') + Box("ilst", cover)));
    // The packets here are wrapped, so a fallback to searching the bytes would return their scenes
    // and fail the case. The TIFF has a directory with zero entries, which is valid structure
    // without tag 700. The WebP case is the counterpart, where that search is still wanted.
    const Case cases[] = {
        {"cover art.mp4", Box("ftyp", "mp42") + Box("moov", coverArt) + Box("mdat", mib),
         std::nullopt},
        {"comment.jpg", "\xFF\xD8" + JPEGSegment(0xFE, Packet("comment")) + jpegImage,
         std::nullopt},
        {"thumbnail.jpg", "\xFF\xD8" + JPEGSegment(0xE1, "Exif\0\0" + Packet("thumb")) + jpegImage,
         std::nullopt},
        {"text chunk.png",
         "\x89PNG\r\n\x1A\n" + PNGChunk("tEXt", "Comment\0" + Packet("text")) +
             PNGChunk("IEND", ""),
         std::nullopt},
        {"no tag 700.tif",
         std::string("II*\0", 4) + LittleEndian(8, 4) + LittleEndian(0, 2) + LittleEndian(0, 4) +
             Packet("image data"),
         std::nullopt},
        {"tail.avi", "RIFF" + LittleEndian(0, 4) + "AVI " + mib + mib + mib + Packet("avi tail"),
         std::nullopt},
        {"list chunk.wav",
         "RIFF" + LittleEndian(0, 4) + "WAVE" + RIFFChunk("LIST", "INFO" + Packet("info")),
         std::nullopt},
        {"comment.aif", "FORM" + BigEndian32(0) + "AIFF" + AIFFChunk("COMT", Packet("comment")),
         std::nullopt},
        // A RIFF form whose place we do not know is scanned as before.
        {"image.webp", "RIFF" + LittleEndian(0, 4) + "WEBP" + RIFFChunk("XMP ", Packet("webp")),
         "webp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneOf(dir_.WriteFile(c.name, c.bytes)), c.scene) << c.name;
}

// A JPEG keeps XMP beyond a segment's 64 KiB in extension segments: chunks of
// one extended part, named by its GUID in the main packet, each with the
// part's full length and the chunk's offset in it.
TEST_F(XMPFileTest, AJPEGsExtendedXMPJoinsItsMainPacket) {
    const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
    const std::string otherGuid = "FEDCBA9876543210FEDCBA9876543210";
    // At 100000 characters the comment cannot fit into one segment, while half of the part, a
    // little over 50000 bytes, does fit together with the 75 bytes that precede a chunk.
    const std::string comment(100000, 'c');
    // Builds the main packet with a scene attribute and, if `mention` is not empty, the attribute
    // naming the extended part.
    auto mainWith = [&](const std::string& mention) {
        const std::string attributes = "xmpDM:scene=\"main\"" + mention;
        return JPEGXMPSegment(vyrtest::XMPPacket("", attributes));
    };
    const std::string main = mainWith(vyrtest::NamespaceDeclarations({"xmpNote"}) +
                                      " xmpNote:HasExtendedXMP=\"" + guid + "\"");
    // The part repeats the scene with another value, so that joining it also shows which side wins
    // a conflict.
    const std::string extended = vyrtest::XMPMetaElement(
        "<xmpDM:logComment>" + comment + "</xmpDM:logComment>", "xmpDM:scene=\"extended\"");
    const std::size_t half = extended.size() / 2;
    // Cuts the bytes from `from` up to but not including `to` and uses `from` as the stated
    // offset. A fullLength of 0 stands for the part's true length; another value lets a chunk lie
    // about it.
    auto chunk = [&](const std::string& id, std::size_t from, std::size_t to,
                     std::size_t fullLength = 0) {
        return JPEGExtensionSegment(id, fullLength ? fullLength : extended.size(), from,
                                    extended.substr(from, to - from));
    };
    const std::string first = chunk(guid, 0, half);
    const std::string second = chunk(guid, half, extended.size());
    const std::string image = JPEGSegment(0xDA, std::string(10, '\0')) + "\xFF\xD9";
    const std::string other = vyrtest::XMPMetaElement("<xmpDM:logComment>other</xmpDM:logComment>");
    struct Case {
        const char* name;
        std::string segments;
        bool joined;
    };
    // Joining needs full coverage of one part, not a certain order: chunks may come in any
    // sequence, overlap or stand before the main packet. It is given up when a piece is missing,
    // when the GUID is not the one named, when two chunks state different lengths, or when an
    // offset lies beyond the length, as with length + 1 here.
    const Case cases[] = {
        {"in order", main + first + second, true},
        {"out of order", main + second + first, true},
        {"before the main packet", second + first + main, true},
        {"overlapping", main + chunk(guid, 0, half + 10) + second + first, true},
        {"beside another part",
         main + JPEGExtensionSegment(otherGuid, other.size(), 0, other) + second + first, true},
        {"a chunk missing", main + first, false},
        {"another part's GUID",
         main + chunk(otherGuid, 0, half) + chunk(otherGuid, half, extended.size()), false},
        {"lengths that disagree",
         main + first + chunk(guid, half, extended.size(), extended.size() + 1), false},
        {"a chunk past its length",
         main + first + JPEGExtensionSegment(guid, extended.size(), extended.size() + 1, "x"),
         false},
        {"no part named", mainWith("") + first + second, false},
        {"an extension that does not parse", main + JPEGExtensionSegment(guid, 9, 0, "<a><b></a>"),
         false},
    };
    for (const Case& c : cases) {
        const std::string path = dir_.WriteFile("extended.jpg", "\xFF\xD8" + c.segments + image);
        EXPECT_EQ(SceneOf(path), "main") << c.name << ": the main packet's values win";
        // A part that cannot be joined costs only its own properties: the comment is then empty
        // and not nullopt, because the main packet is still read.
        EXPECT_EQ(PropertyOf(path, "logComment"), c.joined ? comment : "") << c.name;
    }
}

// However small its chunks, a part is joined from at most
// kMaxExtensionChunks of them.
TEST_F(XMPFileTest, AnExtendedPartInTooManyChunksIsLeftOut) {
    const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
    const std::string main =
        JPEGXMPSegment(vyrtest::XMPPacket("", vyrtest::NamespaceDeclarations({"xmpNote"}) +
                                                  " xmpNote:HasExtendedXMP=\"" + guid + "\""));
    // Tries the limit itself and one more, so that an off-by-one error in either direction shows.
    for (const std::size_t chunks :
         {XMPPacketScanner::kMaxExtensionChunks, XMPPacketScanner::kMaxExtensionChunks + 1}) {
        std::string extended = vyrtest::XMPMetaElement("<xmpDM:logComment>many</xmpDM:logComment>");
        // Without this the subtraction below would wrap around, since both numbers are unsigned.
        ASSERT_LT(extended.size(), chunks);
        // Spaces before the closing tag stretch the element to exactly `chunks` bytes and keep it
        // well-formed. With one byte per segment, the number of segments then equals the length,
        // and each byte's index is its offset.
        extended.insert(extended.size() - std::string("</x:xmpmeta>").size(),
                        chunks - extended.size(), ' ');
        std::string segments = main;
        for (std::size_t i = 0; i < chunks; ++i)
            segments += JPEGExtensionSegment(guid, chunks, i, extended.substr(i, 1));
        const std::string path = dir_.WriteFile(
            "many.jpg", "\xFF\xD8" + segments + JPEGSegment(0xDA, std::string(10, '\0')));
        // Over the limit the whole part is dropped, not just the surplus chunk; the main packet
        // has no logComment, so the value is empty.
        EXPECT_EQ(PropertyOf(path, "logComment"),
                  chunks <= XMPPacketScanner::kMaxExtensionChunks ? "many" : "")
            << chunks;
    }
}

// A wrapper written in UTF-16 or UTF-32 is found like a UTF-8 one, also where
// the bytes around it would let the other byte order match one byte off.
TEST_F(XMPFileTest, WrappedPacketsInUTF16AndUTF32AreFound) {
    using XMPEncoding::Encoding;
    for (Encoding encoding :
         {Encoding::kUTF16LE, Encoding::kUTF16BE, Encoding::kUTF32LE, Encoding::kUTF32BE}) {
        const std::string packet = vyrtest::Reencoded(Packet("wide"), encoding);
        // In UTF-16LE "<" is 3C 00. After a zero byte the same bytes read one position early give
        // 00 3C, which is "<" in UTF-16BE, so zeros on both sides invite the wrong match. The 1001
        // zeros also put the packet at an odd offset, which a search stepping by whole code units
        // would miss; the 1000 other bytes give the aligned case.
        for (const std::string& around : {std::string(1001, '\0'), std::string(1000, '\x55')}) {
            EXPECT_EQ(SceneOf(dir_.WriteFile("wide.bin", around + packet + around)), "wide")
                << static_cast<int>(encoding) << " " << static_cast<int>(around[0]);
        }
        // The tag leads to a packet without a wrapper here, so the encoding has to be recognised
        // from the XML itself.
        EXPECT_EQ(
            SceneOf(dir_.WriteFile(
                "wide.tif",
                TIFFWithXMP(true, vyrtest::Reencoded(BarePacket("tag"), encoding, true), 10, 10))),
            "tag")
            << static_cast<int>(encoding);
    }
}

TEST_F(XMPFileTest, CorruptFormatStructuresNeverHangOrReadWildly) {
    const std::string packet = Packet("scan");
    // Builds a directory with tag 700 alone, with count and offset free to lie. The real packet
    // starts at 8 + 2 + 12 + 4 = 26.
    auto tiff = [&](std::uint32_t count, std::uint32_t offset) {
        return std::string("II*\0", 4) + LittleEndian(8, 4) + LittleEndian(1, 2) +
               LittleEndian(700, 2) + LittleEndian(7, 2) + LittleEndian(count, 4) +
               LittleEndian(offset, 4) + LittleEndian(0, 4) + packet;
    };
    // 100000 empty chunks of 8 bytes each make a walk of 800000 bytes that never reaches an XMP
    // chunk.
    std::string zeroChunks = "RIFF" + LittleEndian(0, 4) + "WAVE";
    for (int i = 0; i < 100000; ++i) zeroChunks += RIFFChunk("JUNK", "");
    // Where the structure leads nowhere, the file has no packet in its
    // format's place, and so none at all: the packet that follows is not its
    // own. A chunk cut off by the file's end holds what is there.
    struct Case {
        const char* name;
        std::string bytes;
        // The default lets most cases leave the scene out; those that name one expect XMP to be
        // found.
        std::optional<std::string> scene = std::nullopt;
    };
    // A segment length of 0 is less than the field itself, so a walk that trusted it would not
    // advance properly. A TIFF count of 0xFFFFFFF0 plus offset 30 is 14 in 32 bits, which would
    // pass a bounds check done in that width. A count of 4 fits into the entry, so 0x3E783C is no
    // offset but the bytes "<x>" and a zero. The cut-off RIFF chunk holds "<x/>", which parses and
    // has no scene, hence the empty text.
    const Case cases[] = {
        {"jpeg segment of length 0", "\xFF\xD8\xFF\xE1" + std::string(2, '\0') + packet},
        {"jpeg xmp segment past the end",
         "\xFF\xD8\xFF\xE1\xFF\xFF" + std::string(XMPNamespaces::kXMP, sizeof XMPNamespaces::kXMP) +
             packet},
        {"png chunk past the end", "\x89PNG\r\n\x1A\n" + BigEndian32(0xFFFFFFF0) + "iTXt" + packet},
        {"png compressed xmp",
         "\x89PNG\r\n\x1A\n" +
             PNGChunk("iTXt", std::string("XML:com.adobe.xmp\0\x01\0\0\0", 22) + "zz") + packet},
        {"tiff directory past the end",
         std::string("II*\0", 4) + LittleEndian(0xFFFFFF00, 4) + packet},
        {"tiff packet larger than the file", tiff(0xFFFFFFF0, 30)},
        {"tiff packet past the end", tiff(100, 0xFFFFFF00)},
        {"tiff directory claiming many entries",
         std::string("MM\0*", 4) + BigEndian32(8) + BigEndian16(0xFFFF) + packet},
        {"tiff packet inline in the entry", tiff(4, 0x3E783C)},
        {"riff chunk past the end",
         "RIFF" + LittleEndian(0, 4) + "WAVE_PMX" + LittleEndian(0xFFFFFFFF, 4) + "<x/>", ""},
        {"riff chunks without end", zeroChunks + packet},
        {"aiff chunk past the end",
         "FORM" + BigEndian32(0) + "AIFFAPPL" + BigEndian32(0xFFFFFFFF) + "XMP " + packet, "scan"},
    };
    for (const Case& c : cases) {
        // The name is the same neutral one throughout, so the format must be told from the bytes.
        EXPECT_EQ(SceneOf(dir_.WriteFile("corrupt.bin", c.bytes)), c.scene) << c.name;
    }
}

// A file's first 64 KiB are read once and answer the reads that fall within
// them; a read that runs past them is completed from the disk.
TEST_F(XMPFileTest, PacketsAcrossTheFirstBytesReadAreReadWhole) {
    // The offsets put the packet 100 bytes before the 64 KiB mark, one byte before it, right on it
    // and one byte behind it, so reads both straddle the mark and start beyond it.
    const std::string packet = Packet("across");
    for (const std::size_t at :
         {std::size_t(65536 - 100), std::size_t(65535), std::size_t(65536), std::size_t(65537)}) {
        const std::string bytes = std::string(at, '\x55') + packet + std::string(1000, '\x55');
        EXPECT_EQ(SceneOf(dir_.WriteFile("across.bin", bytes)), "across") << at;
        // The structure ahead of the image data takes 38 bytes, so subtracting them places the
        // packet exactly at `at`.
        const std::string tiff = TIFFWithXMP(true, BarePacket("tag"), at - 38, 10);
        EXPECT_EQ(SceneOf(dir_.WriteFile("across.tif", tiff)), "tag") << at;
    }
}

// An empty file still opens; having no metadata is an ordinary result and not an error. The last
// case has the start of a wrapper but no end, which counts as no packet and does not reach the
// parser.
TEST_F(XMPFileTest, FileWithoutXMPOpensAndHasNone) {
    EXPECT_EQ(SceneOf(dir_.WriteFile("empty.mov", "")), std::nullopt);
    EXPECT_EQ(SceneOf(dir_.WriteFile("plain.txt", "no metadata here")), std::nullopt);
    EXPECT_EQ(SceneOf(dir_.WriteFile("cut.jpg", "<?xpacket begin=\"\"?><x:xmpmeta")), std::nullopt);
}

// Marks the limit of the search in a file of no known format: three windows of zeros on either
// side keep the packet out of the windows at both ends, so even an intact one goes unreported.
TEST_F(XMPFileTest, PacketOutsideTheScannedWindowsIsNotRead) {
    const std::string padding(3 * XMPPacketScanner::kWindowBytes, '\0');
    EXPECT_EQ(SceneOf(dir_.WriteFile("middle.bin", padding + Packet("middle") + padding)),
              std::nullopt);
}

TEST_F(XMPFileTest, SidecarsBesideTheFileWinOverEmbeddedXMP) {
    struct Case {
        const char* media;
        const char* sidecar;
    };
    // A sidecar is named after the media file either with its extension replaced or with .xmp
    // added to the whole name, in any letter case. The leading dot of ".hidden" starts no
    // extension. Each pair has its own folder, so no sidecar can serve another case.
    for (const Case& c :
         {Case{"a/clip.MXF", "a/clip.xmp"}, Case{"b/clip.MXF", "b/clip.XMP"},
          Case{"c/clip.MXF", "c/clip.MXF.xmp"}, Case{"d/clip.MXF", "d/clip.MXF.XMP"},
          Case{"e/clip", "e/clip.xmp"}, Case{"f/.hidden", "f/.hidden.xmp"},
          Case{"h/clip.mxf", "h/Clip.Xmp"}, Case{"i/clip.mxf", "i/CLIP.MXF.xmp"}}) {
        const std::string media = dir_.WriteFile(c.media, Packet("embedded"));
        dir_.WriteFile(c.sidecar, BarePacket("sidecar"));
        EXPECT_EQ(SceneOf(media), "sidecar") << c.sidecar;
    }
    // A sidecar must match the name; one that merely lies in the same folder is ignored.
    const std::string lone = dir_.WriteFile("g/clip.MXF", Packet("embedded"));
    dir_.WriteFile("g/other.xmp", BarePacket("sidecar of another file"));
    EXPECT_EQ(SceneOf(lone), "embedded");
}

// Where the format embeds XMP, the file's own packet comes before a sidecar of
// the same name (the JPEG of a raw+JPEG pair beside the raw file's sidecar);
// the sidecar serves files without a packet and camera raw files, whose own
// packet is the camera's.
TEST_F(XMPFileTest, AFilesOwnPacketComesBeforeASidecarWhereItsFormatEmbedsXMP) {
    struct Case {
        const char* media;
        std::string bytes;
        const char* sidecar;
        const char* scene;
    };
    // The same bytes are stored as .dng, .TIF and .CR2, so the differing results come from the
    // extension alone.
    const std::string tiff = TIFFWithXMP(true, BarePacket("own"), 10, 10);
    const std::string jpegWithout = "\xFF\xD8" + JPEGSegment(0xE0, std::string("JFIF\0", 5)) +
                                    JPEGSegment(0xDA, std::string(10, '\0')) + "\xFF\xD9";
    const Case cases[] = {
        {"jpeg/IMG_1.JPG", vyrtest::JPEGWithXMP(Packet("own")), "jpeg/IMG_1.xmp", "own"},
        {"jpeg/IMG_2.jpg", vyrtest::JPEGWithXMP(Packet("own")), "jpeg/IMG_2.jpg.xmp", "own"},
        {"jpeg without packet/IMG_1.JPG", jpegWithout, "jpeg without packet/IMG_1.xmp", "sidecar"},
        {"dng/IMG_1.dng", tiff, "dng/IMG_1.xmp", "own"},
        {"tiff/IMG_1.TIF", tiff, "tiff/IMG_1.xmp", "own"},
        {"raw/IMG_1.CR2", tiff, "raw/IMG_1.xmp", "sidecar"},
        {"mp4/clip.mp4", Box("ftyp", "mp42") + Box("uuid", kXMPUuid + BarePacket("own")),
         "mp4/clip.XMP", "own"},
        {"png/image.png", "\x89PNG\r\n\x1A\n" + PNGChunk("IEND", ""), "png/image.xmp", "sidecar"},
    };
    for (const Case& c : cases) {
        const std::string media = dir_.WriteFile(c.media, c.bytes);
        dir_.WriteFile(c.sidecar, BarePacket("sidecar"));
        EXPECT_EQ(SceneOf(media), c.scene) << c.media;
    }
    // Without a sidecar a raw file falls back on the packet inside it, so the preference for
    // sidecars never hides the only XMP there is.
    EXPECT_EQ(SceneOf(dir_.WriteFile("raw alone/IMG_1.NEF", tiff)), "own");
}

// What stands under a sidecar's name is read only when it is a regular file,
// wherever a link to it leads; anything else leaves the file's own XMP, and a
// sidecar spelled as looked for shadows one in another letter case.
TEST_F(XMPFileTest, SidecarsThatAreNoRegularFiles) {
    const std::string outside = dir_.WriteFile("elsewhere/shared.xmp", BarePacket("outside"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that opened
    // this one without checking would hang the test.
    auto fifo = [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; };
    // Returns a function that makes a link to `to`. The inner lambda copies the text, because the
    // reference parameter is no longer valid once this call has returned.
    auto link = [](const std::string& to) {
        return [to](const std::string& path) { return ::symlink(to.c_str(), path.c_str()) == 0; };
    };
    struct Case {
        const char* folder;
        // Makes the folder's clip.xmp; answers whether it could.
        std::function<bool(const std::string& sidecar)> make;
        const char* other;  // another sidecar beside it, holding the scene "other"
        const char* scene;
    };
    // The last two cases differ in the name beside the FIFO. CLIP.XMP is the same name in other
    // letters, so the FIFO shadows it and the embedded packet is used; clip.mxf.xmp is a separate
    // name that is still tried, and its content is read.
    const Case cases[] = {
        {"fifo", fifo, nullptr, "embedded"},
        {"folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }, nullptr,
         "embedded"},
        {"dangling", link("nowhere.xmp"), nullptr, "embedded"},
        {"link out of the folder", link(outside), nullptr, "outside"},
        {"fifo shadows another case", fifo, "CLIP.XMP", "embedded"},
        {"fifo beside the whole name's", fifo, "clip.mxf.xmp", "other"},
    };
    for (const Case& c : cases) {
        const std::string media =
            dir_.WriteFile(std::string(c.folder) + "/clip.mxf", Packet("embedded"));
        // The media file is written first, since the folder must exist before anything can be made
        // in it.
        ASSERT_TRUE(c.make(dir_ / (std::string(c.folder) + "/clip.xmp"))) << c.folder;
        if (c.other) dir_.WriteFile(std::string(c.folder) + "/" + c.other, BarePacket("other"));
        EXPECT_EQ(SceneOf(media), c.scene) << c.folder;
    }
}

// An XMP file listed beside its media is its own sidecar, however its
// extension is spelled: its whole content is the packet.
TEST_F(XMPFileTest, AnXMPFileIsItsOwnSidecar) {
    for (const char* name : {"a/clip.xmp", "b/CLIP.XMP", "c/clip.Xmp"}) {
        // The first two characters of the name are the folder, so the clip lands beside the XMP
        // file with a different scene that must not be picked up.
        dir_.WriteFile(std::string(name, 2) + "clip.mov", Packet("media"));
        EXPECT_EQ(SceneOf(dir_.WriteFile(name, BarePacket("own"))), "own") << name;
    }
}

TEST_F(XMPFileTest, OnlyRegularFilesOpen) {
    // The path is only put together here; mkfifo creates the entry, and the test stops if it
    // cannot, as the check below would otherwise pass for a missing file.
    const std::string fifo = dir_ / "pipe.mov";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(SceneOf(fifo), "<closed>") << "a FIFO must neither open nor block";
    EXPECT_EQ(SceneOf(dir_.MakeDir("folder.mov")), "<closed>");
    EXPECT_EQ(SceneOf(dir_ / "missing.mov"), "<closed>");
    // The sidecar's name fits the media name exactly, so the refusal can only come from the media
    // file being absent.
    dir_.WriteFile("nomedia.xmp.mov.xmp", BarePacket("orphan"));
    EXPECT_EQ(SceneOf(dir_ / "nomedia.xmp.mov"), "<closed>") << "a sidecar alone opens nothing";
}

// Opening succeeds although the packet is broken, because parsing happens in GetXMP. The error
// thus appears there as an exception and is not reported as a file without XMP.
TEST_F(XMPFileTest, MalformedEmbeddedPacketThrowsFromGetXMP) {
    const std::string path =
        dir_.WriteFile("bad.jpg", "<?xpacket begin=\"\"?><a><b></a><?xpacket end=\"w\"?>");
    XMPFile file;
    ASSERT_TRUE(file.OpenFile(path));
    XMPMeta meta;
    try {
        file.GetXMP(&meta);
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        FAIL() << "malformed packet parsed";
    } catch (const XMPError& e) {
        EXPECT_EQ(e.GetID(), kXMPErr_BadXML);
    }
}

// Walks one object through its states: a refused open leaves it usable, a second open without a
// close throws, and after CloseFile GetXMP returns false until the next open succeeds.
TEST_F(XMPFileTest, OpenForUpdateAndOpeningTwiceAreRefused) {
    const std::string path = dir_.WriteFile("x.jpg", Packet("x"));
    XMPFile file;
    try {
        file.OpenFile(path, kXMP_UnknownFile, kXMPFiles_OpenForUpdate);
        FAIL();
    } catch (const XMPError& e) {
        EXPECT_EQ(e.GetID(), kXMPErr_Unimplemented);
    }
    ASSERT_TRUE(file.OpenFile(path));
    EXPECT_THROW(file.OpenFile(path), XMPError);
    file.CloseFile();
    EXPECT_FALSE(file.GetXMP());
    EXPECT_TRUE(file.OpenFile(path));
}

TEST_F(XMPFileTest, CorruptBoxStructuresNeverHangOrReadWildly) {
    // The 20000 empty boxes take 8 bytes each, so the packet lies about 160000 bytes into the file
    // behind a long row of steps.
    const std::string manyBoxes = [] {
        std::string s = Box("ftyp", "mp42");
        for (int i = 0; i < 20000; ++i) s += Box("free", "");
        return s + Box("uuid", kXMPUuid + BarePacket("late"));
    }();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A box size of 3 is smaller than the 8-byte header, 1 announces a 64-bit size after the type,
    // and 0 means up to the file's end. The huge size is the largest signed 64-bit number; added
    // to the box's position, 12, it would overflow. The last case has an inner box that claims
    // more than the 8 bytes its parent holds.
    const Case cases[] = {
        {"size beyond the file", BigEndian32(0xFFFFFFF0) + "ftyp" + "mp42"},
        {"size below a header", Box("ftyp", "mp42") + BigEndian32(3) + "uuid" + kXMPUuid},
        {"huge 64-bit size", Box("ftyp", "mp42") + BigEndian32(1) + "uuid" +
                                 std::string("\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8) + kXMPUuid},
        {"moov to the end", Box("ftyp", "mp42") + BigEndian32(0) + "moov" + Box("udta", "")},
        {"many boxes", manyBoxes},
        {"udta claims too much",
         Box("ftyp", "qt  ") + Box("moov", BigEndian32(0x7FFFFFFF) + "udta")},
    };
    for (const Case& c : cases) {
        const auto scene = SceneOf(dir_.WriteFile("corrupt.mp4", c.bytes));
        // Asks only that the file opens and the read returns; whether a packet is found is left
        // open, also for the many boxes.
        EXPECT_NE(scene, "<closed>") << c.name;
    }
}

}  // namespace
