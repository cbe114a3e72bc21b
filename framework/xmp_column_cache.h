#pragma once
// The XMP columns of one listing, read at most once per file.
//
// The first lookup of a path reads the file's XMP with XMPSupport::MakeValue
// for every row of the cache's field set and keeps the field map under the
// path (bytewise, so paths that differ in case are different entries); later
// lookups answer from the kept map, also for files without XMP. Entries are
// never refreshed or evicted: the cache lives exactly as long as the listing
// that made it. One listing, one thread: there is no lock. A miss blocks on
// the file's reads.

#include <map>
#include <string>

#include "framework/provider_types.h"
#include "framework/xmp_cross_reference.h"

namespace Vyr {

struct XMPColumnCache {
    XMPSupport::FieldBitSet fields;  // the rows read on a miss
    std::map<std::string, ProviderValue> entries;
};

// out becomes (a copy of) the path's field map.
void GetCachedXMPFields(XMPColumnCache& cache, const std::string& path, ProviderValue& out);

// The text the path's field map holds under the property of `row`: answers
// true and replaces out when it holds a string; otherwise false with out
// unchanged (also for a row outside the cross-reference table).
bool GetXMPColumnString(XMPColumnCache& cache, const std::string& path, int row, std::string& out);

// The value the path's field map holds under the property of `row`, of any
// type: answers true and replaces out when the map has an entry; otherwise
// false with out unchanged (also for a row outside the cross-reference table).
bool GetXMPColumnValue(XMPColumnCache& cache, const std::string& path, int row, any_value_t& out);

}  // namespace Vyr
