#pragma once
// The files that make up a media item, for the host to copy or collect: the
// file itself, the host's associated files, the companion files its card
// provider lists, the media layer's own file list and an MXF clip's XMP
// sidecar, each existing regular file once, as it is named on disk.
//
// Every call runs synchronously on the caller's thread (provider listings
// included) and blocks on the disk; none keeps state between calls. The
// lists passed in are only appended to. A provider or host call that throws
// is logged and contributes nothing; the rest of the list is still made.

#include <vector>

#include "framework/export.h"
#include "framework/provider_wrapper.h"
#include "platform/hulkin/media.h"
#include "platform/hulkin/project.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"

namespace Vyr::FileListForCopy {

using FileList = std::vector<UTF16String>;

// The files of the media item's file; a null media adds nothing.
VYR_EXPORT void GetFileListForMedia(const oxucore::classref::InterfaceRef<HK::IMedia>& media,
                                    FileList& files);

// The files that make up the clip at `path`, in this order: the path, its
// associated files, the companion files ("ExtraPath") of the card or
// sequence provider whose structure holds it, the media's own file list and
// the "<path>.xmp" sidecar of an MXF file. A companion or sidecar is kept only
// when it is a regular file whose location, links followed, lies inside the
// card folder (the clip's own folder for the sidecar): a link leading out of
// the card copies nothing from elsewhere. Duplicates (the same file on disk)
// are kept once within one call. A null media adds nothing.
VYR_EXPORT void GetFileListFromPath(const UTF16String& path,
                                    const oxucore::classref::InterfaceRef<HK::IMedia>& media,
                                    FileList& files);

// The files of every media item in the project, bin by bin in the project's
// order. A file used by several items is appended once per item.
VYR_EXPORT void GetFileListForMediaInProject(
    const oxucore::classref::InterfaceRef<HK::IProject>& project, FileList& files);

// The card or sequence provider whose structure holds the file at `path`
// (else the best claimant of the file's own folder), the folder at which it
// claims it, and the key of the provider's item for the file. Each out
// argument is written only when found; callers pass null and empty strings.
VYR_EXPORT void GetProviderAndRootFromPath(const UTF16String& path,
                                           const ProviderWrapper** provider, UTF16String& root,
                                           UTF16String& itemKey);

}  // namespace Vyr::FileListForCopy
