/*
 * Holds the volumes-changed station's name, built once on first use and returned by reference.
 */
#include "platform/quormedia/volume_utilities.h"

namespace QM::VolumeUtilities {

const oxucore::utility::ImmutableString& GetVolumesChangedStationID() {
    static const oxucore::utility::ImmutableString station =
        "QM.VolumeUtilities.VolumesChangedStation";
    return station;
}

}  // namespace QM::VolumeUtilities
