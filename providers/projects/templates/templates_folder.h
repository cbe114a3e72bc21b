#pragma once
// The folder of the locally installed motion-graphics templates: the host's
// named folder "capsules", looked up afresh by every call (a host may move
// it while the library runs), and where a path lies with respect to it.
//
// Any thread. Lexical containment in the folder is
// Kel::PathUtils::IsAtOrBelowFolder; LiesInTemplatesFolder walks the disk, so
// it blocks on a few status queries.

#include "platform/oxucore/strings.h"

namespace Vyr {

// The folder as the registry gives it (ending with a separator); empty when
// the registry knows none.
UTF16String TemplatesFolder();
// The same, normalised and without its trailing separator.
UTF16String NormalizedTemplatesFolder();

// Whether the folder `folder` on disk is the templates folder or one of its
// sub-folders, also when the folders on the way are reached through links:
// the disk's own parents are followed up from it. False when the registry
// knows no templates folder or `folder` does not exist.
bool LiesInTemplatesFolder(const UTF16String& folder);

}  // namespace Vyr
