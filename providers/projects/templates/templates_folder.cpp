#include "providers/projects/templates/templates_folder.h"

#include "platform/kel/directory_registry.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_identity.h"

namespace Vyr {
namespace {

// Deeper than any real tree; bounds the walk up a disk whose parents loop.
constexpr int kMaxFolderDepth = 4096;

}  // namespace

UTF16String TemplatesFolder() {
    return Kel::DirectoryRegistry::FindDirectory("capsules");
}

UTF16String NormalizedTemplatesFolder() {
    const UTF16String folder = TemplatesFolder();
    if (folder.empty()) return folder;
    return Kel::PathUtils::RemoveTrailingSlash(Kel::PathUtils::ToNormalizedPath(folder));
}

bool LiesInTemplatesFolder(const UTF16String& folder) {
    const UTF16String templates = NormalizedTemplatesFolder();
    if (templates.empty()) return false;
    const auto wanted = oxucore::filesupport::GetFileIdentity(templates);
    if (!wanted) return false;
    // ".." of a folder reached through a link is the parent of the link's
    // target, so this walk finds where the folder really is.
    UTF16String current = Kel::PathUtils::RemoveTrailingSlash(folder);
    auto identity = oxucore::filesupport::GetFileIdentity(current);
    for (int depth = 0; identity && depth < kMaxFolderDepth; ++depth) {
        if (*identity == *wanted) return true;
        current = Kel::PathUtils::AddTrailingSlash(current) + u"..";
        const auto parent = oxucore::filesupport::GetFileIdentity(current);
        if (parent == identity) return false;  // the root is its own parent
        identity = parent;
    }
    return false;
}

}  // namespace Vyr
