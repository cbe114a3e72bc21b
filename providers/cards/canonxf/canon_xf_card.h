#pragma once
// Recognition of Canon XF and XF-HEVC cards: the claims of ProviderCanonXF
// and ProviderCanonXFHEVC and the clips-folder test they rest on.
//
// The claims read no file contents: the shared DirectoryContents of the root
// (its lists honour the abort callback), a few folder tests and at most two
// one-level listings, which run without a cancel callback. A folder that
// cannot be listed counts as empty. Fixed names (CONTENTS, CLIPS001,
// INDEX.MIF, ...) are found whatever their letter case, and the root's
// CONTENTS folder found so is not foreign; the other leaves ("Desktop",
// "INDEX.MIF" and the leading "." of hidden names) are compared exactly. No
// state; any thread; blocks on the disk.

#include <boost/function.hpp>

#include "framework/directory_contents.h"
#include "framework/provider_types.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// Whether `folder` holds a valid clips structure: when `pathIsContents`, the
// folder is CONTENTS and one of its sub-folders must pass the clips-container
// rule; otherwise it is the clips folder itself and one sub-folder must pass
// the clip-folder rule. The clips folder must hold INDEX.MIF. `foreign` is
// cleared first and set when the folder holds two or more visible files and
// one of them is not the index.
bool IsCanonXFClipsFolder(const UTF16String& folder, bool pathIsContents, bool& foreign);

// 100 for a Canon XF card root, 40 for one with foreign entries, else 0.
int CanonXFCardScore(const ProviderPath& path, DirectoryContents& contents,
                     const boost::function<bool()>& abort);
// The same for a Canon XF-HEVC card root.
int CanonXFHEVCCardScore(const ProviderPath& path, DirectoryContents& contents,
                         const boost::function<bool()>& abort);

}  // namespace Vyr
