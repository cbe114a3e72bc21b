/*
 * Finds a clip's icon bitmap and renders it to the requested size. DrawClipIcon relies on
 * FindClipIconFile, which tries the container itself first and sends a P2FileFinder over the
 * sibling directories when that yields nothing. Both routes build the path through FindCardFile,
 * where an empty string means not found.
 */
#include "providers/cards/p2/p2_clip_icon.h"

#include <limits>

#include "framework/dir_visitor.h"
#include "framework/thumbnail_rendering.h"
#include "platform/kel/path_utils.h"
#include "providers/cards/card_paths.h"
#include "providers/cards/p2/p2_card_names.h"

namespace Vyr::P2Utils {
namespace {

using oxucore::string::UTF8to16;

// The on-disk path of CONTENTS/<folder>/<file> of a card, or empty.
UTF16String FindCardFile(const UTF16String& card, const UTF16String& folder,
                         const UTF16String& file) {
    return Kel::PathUtils::GetOnDiskPath(JoinPath3(card, kContentsFolder, folder, file));
}

// Visit answers true to go on to the next folder and false once it has a hit, so the first card
// with the file wins. The finder keeps references, so the result and both names must outlive it.
class P2FileFinder final : public DirVisitor {
  public:
    P2FileFinder(UTF16String& result, const UTF16String& fileName, const UTF16String& folderName)
        : result_(result), fileName_(fileName), folderName_(folderName) {}

    bool Visit(const oxucore::filesupport::Dir& folder) override {
        UTF16String found = FindCardFile(folder.FullPath(), folderName_, fileName_);
        if (found.empty()) return true;
        result_ = std::move(found);
        return false;
    }

  private:
    UTF16String& result_;
    const UTF16String& fileName_;
    const UTF16String& folderName_;
};

}  // namespace

bool FindClipIconFile(const ProviderPath& containerPath, const ProviderPath& itemKey,
                      UTF16String& out) {
    const UTF16String clipName = UTF8to16(itemKey);
    // The key becomes part of a path, so this must come before the join: a key such as "../x" is
    // refused here.
    if (!IsLeafClipName(clipName)) return false;
    const UTF16String name = clipName + kBMPExtension;
    UTF16String found = FindCardFile(UTF8to16(containerPath), kIconFolder, name);
    if (found.empty()) {
        P2FileFinder finder(found, name, kIconFolder);
        VisitSiblingDirectories(containerPath, finder);
    }
    if (found.empty()) return false;
    // The search works on a local string, and `out` is written at this point alone, which keeps it
    // unchanged on failure.
    out = std::move(found);
    return true;
}

KpixHandle DrawClipIcon(const ProviderPath& containerPath, const ProviderPath& itemKey,
                        unsigned width, unsigned height) {
    // The renderer takes int, so a larger unsigned size would turn negative in the casts below.
    constexpr unsigned kLargest = std::numeric_limits<int>::max();
    if (width > kLargest || height > kLargest) return nullptr;
    UTF16String icon;
    if (!FindClipIconFile(containerPath, itemKey, icon)) return nullptr;
    return RenderThumbnail(icon, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace Vyr::P2Utils
