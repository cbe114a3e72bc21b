#include "providers/filesystem/catalog_listing.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/coreservices/catalog_reader.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/strings.h"
#include "platform/oxucore/trace.h"
#include "providers/filesystem/catalog_info_row.h"
#include "providers/filesystem/mac_directory_columns.h"

namespace Vyr {
namespace {

using namespace CoreServices;

constexpr std::string_view kTraceCategory = "MacProviderDirectory";

constexpr std::array<std::string_view, 15> kSystemEntries = {
    "automount", "bin", "cores",   "etc",     "net",
    "home",      "opt", "private", "sbin",    "sw",
    "tmp",       "usr", "var",     "Volumes", "Backups.backupdb"};

// The catalogue shows a '/' of a name as ':' (the path separator cannot be
// part of a name handed to the host's path utilities).
std::string EntryName(HFSUniStr255& name) {
    for (uint16_t i = 0; i < name.length; ++i)
        if (name.unicode[i] == u'/') name.unicode[i] = u':';
    return HfsNameToUtf8(name);
}

void TraceReadError(const std::string& folderPath, OSErr status) {
    oxucore::debug::Trace(
        kTraceCategory, 0,
        "listing ended early, error " + std::to_string(status) + ", for path: " + folderPath);
}

// A listing's two forms: the provider's (UTF-8) and the delivered one
// (16-bit keys and texts, see catalog_info_row.h).
struct ProviderForm {
    using Map = ProviderContentMap;
    static std::string Key(std::string&& name) { return std::move(name); }
};
struct DeliveredForm {
    using Map = ContentMap;
    static UTF16String Key(const std::string& name) { return oxucore::string::UTF8to16(name); }
};

// A row as read: the entry's name and its fields.
template <class Map>
using Row = std::pair<std::string, typename Map::mapped_type>;
// In a deque, whose blocks are given back as rows leave its end.
template <class Map>
using Rows = std::deque<Row<Map>>;

// The rows by name, a later row replacing an earlier one of the same name.
// Sorting first fills the map in order, which a large folder's rows in
// directory order would not; the rows' places are sorted, then each row is
// moved once to its place. They are sorted by their names' bytes, which is
// quick to compare and the order of the 16-bit keys for all but rare names
// (those still go to their place, only less quickly); equal names are equal
// keys and lie side by side, the later one last. The map is filled from the
// last row, each row's room given up as it moves into the map, so that the
// rows and the map are not both held whole at the end of a large listing.
template <class Form, class Map = typename Form::Map>
Map ContentMapOf(Rows<Map> rows) {
    std::vector<uint32_t> order = oxucore::string::OrderByName(
        uint32_t(rows.size()), [&rows](uint32_t i) { return std::string_view(rows[i].first); });
    oxucore::string::PutInOrder(rows, order);
    Map map;
    for (; !rows.empty(); rows.pop_back()) {
        // Of equal names the later row comes first from this end, and a key
        // the map holds already is not replaced.
        Row<Map>& row = rows.back();
        map.emplace_hint(map.begin(), Form::Key(std::move(row.first)), std::move(row.second));
    }
    return map;
}

// One listing's state: its iterator, its buffers (allocated once) and its rows.
template <class Form>
class Listing {
    using Map = typename Form::Map;

  public:
    Listing(const std::string& folderPath, const std::set<std::string>& fields,
            const std::function<bool()>& aborted)
        : folderPath_(folderPath),
          aborted_(aborted),
          rootLike_(IsRootLikeFolder(folderPath)),
          columns_(ComputeRequestedColumns(fields, which_)),
          cache_(MakeDirectoryXMPColumnCache()),
          infos_(kListingBatchSize),
          names_(kListingBatchSize) {
        // The effective rights cost a question to the kernel per entry: only
        // for the columns that show them.
        for (size_t column = kColumnReadAccess; column <= kColumnExecuteAccess; ++column)
            if (columns_[column]) which_ |= kFSCatInfoUserAccess;
    }

    Map Run() {
        // The rows' look-ups of derived names (sidecars) read the folder once
        // whoever calls: a caller without a scope of its own gets this one.
        oxucore::filesupport::FolderReadScope oneRead;
        bool isDirectory = false;
        if (FSPathMakeRef(folderPath_, &ref_, &isDirectory) != noErr || !isDirectory) return {};
        if (FSOpenIterator(ref_, kFSIterateFlat, &iterator_) != noErr) return {};
        const OSErr status = ReadBatches();
        FSCloseIterator(iterator_);
        if (status == userCanceledErr) return {};
        if (status != noErr) TraceReadError(folderPath_, status);
        return ContentMapOf<Form>(std::move(rows_));
    }

  private:
    bool Aborted() const { return aborted_ && aborted_(); }

    // The final status: noErr when every entry was read.
    OSErr ReadBatches() {
        int restarts = 0;
        for (;;) {
            if (Aborted()) return userCanceledErr;
            ItemCount count = 0;
            bool changed = false;
            OSErr status = FSGetCatalogInfoBulk(iterator_, kListingBatchSize, &count, &changed,
                                                which_, infos_.data(), names_.data());
            const bool last = status == errFSNoMoreItems;
            if (last) status = noErr;
            if (status == afpAccessDenied) return status;
            if (changed && restarts < kMaxListingRestarts) {
                ++restarts;
                rows_.clear();
                FSCloseIterator(iterator_);
                if (FSOpenIterator(ref_, kFSIterateFlat, &iterator_) != noErr) return ioErr;
                continue;
            }
            // The rows of a batch look their sidecars up in the folder as it was at
            // the batch's first look-up: a change to the folder shows from the next
            // batch on, and the catalogue's change check restarts the listing then.
            oxucore::filesupport::FolderStatusHold batchFolder(folderPath_);
            for (ItemCount i = 0; i < count; ++i) {
                if (Aborted()) return userCanceledErr;
                AddRow(names_[i], infos_[i]);
            }
            if (status != noErr || last) return status;
        }
    }

    void AddRow(HFSUniStr255& hfsName, const FSCatalogInfo& info) {
        const std::string name = EntryName(hfsName);
        if (name.empty() || name[0] == '.') return;
        if (rootLike_ && IsHiddenSystemEntry(name)) return;
        typename Map::mapped_type row;
        if (BuildCatalogInfoRow(name, columns_, folderPath_, info, row, cache_))
            rows_.emplace_back(name, std::move(row));
        // Each entry's XMP is asked for by its own row alone: keeping it for
        // the rest of the listing would only hold memory.
        cache_.entries.clear();
    }

    const std::string& folderPath_;
    const std::function<bool()>& aborted_;
    const bool rootLike_;
    FSCatalogInfoBitmap which_ = 0;
    const MacDirectoryColumnSet columns_;
    XMPColumnCache cache_;
    std::vector<FSCatalogInfo> infos_;
    std::vector<HFSUniStr255> names_;
    FSRef ref_;
    FSIterator iterator_;
    Rows<Map> rows_;
};

}  // namespace

bool IsRootLikeFolder(const std::string& folderPath) {
    if (folderPath == "/") return true;
    constexpr std::string_view kVolumes = "/Volumes/";
    return folderPath.compare(0, kVolumes.size(), kVolumes) == 0 &&
           folderPath.rfind('/') == kVolumes.size() - 1;
}

bool IsHiddenSystemEntry(const std::string& name) {
    for (const auto entry : kSystemEntries)
        if (name == entry) return true;
    return false;
}

ProviderContentMap ListCatalogFolder(const std::string& folderPath,
                                     const std::set<std::string>& fields,
                                     const std::function<bool()>& aborted) {
    return Listing<ProviderForm>(folderPath, fields, aborted).Run();
}

ContentMap ListCatalogFolderInDeliveredForm(const std::string& folderPath,
                                            const std::set<std::string>& fields,
                                            const std::function<bool()>& aborted) {
    return Listing<DeliveredForm>(folderPath, fields, aborted).Run();
}

}  // namespace Vyr
