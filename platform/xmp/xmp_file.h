#pragma once
// The XMP toolkit's file object: the XMP of a media file, read only.
//
// OpenFile accepts regular files only (a FIFO, device or folder answers false
// without blocking). A file whose format keeps its packet in a place of its
// own (see xmp_packet_scanner.h) has the XMP found there, with a JPEG's
// extended XMP joined to it; only when that place holds none is a sidecar
// beside the file read. Formats that embed no XMP of the user's (those whose
// place is unknown, and camera raw files, though built on TIFF) take the
// sidecar first; when there is none, the packet found in them.
// Sidecar names: the file's name with its extension replaced by ".xmp", then
// the whole name with ".xmp" appended, found in any letter case as the host's
// file system does (".xmp" and ".XMP" are tried first, then the folder is
// searched). The file-format handlers (handlers/native_metadata.h) add what
// the format's own metadata gives and the packet lacks. Files are reached through the process-wide
// file-system backend. All reads are bounded and happen in OpenFile; GetXMP parses what it found.
// Errors are thrown as XMPError. One object belongs to one thread at a time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/xmp/xmp_node.h"
#include "platform/xmp/xmp_packet_scanner.h"

class XMPMeta;

// Format code that leaves the format to detection.
inline constexpr std::uint32_t kXMP_UnknownFile = 0x20202020;

enum XMPFileOpenFlags : std::uint32_t {
    kXMPFiles_OpenForRead = 0x1,
    kXMPFiles_OpenForUpdate = 0x2,  // not offered: throws kXMPErr_Unimplemented
};

class XMPFile {
  public:
    XMPFile() = default;
    ~XMPFile() = default;
    XMPFile(const XMPFile&) = delete;
    XMPFile& operator=(const XMPFile&) = delete;

    // Answers false when the path is not an existing regular file. The format
    // code is not looked at: detection is always done. Throws kXMPErr_BadObject
    // when a file is open already.
    bool OpenFile(const std::string& path, std::uint32_t format = kXMP_UnknownFile,
                  std::uint32_t openFlags = kXMPFiles_OpenForRead);
    // Whether the open file has XMP (a packet, or properties from its format's
    // own metadata); parses it into meta (when not null) and throws on a
    // malformed packet, leaving meta with the format's properties. `packet`
    // gets the packet, when there is one.
    bool GetXMP(XMPMeta* meta = nullptr, std::string* packet = nullptr) const;
    void CloseFile(std::uint32_t closeFlags = 0);

  private:
    void JoinExtendedXMP(XMPMeta& meta) const;

    bool open_ = false;
    std::optional<std::string> packet_;
    std::vector<XMPPacketScanner::ExtendedPacket> extensions_;
    std::vector<XMPNode> native_;
};
