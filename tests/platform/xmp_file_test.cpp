#include "platform/xmp/xmp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

std::string Packet(const std::string& scene) {
    return XMPPacket("<xmpDM:scene>" + scene + "</xmpDM:scene>");
}

std::string BigEndian32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Box(const std::string& type, const std::string& payload) {
    return BigEndian32(static_cast<std::uint32_t>(8 + payload.size())) + type + payload;
}

const std::string kXMPUuid("\xBE\x7A\xCF\xCB\x97\xA9\x42\xE8\x9C\x71\x99\x94\x91\xE3\xAF\xAC", 16);

// A packet without the wrapper: found only through the file's structure.
std::string BarePacket(const std::string& scene) {
    const std::string wrapped = Packet(scene);
    const auto begin = wrapped.find("<x:xmpmeta");
    const auto end = wrapped.find("</x:xmpmeta>") + 12;
    return wrapped.substr(begin, end - begin);
}

class XMPFileTest : public ::testing::Test {
  protected:
    // The scene the file's XMP holds; nothing when the file has none; "<closed>"
    // when it does not open.
    std::optional<std::string> SceneOf(const std::string& path) {
        XMPFile file;
        if (!file.OpenFile(path, kXMP_UnknownFile, 0x4A1)) return "<closed>";
        XMPMeta meta;
        const bool found = file.GetXMP(&meta);
        file.CloseFile();
        if (!found) return std::nullopt;
        std::string scene;
        meta.GetProperty(XMPNamespaces::kDynamicMedia, "scene", &scene, nullptr);
        return scene;
    }

    vyrtest::XercesSession xerces_;
    vyrtest::TempDir dir_;
};

TEST_F(XMPFileTest, EmbeddedPacketsOfCommonFormats) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* scene;
    };
    const std::string mib(1u << 20, '\0');
    const Case cases[] = {
        {"photo.jpg",
         "\xFF\xD8\xFF\xE1" + std::string("\x10\x00http://ns.adobe.com/xap/1.0/\0", 32) +
             Packet("jpeg") + "\xFF\xD9",
         "jpeg"},
        {"image.png",
         "\x89PNG\r\n\x1A\n" +
             Box("iTXt", "XML:com.adobe.xmp" + std::string(5, '\0') + Packet("png")),
         "png"},
        {"image.tif", "II*" + std::string(101, '\0') + Packet("tiff"), "tiff"},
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
        {"clip.avi", "RIFF" + std::string(4, '\0') + "AVI " + mib + mib + mib + Packet("avi tail"),
         "avi tail"},
        {"plain.bin", Packet("anything"), "anything"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneOf(dir_.WriteFile(c.name, c.bytes)), c.scene) << c.name;
}

TEST_F(XMPFileTest, FileWithoutXMPOpensAndHasNone) {
    EXPECT_EQ(SceneOf(dir_.WriteFile("empty.mov", "")), std::nullopt);
    EXPECT_EQ(SceneOf(dir_.WriteFile("plain.txt", "no metadata here")), std::nullopt);
    EXPECT_EQ(SceneOf(dir_.WriteFile("cut.jpg", "<?xpacket begin=\"\"?><x:xmpmeta")), std::nullopt);
}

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
    for (const Case& c :
         {Case{"a/clip.MXF", "a/clip.xmp"}, Case{"b/clip.MXF", "b/clip.XMP"},
          Case{"c/clip.MXF", "c/clip.MXF.xmp"}, Case{"d/clip.MXF", "d/clip.MXF.XMP"},
          Case{"e/clip", "e/clip.xmp"}, Case{"f/.hidden", "f/.hidden.xmp"},
          Case{"h/clip.mxf", "h/Clip.Xmp"}, Case{"i/clip.mxf", "i/CLIP.MXF.xmp"}}) {
        const std::string media = dir_.WriteFile(c.media, Packet("embedded"));
        dir_.WriteFile(c.sidecar, BarePacket("sidecar"));
        EXPECT_EQ(SceneOf(media), "sidecar") << c.sidecar;
    }
    const std::string lone = dir_.WriteFile("g/clip.MXF", Packet("embedded"));
    dir_.WriteFile("g/other.xmp", BarePacket("sidecar of another file"));
    EXPECT_EQ(SceneOf(lone), "embedded");
}

TEST_F(XMPFileTest, OnlyRegularFilesOpen) {
    const std::string fifo = dir_ / "pipe.mov";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(SceneOf(fifo), "<closed>") << "a FIFO must neither open nor block";
    EXPECT_EQ(SceneOf(dir_.MakeDir("folder.mov")), "<closed>");
    EXPECT_EQ(SceneOf(dir_ / "missing.mov"), "<closed>");
    dir_.WriteFile("nomedia.xmp.mov.xmp", BarePacket("orphan"));
    EXPECT_EQ(SceneOf(dir_ / "nomedia.xmp.mov"), "<closed>") << "a sidecar alone opens nothing";
}

TEST_F(XMPFileTest, MalformedEmbeddedPacketThrowsFromGetXMP) {
    const std::string path =
        dir_.WriteFile("bad.jpg", "<?xpacket begin=\"\"?><a><b></a><?xpacket end=\"w\"?>");
    XMPFile file;
    ASSERT_TRUE(file.OpenFile(path));
    XMPMeta meta;
    try {
        file.GetXMP(&meta);
        FAIL() << "malformed packet parsed";
    } catch (const XMPError& e) {
        EXPECT_EQ(e.GetID(), kXMPErr_BadXML);
    }
}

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
    const std::string manyBoxes = [] {
        std::string s = Box("ftyp", "mp42");
        for (int i = 0; i < 20000; ++i) s += Box("free", "");
        return s + Box("uuid", kXMPUuid + BarePacket("late"));
    }();
    struct Case {
        const char* name;
        std::string bytes;
    };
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
        EXPECT_NE(scene, "<closed>") << c.name;
    }
}

}  // namespace
