/*
 * Builds one listing row from a file's or folder's catalogue record, its path, its XMP metadata
 * and its project lock. BuildRow forms the full path, then offers each group of columns to a
 * RowWriter, which takes cells in any order and writes them into the row by sorted key when it is
 * destroyed. Constant tables pair a column number with the way its value is made, and RowForm
 * decides whether texts and keys end up as UTF-8 or 16-bit. Work is done only for requested
 * columns, as some of it reads the disk. Column order, shared texts and group sets are built on
 * first use and then only read; the display-name choice is refreshed through atomics.
 */
#include "providers/filesystem/catalog_info_row.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "framework/provider.h"
#include "framework/provider_wrapper.h"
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
    // Answers from the stored value while the settings' change count stands still, so a listing of
    // many entries does not look up the setting's text for each name.
    bool UseDisplayName() {
        // The count is taken before the setting is read. If the setting changes in between, the
        // older count is what gets stored, and the next call sees a mismatch and reads again.
        const uint64_t count = oxucore::debug::DebugDatabase::ChangeCount();
        if (count != changeCount_.load(std::memory_order_acquire)) {
            // A missing entry yields the default "true"; a text other than exactly "true", such as
            // "TRUE" or "1", turns display names off.
            const bool value = oxucore::debug::DebugDatabase::GetEntry(kUseFileSystemDisplayNameKey,
                                                                       "true") == "true";
            // The value must go in before the count: the release store below, paired with the
            // acquire load above, lets a thread that sees the new count also see this value. In
            // the other order it could match the count and still use the old choice.
            value_.exchange(value);
            changeCount_.store(count, std::memory_order_release);
        }
        return value_.load();
    }

  private:
    std::atomic<bool> value_{true};
    // Starts at a number the settings' count is not expected to reach, so the first call finds a
    // mismatch and reads the setting instead of trusting the initial true.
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
    // Index into kMacDirectoryColumns, and the bit to test in the requested set.
    size_t column;
    FlagField field;
    uint32_t mask;
    const char* set;
    const char* clear = "";
    // With the default 0 the test `value & unless` is zero, so nothing holds the flag back.
    uint32_t unless = 0;
};

// An entry's position in this table is also its index in SharedTexts and the argument of PutFlag;
// its column number is separate. Columns 30 to 41 spell out the low twelve mode bits one by one:
// mode 0x1ED fills 33 to 35 with r, w, x, then 36 and 38 with r and x, and 39 and 41 with r and x,
// leaving 37 and 40 empty.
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

// Brings the record's separate flag fields to one 32-bit type, so that a single mask test in
// PutRecordColumns serves the whole flag table.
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
    // Reached only for a value outside the enumeration. Without a default case, compilers can warn
    // when a new enumerator is left out of the switch.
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
// Negative, so it cannot be a cross-reference row: those numbers are also used as bit positions.
constexpr int kNoPreferred = -1;

// For the first two columns the alternate property wins over the plain one whenever it has text;
// the other four have a single source.
constexpr XMPColumn kXMPColumns[] = {
    {79, kStartTimecode, kAltTimecode}, {80, kTapeName, kAltTapeName},
    {81, kDescription, kNoPreferred},   {82, kScene, kNoPreferred},
    {83, kShotName, kNoPreferred},      {84, kLogComment, kNoPreferred},
};

// The two forms a row is built in: UTF-8 texts under UTF-8 keys, as
// providers list, or 16-bit texts under 16-bit keys, as the wrapper hands
// rows out. Each text is made once, in the form its row takes.
template <class Row>
struct RowForm;

template <>
struct RowForm<ProviderValue> {
    // The reference stays good for the life of the process, since the key list is built once and
    // not changed afterwards. The column must be a valid index, as nothing checks it here.
    static const std::string& Key(size_t column) { return ColumnKeys()[column]; }
    static any_value_t Text(std::string&& text) { return std::move(text); }
    static any_value_t Constant(std::string_view text) {
        return any_value_t::Constant(std::string(text));
    }
    // Passes the value on untouched, so a project lock's 16-bit description stays 16-bit even in a
    // UTF-8 row.
    static any_value_t Value(any_value_t&& value) { return std::move(value); }

  private:
    static const std::vector<std::string>& ColumnKeys() {
        static const std::vector<std::string> keys = [] {
            std::vector<std::string> made;
            for (const auto& column : kMacDirectoryColumns) made.emplace_back(column.key);
            return made;
        }();
        return keys;
    }
};

template <>
struct RowForm<FieldMap> {
    static const UTF16String& Key(size_t column) { return ColumnKeys()[column]; }
    // Takes a reference where the UTF-8 form takes an rvalue: the conversion makes a new string,
    // so there is nothing to gain from moving the old one.
    static any_value_t Text(const std::string& text) { return UTF8to16(text); }
    static any_value_t Constant(std::string_view text) {
        return any_value_t::Constant(UTF8to16(text));
    }
    static any_value_t Value(any_value_t&& value) {
        return ProviderWrapper::ConvertValueToUTF16(value);
    }

  private:
    static const std::vector<UTF16String>& ColumnKeys() {
        static const std::vector<UTF16String> keys = [] {
            std::vector<UTF16String> made;
            for (const auto& column : kMacDirectoryColumns) made.push_back(UTF8to16(column.key));
            return made;
        }();
        return keys;
    }
};

// The texts most cells of a listing hold, made once per form and shared by
// every row: the empty text, each one-character ASCII text, and the two
// texts of each flag column.
template <class Row>
class SharedTexts {
  public:
    // Never taken apart: rows made on any thread may hold its values until
    // the process ends.
    static const SharedTexts& Get() {
        // Initialising a local static is thread-safe in C++, so threads that arrive together get
        // the same finished tables. Each row form has its own set.
        static const SharedTexts* const texts = new SharedTexts;
        return *texts;
    }

    // The shared value of `text`, or null when it has none.
    const any_value_t* Find(std::string_view text) const {
        if (text.size() > 1) return nullptr;
        // The character code is the slot number: "r" is 0x72 and takes slot 114, and the empty
        // text takes slot 0. The unsigned cast keeps bytes from 0x80 up from becoming negative;
        // they fall past the last slot and get null, as such a byte alone is not a UTF-8
        // character.
        const unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        return c < kShortTexts ? &short_[c] : nullptr;
    }
    // Slot 0 of a pair is the clear text and slot 1 the set text, the order in which the
    // constructor adds them.
    const any_value_t& Flag(size_t flag, bool set) const { return flags_[flag][set ? 1 : 0]; }

  private:
    static constexpr unsigned kShortTexts = 0x80;

    SharedTexts() {
        // The empty text has to be added first: the loop below starts at character 1, and only
        // then does each slot number equal its character code.
        short_.push_back(RowForm<Row>::Constant(""));
        for (unsigned c = 1; c < kShortTexts; ++c)
            short_.push_back(RowForm<Row>::Constant(std::string(1, static_cast<char>(c))));
        // Walks kFlagColumns in table order, which is what makes a table position usable as the
        // index in Flag.
        for (const auto& flag : kFlagColumns)
            flags_.push_back(
                {RowForm<Row>::Constant(flag.clear), RowForm<Row>::Constant(flag.set)});
    }

    // Not changed after construction; Find hands out pointers into it, which growth could leave
    // dangling.
    std::vector<any_value_t> short_;
    std::vector<std::array<any_value_t, 2>> flags_;
};

// Each column's place in the order of the keys, so that a row's cells go
// into its map each at the end, with no search.
struct KeyOrder {
    // Sorts the column numbers by key, then records the result in both directions. With three
    // columns keyed "c", "a", "b", columnAt becomes {1, 2, 0} and placeOf {2, 0, 1}. Places and
    // columns are held in single bytes, so the table may have at most 256 columns.
    KeyOrder() {
        std::array<uint8_t, kMacDirectoryColumnCount> columns;
        for (size_t i = 0; i < columns.size(); ++i) columns[i] = static_cast<uint8_t>(i);
        std::sort(columns.begin(), columns.end(), [](uint8_t a, uint8_t b) {
            return std::string_view(kMacDirectoryColumns[a].key) <
                   std::string_view(kMacDirectoryColumns[b].key);
        });
        for (size_t place = 0; place < columns.size(); ++place) {
            placeOf[columns[place]] = static_cast<uint8_t>(place);
            columnAt[place] = columns[place];
        }
    }
    static const KeyOrder& Get() {
        static const KeyOrder order;
        return order;
    }

    // Indexed by column number, giving its place; columnAt is the inverse, indexed by place.
    std::array<uint8_t, kMacDirectoryColumnCount> placeOf;
    std::array<uint8_t, kMacDirectoryColumnCount> columnAt;
};

// Collects a row's cells by their keys' places, then writes them into the
// row in key order when it goes out of scope.
template <class Row>
class RowWriter {
  public:
    // Keeps references only, so the column set and the row must both outlive the writer.
    RowWriter(const MacDirectoryColumnSet& columns, Row& row) : columns_(columns), row_(row) {}
    ~RowWriter() {
        // Visits just the filled places, from lowest to highest, which is ascending key order. The
        // end position is a hint: in an empty map each cell lands there directly, while a row that
        // already has entries still gets the right result, with a search where the hint does not
        // fit. _Find_first and _Find_next are libstdc++ extensions that return size() when no bit
        // is left.
        const KeyOrder& order = KeyOrder::Get();
        for (size_t place = filled_._Find_first(); place < filled_.size();
             place = filled_._Find_next(place))
            row_.insert_or_assign(row_.end(), RowForm<Row>::Key(order.columnAt[place]),
                                  std::move(cells_[place]));
    }
    // A copy would write its cells into the same row a second time from its own destructor.
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    // Whether any of `group` is requested.
    bool WantsAny(const MacDirectoryColumnSet& group) const { return (columns_ & group).any(); }
    bool Wants(size_t column) const { return columns_.test(column); }

    // Does not check that the column was requested; callers ask Wants first. A second value for
    // the same column replaces the first.
    void Put(size_t column, any_value_t value) {
        const size_t place = KeyOrder::Get().placeOf[column];
        cells_[place] = std::move(value);
        filled_.set(place);
    }
    // Takes the text by value so that a longer one can be moved into its cell. Empty and
    // one-character ASCII texts, such as the "0" of many number columns, use the shared value
    // instead of a new one.
    void PutText(size_t column, std::string text) {
        if (const any_value_t* shared = SharedTexts<Row>::Get().Find(text))
            Put(column, *shared);
        else
            Put(column, RowForm<Row>::Text(std::move(text)));
    }
    // The text of kFlagColumns[flag] for a set or clear flag.
    void PutFlag(size_t flag, bool set) {
        Put(kFlagColumns[flag].column, SharedTexts<Row>::Get().Flag(flag, set));
    }
    // A value of any type, its UTF-8 texts made 16-bit in that form.
    void PutValue(size_t column, any_value_t value) {
        Put(column, RowForm<Row>::Value(std::move(value)));
    }

  private:
    const MacDirectoryColumnSet& columns_;
    Row& row_;
    // Indexed by place in key order, not by column number.
    std::array<any_value_t, kMacDirectoryColumnCount> cells_;
    // Also indexed by place, although its type is otherwise used for sets of column numbers; it
    // must not be combined with columns_.
    MacDirectoryColumnSet filled_;
};

// A plain name such as "Clip 1" returns at once, without a path conversion or a look at the
// setting; an empty name does too. One non-ASCII byte, as in "Café", sends the name through its
// full path.
std::string NameColumn(const std::string& name, const std::string& fullPath) {
    // An ASCII name is both its own display name and its path's leaf.
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x80; }))
        return name;
    const UTF16String path = UTF8to16(fullPath);
    if (gDisplayNameChoice.UseDisplayName())
        return UTF16to8(Kel::PathUtils::GetLeafDisplayStringFromPath(path));
    return UTF16to8(Kel::PathUtils::GetFullFilePart(Kel::PathUtils::RemoveTrailingSlash(path)));
}

// Has to stay lower-case: the comparison below folds only the path's letters.
constexpr std::string_view kProjectExtension = ".stvproj";

// Whether the path ends in the project extension in some ASCII letter case,
// which its UTF-16 form must for FileHasExtension to hold: every other entry
// is passed over without converting its path.
bool EndsLikeAProject(const std::string& fullPath) {
    // A shorter path must leave here, or the subtraction below would step before the start of the
    // string.
    if (fullPath.size() < kProjectExtension.size()) return false;
    const auto tail = fullPath.end() - static_cast<std::ptrdiff_t>(kProjectExtension.size());
    // Folds A to Z by arithmetic, independent of the locale: "S" becomes "s", so "/a/Show.STVPROJ"
    // passes. Other bytes are compared as they are.
    return std::equal(kProjectExtension.begin(), kProjectExtension.end(), tail, [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
    });
}

// The lock's description (16-bit text), or the empty UTF-8 text.
any_value_t ProjectLockColumn(const std::string& fullPath) {
    // The result is a UTF-8 text when empty and a 16-bit text when there is a lock, so it has to
    // reach the row through PutValue and not PutText.
    if (!EndsLikeAProject(fullPath)) return std::string();
    const UTF16String path = UTF8to16(fullPath);
    // The byte test above only rules entries out; this call on the converted path has the final
    // say before the lock file is read.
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
    // The alternate goes into its own string, so that an empty one leaves the first text standing.
    // With "01:00:00:00" and an alternate "02:00:00:00" the column shows the latter.
    if (column.preferred != kNoPreferred) {
        std::string preferred;
        GetXMPColumnString(cache, fullPath, column.preferred, preferred);
        if (!preferred.empty()) text = std::move(preferred);
    }
    return text;
}

// Turns the appending formatter into one that returns its text, so a date column fits in a single
// expression.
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
    // A plain function pointer, so the table's lambdas cannot capture anything and depend on the
    // record alone.
    std::string (*make)(const FSCatalogInfo&);
};

using Info = const FSCatalogInfo&;

// Column 21 passes on just the top four mode bits, so 0x41ED is formatted from 0x4000; the lower
// twelve belong to the flag columns. Column 44 keeps its bits in place without shifting them:
// finder flags 0x040C give 0x000C, shown as "12".
const RecordColumn kRecordColumns[] = {
    {3,
     [](Info i) -> std::string {
         std::string text;
         AppendTextEncodingName(text, i.textEncodingHint);
         return text;
     }},
    {11, [](Info i) -> std::string { return FormatDecimal(i.volume); }},
    {12, [](Info i) -> std::string { return FormatDecimal(i.parentDirID); }},
    {13, [](Info i) -> std::string { return FormatDecimal(i.nodeID); }},
    {14, [](Info i) -> std::string { return Dated(i.createDate); }},
    {15, [](Info i) -> std::string { return Dated(i.contentModDate); }},
    {16, [](Info i) -> std::string { return Dated(i.attributeModDate); }},
    {17, [](Info i) -> std::string { return Dated(i.accessDate); }},
    {18, [](Info i) -> std::string { return Dated(i.backupDate); }},
    {19, [](Info i) -> std::string { return FormatDecimal(i.permissions.userID); }},
    {20, [](Info i) -> std::string { return FormatDecimal(i.permissions.groupID); }},
    {21, [](Info i) -> std::string { return FormatPosixFileType(i.permissions.mode & 0xF000); }},
    {42, [](Info i) -> std::string { return FormatDecimal(i.finderInfo.location.h); }},
    {43, [](Info i) -> std::string { return FormatDecimal(i.finderInfo.location.v); }},
    {44, [](Info i) -> std::string { return FormatDecimal(i.finderInfo.finderFlags & 0x000E); }},
    {55,
     [](Info i) -> std::string {
         // The formatter is told whether the value applies: true for a folder and false for a
         // file, as window bounds belong to folders. The file type and creator below use the
         // opposite condition.
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.top);
     }},
    {56,
     [](Info i) -> std::string {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.left);
     }},
    {57,
     [](Info i) -> std::string {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.bottom);
     }},
    {58,
     [](Info i) -> std::string {
         return FormatOptionalShort(IsFolder(i), i.finderInfo.windowBounds.right);
     }},
    {59,
     [](Info i) -> std::string {
         return FormatOptionalOSType(!IsFolder(i), i.finderInfo.fileType);
     }},
    {60,
     [](Info i) -> std::string {
         return FormatOptionalOSType(!IsFolder(i), i.finderInfo.fileCreator);
     }},
    {61,
     [](Info i) -> std::string {
         // A file shows "0" here, chosen without reading its scroll position.
         return IsFolder(i) ? FormatDecimal(i.extFinderInfo.scrollPosition.h) : "0";
     }},
    {62,
     [](Info i) -> std::string {
         return IsFolder(i) ? FormatDecimal(i.extFinderInfo.scrollPosition.v) : "0";
     }},
    {63, [](Info i) -> std::string { return FormatDecimal(i.extFinderInfo.putAwayFolderID); }},
    {67, [](Info i) -> std::string { return FormatDecimal(i.valence); }},
};

// The size columns, byte counts rather than texts.
struct SizeColumn {
    size_t column;
    uint64_t (*make)(const FSCatalogInfo&);
};

const SizeColumn kSizeColumns[] = {
    {68, [](Info i) -> uint64_t { return i.dataLogicalSize; }},
    {69, [](Info i) -> uint64_t { return i.dataPhysicalSize; }},
    {70, [](Info i) -> uint64_t { return i.rsrcLogicalSize; }},
    {71, [](Info i) -> uint64_t { return i.rsrcPhysicalSize; }},
};

// The columns of a table, to skip the whole table when none is requested.
template <class Table>
MacDirectoryColumnSet ColumnsOf(const Table& table) {
    // Works for any table whose entries have a `column` member; a new table needs only that to be
    // usable in a group test.
    MacDirectoryColumnSet columns;
    for (const auto& entry : table) columns.set(entry.column);
    return columns;
}

template <class Row>
void PutRecordColumns(RowWriter<Row>& out, const FSCatalogInfo& info) {
    // Computed on the first call for each row form. A further table handled below must be added to
    // this union, or its columns are skipped whenever they are requested without one from the
    // other tables.
    static const MacDirectoryColumnSet kRecordGroup =
        ColumnsOf(kFlagColumns) | ColumnsOf(kRecordColumns) | ColumnsOf(kSizeColumns);
    if (!out.WantsAny(kRecordGroup)) return;
    // Goes by index, since PutFlag finds both the column and its shared texts by table position.
    for (size_t i = 0; i < std::size(kFlagColumns); ++i) {
        const FlagColumn& flag = kFlagColumns[i];
        if (!out.Wants(flag.column)) continue;
        // The record is read only after Wants has passed, here and in the loops below, so parts
        // that belong to unrequested columns are not touched.
        const uint32_t value = FlagFieldValue(info, flag.field);
        // All bits of the mask must be set and none of `unless`. Extended flags 0x8100 show column
        // 64 but leave 65 clear, because 0x8000 holds it back; 0x0100 alone shows 65.
        out.PutFlag(i, (value & flag.mask) == flag.mask && !(value & flag.unless));
    }
    for (const auto& column : kRecordColumns)
        if (out.Wants(column.column)) out.PutText(column.column, column.make(info));
    // Sizes go in through Put as typed byte counts, the same in both row forms, with no text
    // conversion.
    for (const auto& column : kSizeColumns)
        if (out.Wants(column.column))
            out.Put(column.column, Provider::ByteSize_t(column.make(info)));
}

}  // namespace

XMPColumnCache MakeDirectoryXMPColumnCache() {
    XMPColumnCache cache;
    // Must cover each property and alternate named in kXMPColumns; a column added there needs its
    // property set here as well.
    for (const int row : {kDescription, kTapeName, kAltTapeName, kStartTimecode, kAltTimecode,
                          kScene, kShotName, kLogComment})
        cache.fields.set(static_cast<size_t>(row));
    return cache;
}

std::string CatalogFullPath(const std::string& folderPath, const std::string& name) {
    // The empty test comes first because back() on an empty string is undefined. "/Vol/A" and
    // "/Vol/A/" with "b" both give "/Vol/A/b", and an empty folder gives "/b".
    if (!folderPath.empty() && folderPath.back() == '/') return folderPath + name;
    return folderPath + '/' + name;
}

std::string HfsNameToUtf8(const CoreServices::HFSUniStr255& name) {
    // The length is passed explicitly because the fixed array carries a count and need not end in
    // a null.
    return UTF16to8(std::u16string_view(name.unicode, name.length));
}

bool IsBundlePath(const std::string& path) {
    return oxucore::utility::FileUtils::IsBundleDirectory(UTF8to16(path));
}

namespace {

template <class Row>
bool BuildRow(const std::string& name, const MacDirectoryColumnSet& columns,
              const std::string& folderPath, const FSCatalogInfo& info, Row& row,
              XMPColumnCache& cache) {
    const std::string fullPath = CatalogFullPath(folderPath, name);
    if (fullPath.empty()) return false;
    // The row receives its cells only when this object is destroyed, after the return value is
    // set. Code in this function must not expect to find them in `row`, and the blocks below may
    // stand in any order.
    RowWriter<Row> out(columns, row);
    if (out.Wants(kColumnName)) out.PutText(kColumnName, NameColumn(name, fullPath));
    if (out.Wants(kColumnPath)) out.PutText(kColumnPath, fullPath);
    PutRecordColumns(out, info);
    // The bundle question is asked only when its column is wanted, since it costs a path
    // conversion and a call for each entry.
    if (out.Wants(kColumnBundle))
        out.PutText(kColumnBundle, IsBundlePath(fullPath) ? "bundle" : "");
    static const MacDirectoryColumnSet kXMPGroup = ColumnsOf(kXMPColumns);
    // The group test spares a listing without XMP columns the walk through the table; the cache is
    // used only inside it.
    if (out.WantsAny(kXMPGroup))
        for (const auto& xmp : kXMPColumns)
            if (out.Wants(xmp.column)) out.PutText(xmp.column, XMPColumnText(cache, fullPath, xmp));
    if (out.Wants(kColumnProjectLocked))
        out.PutValue(kColumnProjectLocked, ProjectLockColumn(fullPath));
    return true;
}

}  // namespace

// The type of `row` alone selects the form. Both overloads run the same template, so a column
// added to BuildRow appears in UTF-8 and 16-bit rows alike.
bool BuildCatalogInfoRow(const std::string& name, const MacDirectoryColumnSet& columns,
                         const std::string& folderPath, const FSCatalogInfo& info,
                         ProviderValue& row, XMPColumnCache& cache) {
    return BuildRow(name, columns, folderPath, info, row, cache);
}

bool BuildCatalogInfoRow(const std::string& name, const MacDirectoryColumnSet& columns,
                         const std::string& folderPath, const FSCatalogInfo& info, FieldMap& row,
                         XMPColumnCache& cache) {
    return BuildRow(name, columns, folderPath, info, row, cache);
}

}  // namespace Vyr
