#include "providers/filesystem/catalog_info_row.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

#include "framework/provider.h"
#include "platform/hulkin/project_lock_file.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/file_utils.h"
#include "providers/filesystem/catalog_value_formats.h"

namespace Vyr {
namespace {

using CoreServices::FSCatalogInfo;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

// The display-name choice, shared by every listing. The value belongs to the
// settings' change count stored after it; two threads refreshing at once read
// the same settings and store the same value.
class DisplayNameChoice {
  public:
    bool UseDisplayName() {
        const uint64_t count = oxucore::debug::DebugDatabase::ChangeCount();
        if (count != changeCount_.load(std::memory_order_acquire)) {
            const bool value = oxucore::debug::DebugDatabase::GetEntry(kUseFileSystemDisplayNameKey,
                                                                       "true") == "true";
            value_.exchange(value);
            changeCount_.store(count, std::memory_order_release);
        }
        return value_.load();
    }

  private:
    std::atomic<bool> value_{true};
    std::atomic<uint64_t> changeCount_{std::numeric_limits<uint64_t>::max()};
};

DisplayNameChoice gDisplayNameChoice;

// The record fields a flag column reads.
enum class FlagField {
    kNodeFlags,
    kUserAccess,
    kMode,
    kFinderFlags,
    kExtendedFinderFlags,
    kSharingFlags,
    kUserPrivileges,
};

// A column that shows `set` when all of `mask` is set and none of `unless`,
// else `clear`.
struct FlagColumn {
    size_t column;
    FlagField field;
    uint32_t mask;
    const char* set;
    const char* clear = "";
    uint32_t unless = 0;
};

constexpr FlagColumn kFlagColumns[] = {
    {4, FlagField::kNodeFlags, 0x0001, "locked"},
    {5, FlagField::kNodeFlags, 0x0004, "rsrc-open"},
    {6, FlagField::kNodeFlags, 0x0008, "data-open"},
    {7, FlagField::kNodeFlags, 0x0010, "directory"},
    {8, FlagField::kNodeFlags, 0x0040, "copy-protect"},
    {9, FlagField::kNodeFlags, 0x0080, "fork-open"},
    {10, FlagField::kNodeFlags, 0x0100, "hard-link"},
    {22, FlagField::kUserAccess, 0x80, "!", "-"},
    {23, FlagField::kUserAccess, 0x40, "!", "-"},
    {24, FlagField::kUserAccess, 0x20, "!", "-"},
    {25, FlagField::kUserAccess, 0x10, "!", "-"},
    {26, FlagField::kUserAccess, 0x08, "!", "-"},
    {27, FlagField::kUserAccess, 0x04, "read"},
    {28, FlagField::kUserAccess, 0x02, "write"},
    {29, FlagField::kUserAccess, 0x01, "execute"},
    {30, FlagField::kMode, 0x800, "U"},
    {31, FlagField::kMode, 0x400, "G"},
    {32, FlagField::kMode, 0x200, "T"},
    {33, FlagField::kMode, 0x100, "r"},
    {34, FlagField::kMode, 0x080, "w"},
    {35, FlagField::kMode, 0x040, "x"},
    {36, FlagField::kMode, 0x020, "r"},
    {37, FlagField::kMode, 0x010, "w"},
    {38, FlagField::kMode, 0x008, "x"},
    {39, FlagField::kMode, 0x004, "r"},
    {40, FlagField::kMode, 0x002, "w"},
    {41, FlagField::kMode, 0x001, "x"},
    {45, FlagField::kFinderFlags, 0x0001, "on-desk"},
    {46, FlagField::kFinderFlags, 0x0040, "shared"},
    {47, FlagField::kFinderFlags, 0x0080, "no-INITs"},
    {48, FlagField::kFinderFlags, 0x0100, "inited"},
    {49, FlagField::kFinderFlags, 0x0400, "custom-icon"},
    {50, FlagField::kFinderFlags, 0x0800, "stationary"},
    {51, FlagField::kFinderFlags, 0x1000, "name-locked"},
    {53, FlagField::kFinderFlags, 0x4000, "invisible"},
    {54, FlagField::kFinderFlags, 0x8000, "alias"},
    {64, FlagField::kExtendedFinderFlags, 0x8000, "invalid extended information"},
    {65, FlagField::kExtendedFinderFlags, 0x0100, "badge resource", "", 0x8000},
    {66, FlagField::kExtendedFinderFlags, 0x0004, "routing information resource", "", 0x8000},
    {72, FlagField::kSharingFlags, 0x04, "within-shared-point"},
    {73, FlagField::kSharingFlags, 0x08, "mounted"},
    {74, FlagField::kSharingFlags, 0x20, "shared-point"},
    {75, FlagField::kUserPrivileges, 0x01, "no-see-folders"},
    {76, FlagField::kUserPrivileges, 0x02, "no-see-files"},
    {77, FlagField::kUserPrivileges, 0x04, "no-make-changes"},
    {78, FlagField::kUserPrivileges, 0x80, "not-owner"},
};

uint32_t FlagFieldValue(const FSCatalogInfo& info, FlagField field) {
    switch (field) {
        case FlagField::kNodeFlags:
            return info.nodeFlags;
        case FlagField::kUserAccess:
            return info.permissions.userAccess;
        case FlagField::kMode:
            return info.permissions.mode;
        case FlagField::kFinderFlags:
            return info.finderInfo.finderFlags;
        case FlagField::kExtendedFinderFlags:
            return info.extFinderInfo.extendedFinderFlags;
        case FlagField::kSharingFlags:
            return info.sharingFlags;
        case FlagField::kUserPrivileges:
            return info.userPrivileges;
    }
    return 0;
}

using namespace XMPSupport;

// The XMP columns, each from a kXMPCrossReference row.
struct XMPColumn {
    size_t column;
    int property;
    // Replaces the first property's text when non-empty; kNoPreferred when none.
    int preferred;
};
constexpr int kNoPreferred = -1;

constexpr XMPColumn kXMPColumns[] = {
    {79, kStartTimecode, kAltTimecode}, {80, kTapeName, kAltTapeName},
    {81, kDescription, kNoPreferred},   {82, kScene, kNoPreferred},
    {83, kShotName, kNoPreferred},      {84, kLogComment, kNoPreferred},
};

class RowWriter {
  public:
    RowWriter(const MacDirectoryColumnSet& columns, ProviderValue& row)
        : columns_(columns), row_(row) {}

    bool Wants(size_t column) const { return columns_.test(column); }

    void Put(size_t column, any_value_t value) {
        row_.insert_or_assign(GetColumnKey(column), std::move(value));
    }

  private:
    const MacDirectoryColumnSet& columns_;
    ProviderValue& row_;
};

std::string NameColumn(const std::string& name, const std::string& fullPath) {
    // An ASCII name is both its own display name and its path's leaf.
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x80; }))
        return name;
    const UTF16String path = UTF8to16(fullPath);
    if (gDisplayNameChoice.UseDisplayName())
        return UTF16to8(Kel::PathUtils::GetLeafDisplayStringFromPath(path));
    return UTF16to8(Kel::PathUtils::GetFullFilePart(Kel::PathUtils::RemoveTrailingSlash(path)));
}

constexpr std::string_view kProjectExtension = ".stvproj";

// Whether the path ends in the project extension in some ASCII letter case,
// which its UTF-16 form must for FileHasExtension to hold: every other entry
// is passed over without converting its path.
bool EndsLikeAProject(const std::string& fullPath) {
    if (fullPath.size() < kProjectExtension.size()) return false;
    const auto tail = fullPath.end() - static_cast<std::ptrdiff_t>(kProjectExtension.size());
    return std::equal(kProjectExtension.begin(), kProjectExtension.end(), tail, [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
    });
}

any_value_t ProjectLockColumn(const std::string& fullPath) {
    if (!EndsLikeAProject(fullPath)) return std::string();
    const UTF16String path = UTF8to16(fullPath);
    if (!Kel::PathUtils::FileHasExtension(path, oxucore::string::ASCIIToUTF16(kProjectExtension)))
        return std::string();
    const auto lock = HK::ReadProjectLockFile(path, UTF16String(), UTF16String());
    if (!lock) return std::string();
    return lock->GetLockDescription();
}

std::string XMPColumnText(XMPColumnCache& cache, const std::string& fullPath,
                          const XMPColumn& column) {
    std::string text;
    GetXMPColumnString(cache, fullPath, column.property, text);
    if (column.preferred != kNoPreferred) {
        std::string preferred;
        GetXMPColumnString(cache, fullPath, column.preferred, preferred);
        if (!preferred.empty()) text = std::move(preferred);
    }
    return text;
}

std::string Dated(const CoreServices::UTCDateTime& instant) {
    std::string text;
    AppendUTCDateTime(text, instant);
    return text;
}

bool IsFolder(const FSCatalogInfo& info) {
    return info.nodeFlags & CoreServices::kFSNodeIsDirectoryMask;
}

// The columns made from the catalogue record alone, other than the flags.
struct RecordColumn {
    size_t column;
    any_value_t (*make)(const FSCatalogInfo&);
};

using Info = const FSCatalogInfo&;

const RecordColumn kRecordColumns[] = {
    {3,
     [](Info i) -> any_value_t {
         std::string text;
         AppendTextEncodingName(text, i.textEncodingHint);
         return text;
     }},
    {11, [](Info i) -> any_value_t { return FormatDecimal(i.volume); }},
    {12, [](Info i) -> any_value_t { return FormatDecimal(i.parentDirID); }},
    {13, [](Info i) -> any_value_t { return FormatDecimal(i.nodeID); }},
    {14, [](Info i) -> any_value_t { return Dated(i.createDate); }},
    {15, [](Info i) -> any_value_t { return Dated(i.contentModDate); }},
    {16, [](Info i) -> any_value_t { return Dated(i.attributeModDate); }},
    {17, [](Info i) -> any_value_t { return Dated(i.accessDate); }},
    {18, [](Info i) -> any_value_t { return Dated(i.backupDate); }},
    {19, [](Info i) -> any_value_t { return FormatDecimal(i.permissions.userID); }},
    {20, [](Info i) -> any_value_t { return FormatDecimal(i.permissions.groupID); }},
    {21, [](Info i) -> any_value_t { return FormatPosixFileType(i.permissions.mode & 0xF000); }},
    {42, [](Info i) -> any_value_t { return FormatDecimal(i.finderInfo.location.h); }},
    {43, [](Info i) -> any_value_t { return FormatDecimal(i.finderInfo.location.v); }},
    {44, [](Info i) -> any_value_t { return FormatDecimal(i.finderInfo.finderFlags & 0x000E); }},
    {55,
     [](Info i) -> any_value_t {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.top);
     }},
    {56,
     [](Info i) -> any_value_t {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.left);
     }},
    {57,
     [](Info i) -> any_value_t {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.bottom);
     }},
    {58,
     [](Info i) -> any_value_t {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.right);
     }},
    {59,
     [](Info i) -> any_value_t {
         return FormatOptionalOSType(!IsFolder(i), i.finderInfo.fileType);
     }},
    {60,
     [](Info i) -> any_value_t {
         return FormatOptionalOSType(!IsFolder(i), i.finderInfo.fileCreator);
     }},
    {61,
     [](Info i) -> any_value_t {
         return IsFolder(i) ? FormatDecimal(i.extFinderInfo.scrollPosition.h) : "0";
     }},
    {62,
     [](Info i) -> any_value_t {
         return IsFolder(i) ? FormatDecimal(i.extFinderInfo.scrollPosition.v) : "0";
     }},
    {63, [](Info i) -> any_value_t { return FormatDecimal(i.extFinderInfo.putAwayFolderID); }},
    {67, [](Info i) -> any_value_t { return FormatDecimal(i.valence); }},
    {68, [](Info i) -> any_value_t { return Provider::ByteSize_t(i.dataLogicalSize); }},
    {69, [](Info i) -> any_value_t { return Provider::ByteSize_t(i.dataPhysicalSize); }},
    {70, [](Info i) -> any_value_t { return Provider::ByteSize_t(i.rsrcLogicalSize); }},
    {71, [](Info i) -> any_value_t { return Provider::ByteSize_t(i.rsrcPhysicalSize); }},
};

void PutRecordColumns(RowWriter& out, const FSCatalogInfo& info) {
    for (const auto& flag : kFlagColumns) {
        if (!out.Wants(flag.column)) continue;
        const uint32_t value = FlagFieldValue(info, flag.field);
        const bool set = (value & flag.mask) == flag.mask && !(value & flag.unless);
        out.Put(flag.column, std::string(set ? flag.set : flag.clear));
    }
    for (const auto& column : kRecordColumns)
        if (out.Wants(column.column)) out.Put(column.column, column.make(info));
}

}  // namespace

XMPColumnCache MakeDirectoryXMPColumnCache() {
    XMPColumnCache cache;
    for (const int row : {kDescription, kTapeName, kAltTapeName, kStartTimecode, kAltTimecode,
                          kScene, kShotName, kLogComment})
        cache.fields.set(static_cast<size_t>(row));
    return cache;
}

std::string CatalogFullPath(const std::string& folderPath, const std::string& name) {
    if (!folderPath.empty() && folderPath.back() == '/') return folderPath + name;
    return folderPath + '/' + name;
}

std::string HfsNameToUtf8(const CoreServices::HFSUniStr255& name) {
    return UTF16to8(std::u16string_view(name.unicode, name.length));
}

bool IsBundlePath(const std::string& path) {
    return oxucore::utility::FileUtils::IsBundleDirectory(UTF8to16(path));
}

bool BuildCatalogInfoRow(const std::string& name, const MacDirectoryColumnSet& columns,
                         const std::string& folderPath, const FSCatalogInfo& info,
                         ProviderValue& row, XMPColumnCache& cache) {
    const std::string fullPath = CatalogFullPath(folderPath, name);
    if (fullPath.empty()) return false;
    RowWriter out(columns, row);
    if (out.Wants(kColumnName)) out.Put(kColumnName, NameColumn(name, fullPath));
    if (out.Wants(kColumnPath)) out.Put(kColumnPath, fullPath);
    PutRecordColumns(out, info);
    if (out.Wants(kColumnBundle))
        out.Put(kColumnBundle, std::string(IsBundlePath(fullPath) ? "bundle" : ""));
    for (const auto& xmp : kXMPColumns)
        if (out.Wants(xmp.column)) out.Put(xmp.column, XMPColumnText(cache, fullPath, xmp));
    if (out.Wants(kColumnProjectLocked)) out.Put(kColumnProjectLocked, ProjectLockColumn(fullPath));
    return true;
}

}  // namespace Vyr
