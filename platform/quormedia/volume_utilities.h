#pragma once
// The volume-list notice: posted to the UI thread on the volumes-changed
// station whenever the list of mounted volumes changed while the
// directory-change monitor watches it (MonitorVolumeChanges). It carries
// nothing: receivers list the volumes again.

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"

namespace QM::VolumeUtilities {

class VolumesChangedMessage : public oxucore::messaging::MessageImpl<VolumesChangedMessage> {};

// "QM.VolumeUtilities.VolumesChangedStation"; any thread, at any time.
const oxucore::utility::ImmutableString& GetVolumesChangedStationID();

}  // namespace QM::VolumeUtilities
