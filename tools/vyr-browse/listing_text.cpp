/*
 * Writes the text form from top to bottom into the sink's buffer: path, claimants, table, count,
 * and a thumbnail line if there are any. The path and the claimants' names pass through
 * ToTerminalText, which escapes what a terminal would not show and reports the columns taken.
 */
#include <algorithm>

#include "tools/vyr-browse/content_table.h"
#include "tools/vyr-browse/listing_summary.h"
#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

// Right-aligns by bytes, which suits digits: "42" in width 5 gets three spaces. Longer text is
// left whole, and the test keeps the unsigned subtraction from wrapping.
std::string Padded(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Needs two passes, as the widest identification must be known before the first line is written.
std::string ClaimLines(const ListingSummary& summary) {
    size_t scoreWidth = 5;
    size_t idWidth = 0;
    for (const ClaimSummary& claim : summary.claims)
        idWidth = std::max(idWidth, ToTerminalText(claim.identification).width);
    std::string out;
    for (const ClaimSummary& claim : summary.claims) {
        TerminalText id = ToTerminalText(claim.identification);
        out += claim.identification == summary.provider ? "  * " : "    ";
        out += Padded(std::to_string(claim.score), scoreWidth) + "  " + id.bytes;
        // Pads by terminal columns, not bytes: with a widest identification of 10, one of width 4
        // gets 8 spaces, the last 2 being the gap.
        out.append(idWidth - id.width + 2, ' ');
        out += ToTerminalText(claim.name).bytes + '\n';
    }
    return out;
}

}  // namespace

void WriteListingText(const ListingSummary& summary, OutputSink& sink) {
    std::string& out = sink.Buffer();
    out += "path: " + ToTerminalText(summary.path).bytes + "\n";
    out += "providers (score, identification, name; * lists):\n" + ClaimLines(summary) + "\n";
    std::vector<UTF16String> headers;
    // Adds exactly one header per column, falling back to the key, so that headers and columns
    // stay parallel.
    for (const UTF16String& column : summary.columns) {
        auto label = summary.labels.find(column);
        headers.push_back(label == summary.labels.end() ? column : label->second);
    }
    WriteContentTable(sink, summary.contents, summary.columns, headers);
    size_t count = summary.contents.size();
    out += "\n" + std::to_string(count) + (count == 1 ? " item" : " items");
    if (summary.hiddenLeftOut > 0)
        out += " (" + std::to_string(summary.hiddenLeftOut) +
               (summary.hiddenLeftOut == 1 ? " hidden entry" : " hidden entries") + " left out)";
    out += "\n";
    if (!summary.thumbnails.empty())
        out += "thumbnails written: " + std::to_string(summary.thumbnails.size()) + "\n";
}

std::string FormatListingText(const ListingSummary& summary) {
    OutputSink out;
    WriteListingText(summary, out);
    return std::move(out).Text();
}

}  // namespace vyrbrowse
