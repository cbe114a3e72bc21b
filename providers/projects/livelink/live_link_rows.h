#pragma once
// The rows of a live-link project listing and the item paths they carry.
//
// An item path is "TtSource://" + kind + "@" + the full path of the project
// file + "/" + the item's GUID text, the kind being "Bin" for bins and smart
// bins and "Asset" for everything else. Rows are keyed by the GUID text.
//
// A bin row holds "Name", "Path", "Asset Type" ("Bin") and "State" (an
// IconType). An asset row holds "Name", "Path", "duration", "State" and, as
// the source has them, "videoFrameSize", "videoFrameRate", "audioSampleRate"
// and, for host-editor projects, "comment". Texts are UTF-8 std::string,
// but "duration", which is the host's timecode text (UTF16String) whenever
// the source has video or audio.
//
// Pure functions of what the live link delivered (untrusted); any thread.

#include <string>
#include <string_view>

#include "framework/export.h"
#include "framework/provider_types.h"
#include "platform/oxucore/guid.h"
#include "platform/oxucore/strings.h"
#include "platform/tethra/live_link.h"

namespace Vyr::LiveLinkUtils {

inline constexpr std::string_view kSourcePathPrefix = "TtSource://";
inline constexpr std::string_view kBinKind = "Bin";
inline constexpr std::string_view kAssetKind = "Asset";

// Field names beside the framework's.
inline constexpr const char* kAssetTypeField = "Asset Type";
inline constexpr const char* kCommentField = "comment";
inline constexpr const char* kVideoFrameRateField = "videoFrameRate";
inline constexpr const char* kVideoFrameSizeField = "videoFrameSize";
inline constexpr const char* kAudioSampleRateField = "audioSampleRate";
inline constexpr const char* kDurationField = "duration";

// The extras of one source are read only up to this size; longer ones count
// as none.
inline constexpr size_t kMaxExtrasText = 64 * 1024;

VYR_EXPORT std::string ItemPath(std::string_view kind, const UTF16String& projectFilePath,
                                const oxucore::utility::Guid& guid);

// The row of a bin (kind kItemKind_Bin) or smart bin of the project whose
// file is `projectFilePath`.
VYR_EXPORT ProviderValue BinRow(const tethra::ItemInfo& item, const UTF16String& projectFilePath);

// The row of a source, keyed in its listing by `guid`. The host editor's
// extras (comment, multi-camera flag) are read only when
// `hostEditorProject`; extras that are not a JSON object count as none.
VYR_EXPORT ProviderValue AssetRow(const tethra::Source& source, const oxucore::utility::Guid& guid,
                                  bool hostEditorProject);

}  // namespace Vyr::LiveLinkUtils
