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

void AppendString(std::string& out, std::u16string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
        if (pair) {
            out += oxucore::string::UTF16to8(text.substr(i++, 2));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            AppendEscape(out, c);
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            AppendEscape(out, c);
        } else {
            out += oxucore::string::UTF16to8(text.substr(i, 1));
        }
    }
    out += '"';
}

void AppendString(std::string& out, const std::string& utf8) {
    AppendString(out, oxucore::string::UTF8to16(utf8));
}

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

void AppendItem(std::string& out, const ListingSummary& summary, const UTF16String& key,
                const Vyr::FieldMap& fields) {
    out += "{\"key\": ";
    AppendString(out, key);
    out += ", \"fields\": {";
    AppendList(out, summary.columns, ", ", [&](const UTF16String& column) {
        AppendString(out, column);
        out += ": ";
        auto field = fields.find(column);
        AppendValue(out, field == fields.end() ? ShownValue{} : ShowFieldValue(field->second));
    });
    out += '}';
    if (auto thumbnail = summary.thumbnails.find(key); thumbnail != summary.thumbnails.end()) {
        out += ", \"thumbnail\": ";
        AppendString(out, thumbnail->second);
    }
    out += '}';
}

}  // namespace

std::string FormatListingJSON(const ListingSummary& summary) {
    std::string out = "{\n  \"path\": ";
    AppendString(out, summary.path);
    out += ",\n  \"provider\": ";
    AppendString(out, summary.provider);
    out += ",\n  \"providers\": ";
    AppendBlock(out, summary.claims, [&](const ClaimSummary& claim) { AppendClaim(out, claim); });
    out += ",\n  \"columns\": [";
    AppendList(out, summary.columns, ", ",
               [&](const UTF16String& column) { AppendString(out, column); });
    out += "],\n  \"labels\": {";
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
    AppendBlock(out, summary.contents,
                [&](const auto& item) { AppendItem(out, summary, item.first, item.second); });
    out += "\n}\n";
    return out;
}

}  // namespace vyrbrowse
