#include "tools/vyr-browse/content_table.h"

#include <algorithm>

#include "framework/provider_constants.h"
#include "tools/vyr-browse/field_value.h"
#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

using Line = std::vector<TerminalText>;

TerminalText Cell(const UTF16String& key, const Vyr::FieldMap& fields, const UTF16String& column) {
    auto field = fields.find(column);
    if (field == fields.end()) return ToTerminalText(column == Vyr::kNameField ? key : u"");
    return ToTerminalText(FieldValueText(ShowFieldValue(field->second)));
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
                               const std::vector<UTF16String>& columns) {
    std::vector<Line> lines;
    lines.reserve(contents.size() + 1);
    Line header;
    for (const UTF16String& column : columns) header.push_back(ToTerminalText(column));
    lines.push_back(std::move(header));
    for (const auto& [key, fields] : contents) {
        Line line;
        for (const UTF16String& column : columns) line.push_back(Cell(key, fields, column));
        lines.push_back(std::move(line));
    }

    std::vector<size_t> widths(columns.size(), 0);
    for (const Line& line : lines)
        for (size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].width);

    std::string out;
    AppendLine(out, lines[0], widths);
    Line rule;
    for (size_t width : widths) rule.push_back(TerminalText{std::string(width, '-'), width});
    AppendLine(out, rule, widths);
    for (size_t i = 1; i < lines.size(); ++i) AppendLine(out, lines[i], widths);
    return out;
}

}  // namespace vyrbrowse
