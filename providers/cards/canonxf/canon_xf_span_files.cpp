/*
 * Reads span numbers out of clip titles and uses them to pick the first span files from a folder.
 * Both collectors share one loop and differ only in the test they pass to it.
 */
#include "providers/cards/canonxf/canon_xf_span_files.h"

#include <cstdint>

#include "platform/oxucore/string_to_number.h"
#include "providers/cards/canonxf/canon_xf_names.h"

namespace Vyr {
namespace {

// The two code units from `position` (1-based) as a number; 0 when they do
// not convert.
int SpanDigits(const UTF16String& title, size_t position) {
    // Stays 0 when the conversion stores nothing. Callers check the title's length first, since
    // substr throws on a start past the end. For AA000102, position 7 takes "02" and gives 2.
    int32_t number = 0;
    oxucore::string::StringToNumber(std::u16string_view(title).substr(position - 1, 2), number,
                                    oxucore::string::kAllowSurroundingSpace);
    return number;
}

template <class IsFirstSpan>
void CollectFirstSpans(const oxucore::filesupport::Dir& folder, std::vector<UTF16String>& files,
                       IsFirstSpan isFirstSpan) {
    for (auto file = folder.BeginFiles(true, false); file != folder.EndFiles(); ++file) {
        if (file->GetExtension(true) != CanonXFUtils::kSpanExtension) continue;
        if (!isFirstSpan(file->GetTitle())) continue;
        if (!file->FullPath().empty()) files.push_back(file->FullPath());
    }
}

}  // namespace

int GetCanonXFSpanNumber(const UTF16String& title) {
    if (title.size() == 8) return SpanDigits(title, 7);
    // A title of 27 units is read at the same place as one of 26; its last unit is ignored.
    if (title.size() == 26 || title.size() == 27) return SpanDigits(title, 25);
    return 0;
}

int GetCanonXFHEVCSpanNumber(const UTF16String& title) {
    return title.size() == 26 ? SpanDigits(title, 25) : 0;
}

// A span number of 0 is accepted too, so titles of other lengths are collected here and left for
// the row builder to sort out by length.
void CollectCanonXFClipFiles(const oxucore::filesupport::Dir& folder,
                             std::vector<UTF16String>& files) {
    // Compared unsigned, so that a negative span number is no first span.
    CollectFirstSpans(folder, files, [](const UTF16String& title) {
        return static_cast<unsigned>(GetCanonXFSpanNumber(title)) <= 1;
    });
}

void CollectCanonXFHEVCClipFiles(const oxucore::filesupport::Dir& folder,
                                 std::vector<UTF16String>& files) {
    CollectFirstSpans(folder, files, [](const UTF16String& title) {
        // Here 0 is refused, so a title that is not 26 units long is never collected.
        return GetCanonXFHEVCSpanNumber(title) == 1;
    });
}

}  // namespace Vyr
