#pragma once
// The clip project item of one source of a compositing-application project:
// the host's importer opens the source as media information, the host makes
// one file media from it, a master clip over that media and a clip item over
// the master clip.
//
// Runs on the caller's thread and blocks while the importer works. Keeps
// nothing; the caller owns the item through its handle.

#include "platform/hulkin/project.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxumediatypes/time_display.h"
#include "platform/quormedia/binary_data.h"

namespace Vyr {

// The importer class that opens a live-link source (asked for
// LB::IImporterFactory).
extern const oxucore::utility::Guid kTethraImporterClassID;

// The clip item of the source that `settings` (the live link's importer
// settings for it) select in the project at `projectPath`, its master clip
// shown in `timeDisplay`. Null, without a message, when the importer fails,
// describes no media, a media cannot be made, more than one media comes of
// it, or the host makes no master clip or item; what was made is released.
// Throws oxucore::classref::NullInterfaceException when the importer cannot
// be made or succeeds without media information.
oxucore::classref::InterfaceRef<HK::IProjectItem> MakeKineClipItem(
    const UTF16String& projectPath, const QM::BinaryData& settings,
    const oxumediatypes::TimeDisplay& timeDisplay);

}  // namespace Vyr
