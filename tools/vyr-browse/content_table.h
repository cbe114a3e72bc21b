#pragma once
// A listing as an aligned table for people: a header line (`headers`, one
// per column), a rule, then one line per item in key order. Cells are separated by two
// spaces and padded to the widest cell of their column (the last column is
// not padded); a Name cell falls back to the item key when the item has no
// Name. Pure; any thread.

#include <string>
#include <vector>

#include "framework/provider_types.h"

namespace vyrbrowse {

// The same table appended to `out`.
void AppendContentTable(std::string& out, const Vyr::ContentMap& contents,
                        const std::vector<UTF16String>& columns,
                        const std::vector<UTF16String>& headers);

std::string FormatContentTable(const Vyr::ContentMap& contents,
                               const std::vector<UTF16String>& columns,
                               const std::vector<UTF16String>& headers);

}  // namespace vyrbrowse
