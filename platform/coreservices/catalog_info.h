#pragma once
// The File Manager's catalogue record: what a bulk catalogue read reports of
// one folder entry, and the bitmap that says which parts of it to fill.
//
// Parts that were not asked for are left as they were (the caller zero-fills
// its records once). Where the host's own file system keeps an attribute that
// Linux has no source for, the part holds what the File Manager reports for
// an entry without that attribute (see the source table in
// catalog_reader.cpp).

#include <cstdint>

namespace CoreServices {

using OSErr = int32_t;
using ItemCount = uint32_t;
using TextEncoding = uint32_t;
using OSType = uint32_t;
using FSCatalogInfoBitmap = uint32_t;

constexpr OSErr noErr = 0;
constexpr OSErr userCanceledErr = -128;
constexpr OSErr ioErr = -36;
constexpr OSErr fnfErr = -43;
constexpr OSErr paramErr = -50;
constexpr OSErr dirNFErr = -120;
constexpr OSErr errFSNoMoreItems = -1417;
constexpr OSErr afpAccessDenied = -5000;

constexpr FSCatalogInfoBitmap kFSCatInfoNone = 0;
constexpr FSCatalogInfoBitmap kFSCatInfoTextEncoding = 0x1;
constexpr FSCatalogInfoBitmap kFSCatInfoNodeFlags = 0x2;
constexpr FSCatalogInfoBitmap kFSCatInfoVolume = 0x4;
constexpr FSCatalogInfoBitmap kFSCatInfoParentDirID = 0x8;
constexpr FSCatalogInfoBitmap kFSCatInfoNodeID = 0x10;
constexpr FSCatalogInfoBitmap kFSCatInfoCreateDate = 0x20;
constexpr FSCatalogInfoBitmap kFSCatInfoContentMod = 0x40;
constexpr FSCatalogInfoBitmap kFSCatInfoAttrMod = 0x80;
constexpr FSCatalogInfoBitmap kFSCatInfoAccessDate = 0x100;
constexpr FSCatalogInfoBitmap kFSCatInfoBackupDate = 0x200;
constexpr FSCatalogInfoBitmap kFSCatInfoPermissions = 0x400;
constexpr FSCatalogInfoBitmap kFSCatInfoFinderInfo = 0x800;
constexpr FSCatalogInfoBitmap kFSCatInfoFinderXInfo = 0x1000;
constexpr FSCatalogInfoBitmap kFSCatInfoValence = 0x2000;
constexpr FSCatalogInfoBitmap kFSCatInfoDataSizes = 0x4000;
constexpr FSCatalogInfoBitmap kFSCatInfoRsrcSizes = 0x8000;
constexpr FSCatalogInfoBitmap kFSCatInfoSharingFlags = 0x10000;
constexpr FSCatalogInfoBitmap kFSCatInfoUserPrivs = 0x20000;
// Ours, beside the File Manager's parts: fill permissions.userAccess, the
// caller's effective rights. Asked apart from kFSCatInfoPermissions because
// the kernel is asked for them entry by entry.
constexpr FSCatalogInfoBitmap kFSCatInfoUserAccess = 0x40000000;

// nodeFlags bits.
constexpr uint16_t kFSNodeLockedMask = 0x0001;
constexpr uint16_t kFSNodeResOpenMask = 0x0004;
constexpr uint16_t kFSNodeDataOpenMask = 0x0008;
constexpr uint16_t kFSNodeIsDirectoryMask = 0x0010;
constexpr uint16_t kFSNodeCopyProtectMask = 0x0040;
constexpr uint16_t kFSNodeForkOpenMask = 0x0080;
constexpr uint16_t kFSNodeHardLinkMask = 0x0100;

// sharingFlags bits.
constexpr uint8_t kioFlAttribMountedMask = 0x08;

// userPrivileges bits.
constexpr uint8_t kioACUserNoSeeFolderMask = 0x01;
constexpr uint8_t kioACUserNoSeeFilesMask = 0x02;
constexpr uint8_t kioACUserNoMakeChangesMask = 0x04;
constexpr uint8_t kioACUserNotOwnerMask = 0x80;

// permissions.userAccess bits: the caller's effective rights.
constexpr uint8_t kUserAccessRead = 0x04;
constexpr uint8_t kUserAccessWrite = 0x02;
constexpr uint8_t kUserAccessExecute = 0x01;

// Text encodings.
constexpr TextEncoding kTextEncodingMacRoman = 0;

// An instant: whole seconds since 1904-01-01 00:00:00 UTC (the File Manager's
// epoch) and nanoseconds within the second. The zero value is what the File
// Manager reports for a date an entry does not have.
struct UTCDateTime {
    int64_t seconds = 0;
    uint32_t nanoseconds = 0;
};

// Seconds from the File Manager's epoch to the Unix epoch.
constexpr int64_t kUnixEpochInUTCDateTime = 2082844800;

struct Point {
    int16_t v = 0;
    int16_t h = 0;
};

struct Rect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

struct FSPermissionInfo {
    uint32_t userID = 0;
    uint32_t groupID = 0;
    uint8_t reserved1 = 0;
    uint8_t userAccess = 0;
    uint16_t mode = 0;
    uint32_t reserved2 = 0;
};

// Finder information. fileType and fileCreator belong to files, windowBounds
// to folders; finderFlags and location to both.
struct FinderInfo {
    OSType fileType = 0;
    OSType fileCreator = 0;
    Rect windowBounds;
    uint16_t finderFlags = 0;
    Point location;
};

// Extended Finder information. scrollPosition belongs to folders;
// extendedFinderFlags and putAwayFolderID to both.
struct ExtendedFinderInfo {
    Point scrollPosition;
    uint16_t extendedFinderFlags = 0;
    int32_t putAwayFolderID = 0;
};

struct FSCatalogInfo {
    uint16_t nodeFlags = 0;
    int16_t volume = 0;
    uint32_t parentDirID = 0;
    uint32_t nodeID = 0;
    uint8_t sharingFlags = 0;
    uint8_t userPrivileges = 0;
    UTCDateTime createDate;
    UTCDateTime contentModDate;
    UTCDateTime attributeModDate;
    UTCDateTime accessDate;
    UTCDateTime backupDate;
    FSPermissionInfo permissions;
    FinderInfo finderInfo;
    ExtendedFinderInfo extFinderInfo;
    uint64_t dataLogicalSize = 0;
    uint64_t dataPhysicalSize = 0;
    uint64_t rsrcLogicalSize = 0;
    uint64_t rsrcPhysicalSize = 0;
    uint32_t valence = 0;
    TextEncoding textEncodingHint = 0;
};

// An entry name as the catalogue holds it: up to 255 UTF-16 code units.
struct HFSUniStr255 {
    uint16_t length = 0;
    char16_t unicode[255] = {};
};

}  // namespace CoreServices
