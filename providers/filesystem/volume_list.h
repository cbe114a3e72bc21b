#pragma once
// Vyr::Mac::GetVolumeList: the rows of the mounted volumes, local or network.
//
// A volume is a mounted disk or share from the platform's mount table
// (pseudo file systems and bind mounts of a sub-tree left out); a folder that
// is no mount point is never one. Nothing is read from the volumes
// themselves, so a share whose server is away cannot make the listing hang.
//
// Runs on the calling thread (a content request's worker); blocks only on
// reading the mount table. Polls `cancel` (when set) before each volume and
// stops at the first true; the rows made until then stay in `result`.

#include <boost/function.hpp>
#include <set>
#include <string>

#include "framework/export.h"
#include "framework/provider_types.h"

namespace Vyr::Mac {

// Adds one row per local volume (network false) or network volume (network
// true) under the volume's mount point (UTF-8), replacing a row already
// there; `result` is not emptied first. Each row holds only the requested
// fields among "Name" (the volume's own name: the mount point's last
// component, "File System" for "/"), "Path" (the mount point) and
// "ExtraPath" (empty), so a request for none gives empty rows.
VYR_EXPORT void GetVolumeList(ProviderContentMap& result, const std::set<std::string>& fields,
                              bool network, const boost::function<bool()>& cancel);

}  // namespace Vyr::Mac
