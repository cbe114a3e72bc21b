#include "tools/vyr-browse/content_table.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "framework/provider_constants.h"
#include "tools/vyr-browse/field_value.h"
#include "tools/vyr-browse/terminal_text.h"

namespace vyrbrowse {
namespace {

// Every cell of the table, the header's first, in line order: their bytes
// one after another in one buffer, and how long and how wide each is.
// Each cell is converted once; the table is then laid out from these bytes
// when the column widths are known.
class Cells {
  public:
    explicit Cells(size_t columns) : widths_(columns, 0) {}

    void Add(std::u16string_view text) {
        const size_t start = bytes_.size();
        const size_t width = AppendTerminalText(bytes_, text);
        // One field's text; its width is never more than its bytes.
        if (bytes_.size() - start > UINT32_MAX) throw std::length_error("a table cell of 4 GiB");
        widths_[column_] = std::max(widths_[column_], width);
        if (column_ + 1 < widths_.size()) paddedCellWidths_ += width;
        spans_.push_back(Span{uint32_t(bytes_.size() - start), uint32_t(width)});
        ++column_;
    }

    // `value` is null when the item has no such field.
    void Add(const UTF16String& key, const any_value_t* value, bool nameColumn) {
        if (!value) return Add(nameColumn ? std::u16string_view(key) : std::u16string_view());
        // Text, nearly every cell, is shown as it is without a copy.
        if (const auto* text = value->get_if<UTF16String>()) return Add(*text);
        Add(FieldValueText(ShowFieldValue(*value)));
    }

    void EndLine() {
        column_ = 0;
        ++lines_;
    }

    void Reserve(size_t lines) { spans_.reserve(lines * widths_.size()); }

    // The first line (the header), a rule under it, then the other lines.
    void AppendTable(std::string& out) const {
        const size_t columns = widths_.size();
        const size_t separators = columns > 0 ? 2 * (columns - 1) : 0;
        size_t paddedWidths = 0;
        for (size_t i = 0; i + 1 < columns; ++i) paddedWidths += widths_[i];
        size_t ruleWidth = separators + 1;
        for (const size_t width : widths_) ruleWidth += width;
        // With room for the few lines a listing's text puts after its
        // table, which would otherwise move the whole of it.
        constexpr size_t kTrailer = 256;
        out.reserve(out.size() + bytes_.size() + lines_ * (separators + 1 + paddedWidths) -
                    paddedCellWidths_ + ruleWidth + kTrailer);

        size_t cell = 0;
        size_t start = 0;
        for (size_t line = 0; line < lines_; ++line) {
            for (size_t i = 0; i < columns; ++i, ++cell) {
                if (i > 0) out.append(2, ' ');
                const Span& span = spans_[cell];
                out.append(bytes_, start, span.size);
                start += span.size;
                if (i + 1 < columns) out.append(widths_[i] - span.width, ' ');
            }
            out += '\n';
            if (line == 0) AppendRule(out);
        }
    }

  private:
    // Half the size of two size_t: a table of many columns holds a great
    // many of these.
    struct Span {
        uint32_t size;
        uint32_t width;
    };

    void AppendRule(std::string& out) const {
        for (size_t i = 0; i < widths_.size(); ++i) {
            if (i > 0) out.append(2, ' ');
            out.append(widths_[i], '-');
        }
        out += '\n';
    }

    std::string bytes_;
    std::vector<Span> spans_;
    std::vector<size_t> widths_;
    size_t column_ = 0;
    size_t lines_ = 0;
    // The widths of the cells that are padded (all but the last column's).
    size_t paddedCellWidths_ = 0;
};

}  // namespace

void AppendContentTable(std::string& out, const Vyr::ContentMap& contents,
                        const std::vector<UTF16String>& columns,
                        const std::vector<UTF16String>& headers) {
    Cells cells(columns.size());
    cells.Reserve(contents.size() + 1);
    for (const UTF16String& text : headers) cells.Add(text);
    cells.EndLine();
    // The columns are taken in name order, so that one walk along an item's
    // fields (which are in name order too) finds all its cells; the cells
    // are then added in column order.
    std::vector<size_t> byName(columns.size());
    for (size_t i = 0; i < byName.size(); ++i) byName[i] = i;
    std::sort(byName.begin(), byName.end(),
              [&](size_t a, size_t b) { return columns[a] < columns[b]; });
    std::vector<bool> nameColumn(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) nameColumn[i] = columns[i] == Vyr::kNameField;
    std::vector<const any_value_t*> line(columns.size());
    for (const auto& [key, fields] : contents) {
        auto field = fields.begin();
        for (const size_t i : byName) {
            while (field != fields.end() && field->first < columns[i]) ++field;
            const bool found = field != fields.end() && field->first == columns[i];
            line[i] = found ? &field->second : nullptr;
        }
        for (size_t i = 0; i < columns.size(); ++i) cells.Add(key, line[i], nameColumn[i]);
        cells.EndLine();
    }
    cells.AppendTable(out);
}

std::string FormatContentTable(const Vyr::ContentMap& contents,
                               const std::vector<UTF16String>& columns,
                               const std::vector<UTF16String>& headers) {
    std::string out;
    AppendContentTable(out, contents, columns, headers);
    return out;
}

}  // namespace vyrbrowse
