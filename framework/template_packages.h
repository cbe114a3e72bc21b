#pragma once
// Motion-graphics templates: recognising template packages (".zandr") and
// cloud-library graphic templates (".kngraphic"), a package's own thumbnail
// and the fonts it uses.
//
// Stateless; any thread, any number at once (thumbnail requests call in on the
// low-priority worker). Calls that open a package block while they read it and
// cannot be aborted; packages are untrusted and read within the bounds of
// platform/oxucapsule. Nothing here throws or reports: an unreadable package
// gives no thumbnail and no fonts.

#include <set>

#include "framework/provider_types.h"
#include "platform/framewick/kpix.h"

namespace Vyr {

// Whether the path's last extension is ".zandr" / ".kngraphic", ignoring the
// case of A to Z only. An empty path, or one without an extension, is neither.
bool IsZandrFile(const UTF16String& path);
bool IsKineGraphicFile(const UTF16String& path);

// The thumbnail picture of the package directory + "/" + name at its own
// size, decoded in memory (no temporary file); null when the package has none
// that decodes or it is larger than kMaxThumbnailSide on a side. The caller
// owns the buffer.
KpixHandle GetZandrThumbnail(const ProviderPath& directory, const ProviderPath& name);

// Adds the names of the fonts the package uses to `fonts`; adds nothing when
// it cannot be read or describes no template.
void CollectZandrUsedFonts(const UTF16String& path, std::set<UTF16String>& fonts);

}  // namespace Vyr
