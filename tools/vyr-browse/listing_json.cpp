/*
 * Builds the JSON text by appending to the sink's buffer, with no document tree in between.
 * WriteListingJSON writes the head of the object from the summary, then lets one ItemWriter add
 * the items, giving the sink a chance to flush after each. Strings, keys included, go through
 * AppendString, which alone decides what is escaped. The helpers append to the string they are
 * given and return nothing, so the order of the calls is the order of the output.
 */
#include <cstdio>

#include "framework/provider_constants.h"
#include "platform/oxucore/strings.h"
#include "tools/vyr-browse/field_value.h"
#include "tools/vyr-browse/listing_summary.h"

namespace vyrbrowse {
namespace {

void AppendEscape(std::string& out, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", unit);
    out += escape;
}

// A high half is lone at the end of the text or before anything but a low half. A low half is
// reported as lone whatever precedes it, so callers must step over whole pairs: for D83D DE00 the
// answer is false at index 0 but true at index 1.
bool IsLoneSurrogate(std::u16string_view text, size_t i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) return false;
    return c > 0xDBFF || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF;
}

// Whether the unit at `i` is written as it is (converted to UTF-8), not
// escaped. The low half of a pair is passed with its high half.
bool IsWrittenAsIs(std::u16string_view text, size_t i) {
    const char16_t c = text[i];
    return c >= 0x20 && c != '"' && c != '\\' && !IsLoneSurrogate(text, i);
}

// Alternates between runs copied whole and single escaped units: a"b goes out as the run a, the
// escape \" and the run b, between the outer quotes.
void AppendString(std::string& out, std::u16string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        // Runs of units that need no escape, nearly every text whole, are
        // converted at once.
        size_t run = i;
        // A high half that gets this far is known to have its partner, so a step of 2 stays within
        // the text and never lands on the low half.
        while (run < text.size() && IsWrittenAsIs(text, run))
            run += text[run] >= 0xD800 && text[run] <= 0xDBFF ? 2 : 1;
        if (run > i) {
            oxucore::string::AppendUTF16to8(out, text.substr(i, run - i));
            i = run;
            continue;
        }
        // What stops a run is a quote, a backslash, a control below 0x20 or a lone surrogate; the
        // last two, newline and tab apart, end in the numeric escape.
        const char16_t c = text[i++];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            AppendEscape(out, c);
        }
    }
    out += '"';
}

void AppendString(std::string& out, const std::string& utf8) {
    AppendString(out, oxucore::string::UTF8to16(utf8));
}

// Numbers and booleans go out unquoted, so their shown text must already be valid JSON. Lists
// recurse, and nested lists become nested arrays.
void AppendValue(std::string& out, const ShownValue& value) {
    using Kind = ShownValue::Kind;
    switch (value.kind) {
        case Kind::kEmpty:
            out += "null";
            return;
        case Kind::kNumber:
        case Kind::kBool:
            out += oxucore::string::UTF16to8(value.text);
            return;
        case Kind::kList:
            out += '[';
            for (size_t i = 0; i < value.items.size(); ++i) {
                if (i > 0) out += ", ";
                AppendValue(out, value.items[i]);
            }
            out += ']';
            return;
        case Kind::kText:
        case Kind::kUnknown:
            AppendString(out, value.text);
            return;
    }
}

// The separator goes before each element but the first, so none trails and an empty list adds
// nothing. The callback does its own writing to the output.
template <class List, class Append>
void AppendList(std::string& out, const List& list, const char* separator, Append append) {
    bool first = true;
    for (const auto& element : list) {
        if (!first) out += separator;
        first = false;
        append(element);
    }
}

// "[]", or one element per line.
template <class List, class Append>
void AppendBlock(std::string& out, const List& list, Append append) {
    if (list.empty()) {
        out += "[]";
        return;
    }
    out += "[\n    ";
    AppendList(out, list, ",\n    ", append);
    out += "\n  ]";
}

void AppendClaim(std::string& out, const ClaimSummary& claim) {
    out += "{\"identification\": ";
    AppendString(out, claim.identification);
    out += ", \"name\": ";
    AppendString(out, claim.name);
    out += ", \"score\": " + std::to_string(claim.score) + "}";
}

// An item's value: text and numbers written straight from the value,
// anything else through its shown form.
void AppendFieldValue(std::string& out, const any_value_t* value) {
    // The order matters: a missing value and plain text are settled first, then AppendScalarText
    // gets its try, and only what it declines takes the longer way through ShowFieldValue.
    if (!value) {
        out += "null";
    } else if (const auto* text = value->get_if<UTF16String>()) {
        AppendString(out, *text);
    } else if (!AppendScalarText(out, *value)) {
        AppendValue(out, ShowFieldValue(*value));
    }
}

// Writes one item per call, its fields picked in column order in one walk.
class ItemWriter {
  public:
    // Keeps a reference to the summary, which must outlive the writer.
    explicit ItemWriter(const ListingSummary& summary)
        : summary_(summary), fields_(summary.columns) {
        // Each item repeats the column names: made once.
        for (const UTF16String& column : summary.columns) {
            // Stored already quoted, escaped and followed by the colon, so that Append can copy it
            // unchanged.
            std::string name;
            AppendString(name, column);
            columnNames_.push_back(name + ": ");
        }
    }

    void Append(std::string& out, const UTF16String& key, const Vyr::FieldMap& fields) {
        out += "{\"key\": ";
        AppendString(out, key);
        out += ", \"fields\": {";
        // The values stand in the order of the columns given to the constructor, so index i picks
        // both the value and its name.
        const auto& line = fields_.Of(fields);
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) out += ", ";
            out += columnNames_[i];
            AppendFieldValue(out, line[i]);
        }
        out += '}';
        if (!summary_.thumbnails.empty())
            if (auto thumbnail = summary_.thumbnails.find(key);
                thumbnail != summary_.thumbnails.end()) {
                out += ", \"thumbnail\": ";
                AppendString(out, thumbnail->second);
            }
        out += '}';
    }

  private:
    const ListingSummary& summary_;
    ColumnFields fields_;
    std::vector<std::string> columnNames_;
};

}  // namespace

void WriteListingJSON(const ListingSummary& summary, OutputSink& sink) {
    // This reference stays good across flushes, because Flush clears the string in place.
    std::string& out = sink.Buffer();
    out += "{\n  \"path\": ";
    AppendString(out, summary.path);
    out += ",\n  \"provider\": ";
    AppendString(out, summary.provider);
    out += ",\n  \"providers\": ";
    AppendBlock(out, summary.claims, [&](const ClaimSummary& claim) { AppendClaim(out, claim); });
    out += ",\n  \"columns\": [";
    AppendList(out, summary.columns, ", ",
               [&](const UTF16String& column) { AppendString(out, column); });
    out += "],\n  \"labels\": {";
    // Columns without a label are skipped, so the position in the loop cannot tell whether a comma
    // is due. If only the second column has a label, it must still be written without one.
    bool first = true;
    for (const UTF16String& column : summary.columns) {
        auto label = summary.labels.find(column);
        if (label == summary.labels.end()) continue;
        out += first ? "" : ", ";
        first = false;
        AppendString(out, column);
        out += ": ";
        AppendString(out, label->second);
    }
    out += "},\n  \"items\": ";
    ItemWriter items(summary);
    AppendBlock(out, summary.contents, [&](const auto& item) {
        items.Append(out, item.first, item.second);
        // The comma before the next item is added after this call, so it may open the next block;
        // the blocks still join into one unbroken text.
        sink.EndRow();
    });
    // No flush follows: with a file, the tail waits in the buffer for Flush() or the sink's
    // destructor.
    out += "\n}\n";
}

// A sink without a file ignores EndRow, so the whole document is still in the buffer when it is
// moved out.
std::string FormatListingJSON(const ListingSummary& summary) {
    OutputSink out;
    WriteListingJSON(summary, out);
    return std::move(out).Text();
}

}  // namespace vyrbrowse
