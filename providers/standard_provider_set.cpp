#include "providers/standard_provider_set.h"

#include "providers/cards/avchd/provider_avchd.h"
#include "providers/cards/canonxf/provider_canon_xf.h"
#include "providers/cards/canonxf/provider_canon_xf_hevc.h"
#include "providers/cards/p2/provider_p2.h"
#include "providers/cards/raw/provider_arriraw.h"
#include "providers/cards/raw/provider_canon_raw.h"
#include "providers/cards/red/provider_red.h"
#include "providers/cards/sequences/provider_cinema_dng.h"
#include "providers/cards/sequences/provider_dpx.h"
#include "providers/cards/sonyhdv/provider_sony_hdv.h"
#include "providers/cards/xdcam/provider_xdcam.h"
#include "providers/cards/xdcamex/provider_xdcamex.h"
#include "providers/filesystem/mac_provider_directory.h"
#include "providers/filesystem/mac_provider_network_volume.h"
#include "providers/filesystem/mac_provider_volume.h"
#include "providers/filesystem/provider_cloud_sync.h"
#include "providers/filesystem/provider_favorites.h"
#include "providers/filesystem/provider_google_drive.h"
#include "providers/projects/livelink/provider_kine_project.h"
#include "providers/projects/livelink/provider_bin.h"
#include "providers/projects/livelink/provider_stravo_project.h"
#include "providers/projects/nimlibraries/provider_nim_libraries.h"
#include "providers/projects/nimlibraries/provider_nim_library.h"
#include "providers/projects/templates/provider_local_capsules_directory.h"

namespace Vyr {
namespace {

template <class T>
std::unique_ptr<Provider> Make() {
    return std::make_unique<T>();
}

}  // namespace

const ProviderSet& StandardProviders() {
    // Construction ranks: the first nineteen are built in one order and
    // registered in another; the five of the full set are built and
    // registered in the same order, after them.
    static const ProviderSet kProviders = {
        {"MacProviderDirectory", 1, false, &Make<MacProviderDirectory>},
        {"MacProviderVolume", 2, false, &Make<MacProviderVolume>},
        {"MacProviderNetworkVolume", 3, false, &Make<MacProviderNetworkVolume>},
        {"ProviderFavorites", 4, false, &Make<ProviderFavorites>},
        {"ProviderAVCHD", 5, false, &Make<ProviderAVCHD>},
        {"ProviderStravoProject", 16, false, &Make<ProviderStravoProject>},
        {"ProviderKineProject", 17, false, &Make<ProviderKineProject>},
        {"ProviderBin", 18, false, &Make<ProviderBin>},
        {"ProviderCloudSync", 6, false, &Make<ProviderCloudSync>},
        {"ProviderLocalCapsulesDirectory", 7, false, &Make<ProviderLocalCapsulesDirectory>},
        {"ProviderNimLibraries", 8, false, &Make<ProviderNimLibraries>},
        {"ProviderNimLibrary", 9, false, &Make<ProviderNimLibrary>},
        {"ProviderCanonXF", 10, false, &Make<ProviderCanonXF>},
        {"ProviderCanonXFHEVC", 11, false, &Make<ProviderCanonXFHEVC>},
        {"ProviderXDCAM", 12, false, &Make<ProviderXDCAM>},
        {"ProviderXDCAMEX", 13, false, &Make<ProviderXDCAMEX>},
        {"ProviderP2", 14, false, &Make<ProviderP2>},
        {"ProviderSonyHDV", 15, false, &Make<ProviderSonyHDV>},
        {"ProviderGoogleDrive", 19, false, &Make<ProviderGoogleDrive>},
        {"ProviderRED", 20, true, &Make<ProviderRED>},
        {"ProviderARRIRAW", 21, true, &Make<ProviderARRIRAW>},
        {"ProviderCanonRAW", 22, true, &Make<ProviderCanonRAW>},
        {"ProviderCinemaDNG", 23, true, &Make<ProviderCinemaDNG>},
        {"ProviderDPX", 24, true, &Make<ProviderDPX>},
    };
    return kProviders;
}

namespace {

// At load time, before any host can call ProviderHost::Initialize.
[[maybe_unused]] const bool kInstalled = (InstallStandardProviderSet(&StandardProviders), true);

}  // namespace

}  // namespace Vyr
