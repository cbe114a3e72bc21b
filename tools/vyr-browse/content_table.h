#pragma once
// A listing as an aligned table for people: a header line (`headers`, one
// per column), a rule, then one line per item in key order. Cells are separated by two
// spaces and padded to the widest cell of their column (the last column is
// not padded); a Name cell falls back to the item key when the item has no
// Name. Pure; any thread.

#include <string>
#include <vector>

#include "framework/provider_types.h"
#include "tools/vyr-browse/output_sink.h"

namespace vyrbrowse {

// The table written to `out` line by line: the column widths are measured
// first, without keeping the cells, so that no more than a block of the
// table's text is held at once.
void WriteContentTable(OutputSink& out, const Vyr::ContentMap& contents,
                       const std::vector<UTF16String>& columns,
                       const std::vector<UTF16String>& headers);

std::string FormatContentTable(const Vyr::ContentMap& contents,
                               const std::vector<UTF16String>& columns,
                               const std::vector<UTF16String>& headers);

}  // namespace vyrbrowse
