#include "providers/cards/canonxf/canon_xf_clip_items.h"

#include "platform/kel/path_utils.h"
#include "providers/cards/canonxf/canon_xf_clip_rows.h"
#include "providers/cards/canonxf/canon_xf_names.h"
#include "providers/cards/canonxf/canon_xf_span_files.h"
#include "providers/cards/card_path_rules.h"
#include "providers/cards/card_paths.h"

namespace Vyr {
namespace {

using namespace CanonXFUtils;
using oxucore::string::UpperCase;

// The first `count` code units (all of a shorter text), upper-cased.
UTF16String UpperPrefix(const UTF16String& text, size_t count) {
    return UpperCase(std::u16string_view(text).substr(0, count));
}

// Adds the files of `folder` that are further spans of the clip whose first
// span has title `title`: the same clip name (the first `clipNameLength`
// units, compared upper-cased) and another span number.
void AddFurtherSpans(CanonXFExtraPaths& paths, const UTF16String& folder, const UTF16String& title,
                     size_t clipNameLength, int (*spanNumber)(const UTF16String&)) {
    const UTF16String clipName = UpperPrefix(title, clipNameLength);
    const int ownSpan = spanNumber(title);
    paths.AddFilesWhere(folder, kMXF, [&](const UTF16String& other) {
        return UpperPrefix(other, clipNameLength) == clipName && spanNumber(other) != ownSpan;
    });
}

void AddCardFiles(CanonXFExtraPaths& paths, const UTF16String& clips) {
    paths.AddFileIfExists(JoinPath(clips, kIndex));
    paths.AddFolderWithFiles(JoinPath(clips, kJournal));
}

// Where a Canon XF clip's companion files lie: in its clip folder (named by
// the title's first 6 code units), else, in the flat layout, in the clips
// folder under the title's first 26 units.
struct CompanionPlace {
    bool inClipFolder;
    UTF16String folder;
    UTF16String base;   // upper-cased
    size_t baseLength;  // a ".SIF" file's title cut to this length is the base
    size_t clipNameLength;
};

CompanionPlace CompanionPlaceOf(const UTF16String& clips, const UTF16String& title) {
    const UTF16String clipName = UpperPrefix(title, 6);
    const UTF16String clipFolder = JoinPath(clips, clipName);
    if (Kel::PathUtils::IsDirectory(clipFolder)) return {true, clipFolder, clipName, 6, 6};
    return {false, clips, UpperPrefix(title, 26), 26, 24};
}

template <class AddExtraPaths>
void BuildRow(ProviderContentMap& items, XMPColumnCache& cache, const UTF16String& root,
              const UTF16String& firstSpan, const UTF16String& title, AddExtraPaths addExtraPaths) {
    if (MediaFileOnCard(firstSpan, root).empty()) return;
    const std::string key = oxucore::string::UTF16to8(title);
    ProviderValue row = StartCanonXFRow(cache, oxucore::string::UTF16to8(firstSpan), key);
    if (cache.fields[XMPSupport::kExtraPath]) {
        CanonXFExtraPaths paths(root);
        addExtraPaths(paths);
        row[XMPSupport::kXMPCrossReference[XMPSupport::kExtraPath].property] = paths.Paths();
    }
    StoreCanonXFRow(items, key, row);
}

}  // namespace

void BuildCanonXFClipItems::operator()(const UTF16String& firstSpan) const {
    const UTF16String title = Kel::PathUtils::GetFilePart(firstSpan);
    if (title.size() != 8 && (title.size() < 23 || title.size() > 27)) return;
    BuildRow(items, cache, root, firstSpan, title, [&](CanonXFExtraPaths& paths) {
        const UTF16String clips = JoinPath(JoinPath(root, kContents), kClips);
        AddCardFiles(paths, clips);
        const CompanionPlace place = CompanionPlaceOf(clips, title);
        if (place.inClipFolder) paths.AddFolderIfExists(place.folder);
        const UTF16String base = JoinPath(place.folder, place.base);
        for (const UTF16String* extension : {&kCIF, &kCPF, &kXML, &kXMP, &kTHM})
            paths.AddFileIfExists(base + *extension);
        paths.AddFilesWhere(place.folder, kSIF, [&](const UTF16String& other) {
            return UpperPrefix(other, place.baseLength) == place.base;
        });
        AddFurtherSpans(paths, place.folder, title, place.clipNameLength, GetCanonXFSpanNumber);
    });
}

void BuildCanonXFHEVCClipItems::operator()(const UTF16String& firstSpan) const {
    const UTF16String title = Kel::PathUtils::GetFilePart(firstSpan);
    if (title.size() != 26) return;
    BuildRow(items, cache, root, firstSpan, title, [&](CanonXFExtraPaths& paths) {
        const UTF16String clips = JoinPath(JoinPath(root, kContents), kHEVCClips);
        AddCardFiles(paths, clips);
        const UTF16String base = JoinPath(clips, UpperCase(title));
        paths.AddFileIfExists(base + kXML);
        paths.AddFileIfExists(base + kXMP);
        AddFurtherSpans(paths, clips, title, 24, GetCanonXFHEVCSpanNumber);
    });
}

}  // namespace Vyr
