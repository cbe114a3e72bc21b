#include "framework/dir_visitor.h"

#include <optional>

#include "platform/kel/path_utils.h"
#include "platform/oxucore/file_identity.h"

namespace Vyr {
namespace {

using oxucore::filesupport::Dir;
using oxucore::filesupport::FileIdentity;
using oxucore::filesupport::GetFileIdentity;

// Whether `sibling` is the starting folder. Where both are on disk the file
// identity decides, so that on a disk that tells letter case apart a sibling
// whose name differs from the start's only in case is still visited.
bool IsStartingFolder(const Dir& sibling, const Dir& start,
                      const std::optional<FileIdentity>& startIdentity) {
    const std::optional<FileIdentity> identity = GetFileIdentity(sibling.FullPath());
    if (identity && startIdentity) return *identity == *startIdentity;
    return sibling == start;
}

}  // namespace

DirVisitor::~DirVisitor() = default;

void VisitSiblingDirectories(const std::string& folderPath, DirVisitor& visitor) {
    VisitSiblingDirectories(folderPath, visitor, HiddenSiblings::kSkip);
}

void VisitSiblingDirectories(const std::string& folderPath, DirVisitor& visitor,
                             HiddenSiblings hidden) {
    const Dir start(oxucore::string::UTF8to16(folderPath.c_str()));
    const Dir parent = start.Parent();
    if (!parent.Exists()) return;
    const std::optional<FileIdentity> startIdentity =
        GetFileIdentity(Kel::PathUtils::GetOnDiskPath(start.FullPath()));
    for (auto it = parent.BeginSubdirs(hidden == HiddenSiblings::kSkip), end = parent.EndSubdirs();
         it != end; ++it) {
        if (IsStartingFolder(*it, start, startIdentity) || !it->Exists()) continue;
        if (!visitor.Visit(*it)) return;
    }
}

}  // namespace Vyr
