#pragma once
// A walk over the folders beside a folder (the other sub-folders of its
// parent), as card utilities use to find the other cards of a recording
// spanned over several cards. Keeps no state; runs on the caller's thread and
// blocks on the disk; it cannot be aborted other than by the visitor.

#include <string>

#include "framework/export.h"
#include "platform/oxucore/file_support.h"

namespace Vyr {

class VYR_EXPORT DirVisitor {
  public:
    virtual ~DirVisitor();
    // Called for each sibling folder; true goes on with the next, false
    // ends the walk.
    virtual bool Visit(const oxucore::filesupport::Dir& folder) = 0;
};

// Whether a sibling walk hands over hidden folders too.
enum class HiddenSiblings { kSkip, kVisit };

// Hands every existing, non-hidden sibling folder of `folderPath` (UTF-8; the
// text up to its first NUL byte) to `visitor`, in the host's sub-folder
// order, until the visitor answers false. The folder itself is never handed
// over, nor is anything when its parent does not exist.
VYR_EXPORT void VisitSiblingDirectories(const std::string& folderPath, DirVisitor& visitor);
// The same walk, hidden sibling folders included when `hidden` says so.
void VisitSiblingDirectories(const std::string& folderPath, DirVisitor& visitor,
                             HiddenSiblings hidden);

}  // namespace Vyr
