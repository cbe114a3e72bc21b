#pragma once
// Everything vyr-browse reports about one listing, and its two printed
// forms: text for people and a JSON document for programs. Pure but for
// the sink written to; any thread.

#include <map>
#include <string>
#include <vector>

#include "framework/provider_types.h"
#include "tools/vyr-browse/output_sink.h"

namespace vyrbrowse {

// One provider that claims the path.
struct ClaimSummary {
    UTF16String identification;
    UTF16String name;  // the provider's display name
    int score = 0;
};

struct ListingSummary {
    UTF16String path;
    // Highest score first.
    std::vector<ClaimSummary> claims;
    // The identification of the provider that listed the path.
    UTF16String provider;
    std::vector<UTF16String> columns;
    // Column key to its label as the user reads it; columns without one go
    // by their key.
    std::map<UTF16String, UTF16String> labels;
    Vyr::ContentMap contents;
    // Item key to the thumbnail file written for it.
    std::map<UTF16String, std::string> thumbnails;
    // Hidden entries of a folder that listed no item, which the listing left
    // out; the text form names them so that an empty table is not a puzzle.
    size_t hiddenLeftOut = 0;
};

// The path, the claimants (the listing one marked), the table of the items
// headed by the column labels, and their count (with the hidden entries left
// out, when there are any), written to `out` row by row.
void WriteListingText(const ListingSummary& summary, OutputSink& out);
std::string FormatListingText(const ListingSummary& summary);

// One JSON object:
//   {"path": ..., "provider": <identification>,
//    "providers": [{"identification", "name", "score"}, ...],
//    "columns": [<key>, ...], "labels": {<key>: <label>, ...},
//    "items": [{"key": ..., "fields": {<column>: <value>, ...},
//               "thumbnail": <file>}, ...]}
// Items come in key order; "fields" holds every shown column in column
// order, null where the item has no value; "labels" holds the shown
// columns that have a label; "thumbnail" only where one was
// written. Values: strings, numbers for byte sizes and integers, true or
// false, arrays, null for the empty value, "<type>" for values with no
// text form.
//
// The text is valid UTF-8. A name byte that was not UTF-8 (a lone surrogate
// U+DC80..U+DCFF) is written as the escape \udcXX, which keeps the name
// exact for readers that map such escapes back to bytes (Python's
// surrogateescape, JavaScript strings); readers that require valid Unicode
// reject those strings.
//
// Written to `out` item by item.
void WriteListingJSON(const ListingSummary& summary, OutputSink& out);
std::string FormatListingJSON(const ListingSummary& summary);

}  // namespace vyrbrowse
