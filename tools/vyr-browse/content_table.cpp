#include "tools/vyr-browse/content_table.h"

#include <algorithm>

#include "framework/provider_constants.h"
#include "tools/vyr-browse/field_value.h"
#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

// Appends a cell's text to `out` and returns its width. `value` is null when
// the item has no such field.
size_t AppendCell(std::string& out, const UTF16String& key, const any_value_t* value,
                  bool nameColumn) {
    if (!value) return nameColumn ? AppendTerminalText(out, key) : 0;
    // Text, nearly every cell, is shown as it is without a copy; numbers
    // and flags are ASCII digits and words, one column each.
    if (const auto* text = value->get_if<UTF16String>()) return AppendTerminalText(out, *text);
    const size_t start = out.size();
    if (AppendScalarText(out, *value)) return out.size() - start;
    return AppendTerminalText(out, FieldValueText(ShowFieldValue(*value)));
}

// The width AppendCell would return, measured without keeping the text.
size_t CellWidth(const UTF16String& key, const any_value_t* value, bool nameColumn) {
    if (!value) return nameColumn ? TerminalWidth(key) : 0;
    if (const auto* text = value->get_if<UTF16String>()) return TerminalWidth(*text);
    std::string written;
    return AppendCell(written, key, value, nameColumn);
}

class Table {
  public:
    Table(const Vyr::ContentMap& contents, const std::vector<UTF16String>& columns,
          const std::vector<UTF16String>& headers)
        : contents_(contents),
          headers_(headers),
          fields_(columns),
          nameColumn_(columns.size()),
          widths_(columns.size(), 0) {
        for (size_t i = 0; i < columns.size(); ++i) nameColumn_[i] = columns[i] == Vyr::kNameField;
    }

    void Write(OutputSink& out) {
        MeasureColumns();
        std::string& text = out.Buffer();
        for (size_t i = 0; i < headers_.size(); ++i)
            Pad(text, i, AppendTerminalText(text, headers_[i]));
        text += '\n';
        for (size_t i = 0; i < widths_.size(); ++i) {
            if (i > 0) text.append(2, ' ');
            text.append(widths_[i], '-');
        }
        text += '\n';
        for (const auto& [key, fields] : contents_) {
            const auto& line = fields_.Of(fields);
            for (size_t i = 0; i < line.size(); ++i)
                Pad(text, i, AppendCell(text, key, line[i], nameColumn_[i]));
            text += '\n';
            out.EndRow();
        }
    }

  private:
    // The widest cell of each column.
    void MeasureColumns() {
        for (size_t i = 0; i < headers_.size(); ++i)
            widths_[i] = std::max(widths_[i], TerminalWidth(headers_[i]));
        for (const auto& [key, fields] : contents_) {
            const auto& line = fields_.Of(fields);
            for (size_t i = 0; i < line.size(); ++i)
                widths_[i] = std::max(widths_[i], CellWidth(key, line[i], nameColumn_[i]));
        }
    }

    // After the cell of column `i`, `width` wide: the padding to the
    // column's width and the separator, or nothing after the last one.
    void Pad(std::string& text, size_t i, size_t width) const {
        if (i + 1 < widths_.size()) text.append(widths_[i] - width + 2, ' ');
    }

    const Vyr::ContentMap& contents_;
    const std::vector<UTF16String>& headers_;
    ColumnFields fields_;
    std::vector<bool> nameColumn_;
    std::vector<size_t> widths_;
};

}  // namespace

void WriteContentTable(OutputSink& out, const Vyr::ContentMap& contents,
                       const std::vector<UTF16String>& columns,
                       const std::vector<UTF16String>& headers) {
    Table(contents, columns, headers).Write(out);
}

std::string FormatContentTable(const Vyr::ContentMap& contents,
                               const std::vector<UTF16String>& columns,
                               const std::vector<UTF16String>& headers) {
    OutputSink out;
    WriteContentTable(out, contents, columns, headers);
    return std::move(out).Text();
}

}  // namespace vyrbrowse
