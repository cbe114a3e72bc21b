#include "providers/cards/xdcamex/ex_clip_candidates.h"

#include <algorithm>
#include <set>

#include "framework/xmp_cross_reference.h"
#include "framework/xmp_value.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/xdcamex/ex_card_names.h"

namespace Vyr::XDCAMEXUtils {
namespace {

using oxucore::string::UpperCase;
using oxucore::string::UTF16to8;
namespace X = XMPSupport;

std::vector<UTF16String> VisibleEntries(const UTF16String& folder) {
    std::vector<UTF16String> entries;
    Kel::Directory::ConstructDirectory(folder).GetContainedPaths(entries, false);
    Kel::PathUtils::FilterHiddenFiles(entries);
    return entries;
}

bool HoldsPath(const std::vector<UTF16String>& entries, const UTF16String& path) {
    const UTF16String wanted = UpperCase(path);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const UTF16String& entry) { return UpperCase(entry) == wanted; });
}

}  // namespace

std::string ReadXMPColumnText(const ProviderPath& file, XMPSupport::CrossReferenceEnum column) {
    X::FieldBitSet only;
    only.set(column);
    const ProviderValue row = X::MakeValue(file, only);
    const auto value = row.find(X::kXMPCrossReference[column].property);
    if (value == row.end() || !value->second.is<std::string>()) return {};
    return value->second.get<std::string>();
}

bool IsExClipFile(const UTF16String& candidate) {
    const UTF16String name = Kel::PathUtils::GetFilePart(candidate);
    if (name.empty() || name.front() == u'.') return false;
    const std::size_t mark = name.rfind(kClipMetadataMark);
    if (mark == UTF16String::npos) return false;
    const UTF16String folder = Kel::PathUtils::GetFullDirectoryPart(candidate);
    const std::vector<UTF16String> entries = VisibleEntries(folder);
    if (entries.size() < 2) return false;
    const UTF16String base = folder + name.substr(0, mark);
    return HoldsPath(entries, base + kClipMetadataSuffix) &&
           HoldsPath(entries, base + kMediaExtension);
}

std::vector<UTF16String> ListExClipFiles(const UTF16String& cardPath) {
    std::vector<UTF16String> candidates;
    Kel::Directory::ConstructDirectory(JoinPath(JoinPath(cardPath, kCardFolder), kClipFolder))
        .GetContainedFilePaths(kXMLExtension, candidates, true);
    Kel::PathUtils::FilterHiddenFiles(candidates);

    std::vector<UTF16String> clips;
    std::set<std::string> relationsMet;
    for (UTF16String& candidate : candidates) {
        if (!IsExClipFile(candidate)) continue;
        const std::string relation = ReadXMPColumnText(UTF16to8(candidate), X::kRelation);
        if (!relation.empty() && !relationsMet.insert(relation).second) continue;
        clips.push_back(std::move(candidate));
    }
    return clips;
}

}  // namespace Vyr::XDCAMEXUtils
