#pragma once
// The 86 columns of the plain directory catalogue: each column's key (the
// field name callers request and rows carry), the localisation key of its
// label, and the catalogue-record parts its value is made from.
//
// Row i is column i; bit i of a column set stands for it. The table is made
// when the library is loaded and only read afterwards, from any thread.

#include <bitset>
#include <cstddef>
#include <set>
#include <string>

#include "platform/coreservices/catalog_info.h"

namespace Vyr {

struct MacDirectoryColumn {
    const char* key;
    const char* label;
    CoreServices::FSCatalogInfoBitmap catalogInfo;
};

constexpr size_t kMacDirectoryColumnCount = 86;
extern const MacDirectoryColumn kMacDirectoryColumns[kMacDirectoryColumnCount];

// Bits 86 to 127 are always clear.
using MacDirectoryColumnSet = std::bitset<128>;

// Row indexes the listing and the row builder address by name.
enum MacDirectoryColumnIndex : size_t {
    kColumnName = 0,
    kColumnPath = 1,
    kColumnExtraPath = 2,
    kColumnTextEncoding = 3,
    kColumnDirectory = 7,
    kColumnCreationDate = 14,
    kColumnReadAccess = 27,
    kColumnExecuteAccess = 29,
    kColumnBundle = 52,
    kColumnMediaStart = 79,
    kColumnProjectLocked = 85,
};

// The set of requested columns; ORs each requested column's record parts
// into `catalogInfo` (the caller starts it at 0). Names matching no key are
// ignored. Run once per listing, so rows test bits, never names.
MacDirectoryColumnSet ComputeRequestedColumns(const std::set<std::string>& requested,
                                              CoreServices::FSCatalogInfoBitmap& catalogInfo);

// The key of row `index` (0 to 85; not checked).
std::string GetColumnKey(size_t index);

}  // namespace Vyr
