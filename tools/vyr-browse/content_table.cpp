#include "tools/vyr-browse/content_table.h"

#include <algorithm>

#include "framework/provider_constants.h"
#include "tools/vyr-browse/field_value.h"
#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

using Line = std::vector<TerminalText>;

// `value` is null when the item has no such field.
TerminalText Cell(const UTF16String& key, const any_value_t* value, const UTF16String& column) {
    if (!value) return ToTerminalText(column == Vyr::kNameField ? key : u"");
    // Text, nearly every cell, is shown as it is without a copy.
    if (const auto* text = value->get_if<UTF16String>()) return ToTerminalText(*text);
    return ToTerminalText(FieldValueText(ShowFieldValue(*value)));
}

// Each item's cells are made once to measure them and once more to print
// them, so that a long listing never holds all its cells at once. The
// columns are taken in name order, so that one walk along an item's fields
// (which are in name order too) finds all its cells.
template <class Visit>
void ForEachItemLine(const Vyr::ContentMap& contents, const std::vector<UTF16String>& columns,
                     Visit visit) {
    std::vector<size_t> byName(columns.size());
    for (size_t i = 0; i < byName.size(); ++i) byName[i] = i;
    std::sort(byName.begin(), byName.end(),
              [&](size_t a, size_t b) { return columns[a] < columns[b]; });
    Line line(columns.size());
    for (const auto& [key, fields] : contents) {
        auto field = fields.begin();
        for (const size_t i : byName) {
            while (field != fields.end() && field->first < columns[i]) ++field;
            const bool found = field != fields.end() && field->first == columns[i];
            line[i] = Cell(key, found ? &field->second : nullptr, columns[i]);
        }
        visit(line);
    }
}

void Widen(std::vector<size_t>& widths, const Line& line) {
    for (size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].width);
}

void AppendLine(std::string& out, const Line& line, const std::vector<size_t>& widths) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) out += "  ";
        out += line[i].bytes;
        if (i + 1 < line.size()) out.append(widths[i] - line[i].width, ' ');
    }
    out += '\n';
}

}  // namespace

std::string FormatContentTable(const Vyr::ContentMap& contents,
                               const std::vector<UTF16String>& columns,
                               const std::vector<UTF16String>& headers) {
    Line header;
    for (const UTF16String& text : headers) header.push_back(ToTerminalText(text));
    std::vector<size_t> widths(columns.size(), 0);
    Widen(widths, header);
    ForEachItemLine(contents, columns, [&](const Line& line) { Widen(widths, line); });

    std::string out;
    AppendLine(out, header, widths);
    Line rule;
    for (size_t width : widths) rule.push_back(TerminalText{std::string(width, '-'), width});
    AppendLine(out, rule, widths);
    ForEachItemLine(contents, columns, [&](const Line& line) { AppendLine(out, line, widths); });
    return out;
}

}  // namespace vyrbrowse
