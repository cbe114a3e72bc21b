/*
 * Holds the table of providers that the library offers and hands the function returning it to the
 * host side while the library loads. Each row joins a class's name, identification, construction
 * rank and factory, so a provider object is made only when someone calls the factory. The position
 * of a row and its rank are independent: the first gives the registration order, the second the
 * construction order.
 */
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
#include "providers/projects/livelink/provider_bin.h"
#include "providers/projects/livelink/provider_kine_project.h"
#include "providers/projects/livelink/provider_stravo_project.h"
#include "providers/projects/nimlibraries/provider_nim_libraries.h"
#include "providers/projects/nimlibraries/provider_nim_library.h"
#include "providers/projects/templates/provider_local_capsules_directory.h"

namespace Vyr {
namespace {

// One instantiation per provider class gives all factories the same signature, so their addresses
// fit in one table. The class must derive from Provider and have a default constructor.
template <class T>
std::unique_ptr<Provider> Make() {
    return std::make_unique<T>();
}

// A row names the class, its construction rank and whether only the full set
// has it; its identification and its factory are the class's own.
template <class T>
ProviderSetEntry Row(std::string_view name, int constructionRank, bool fullSetOnly) {
    // The identification is read from the class's static constant, so no provider has to be
    // constructed to fill the table.
    return {name, T::kIdentification, constructionRank, fullSetOnly, &Make<T>};
}

}  // namespace

// The local static is built on the first call, which the language makes thread-safe, and later
// calls return the same object. It can therefore be used during static initialisation without
// depending on the order of other files. As an example of the two orders, ProviderStravoProject
// stands sixth but has rank 16, and ProviderLocalCapsulesDirectory stands tenth but has rank 7. A
// new row needs a rank of its own, and one placed among the first nineteen shifts the registration
// of those after it.
const ProviderSet& StandardProviders() {
    // Construction ranks: the first nineteen are built in one order and
    // registered in another; the five of the full set are built and
    // registered in the same order, after them.
    static const ProviderSet kProviders = {
        Row<MacProviderDirectory>("MacProviderDirectory", 1, false),
        Row<MacProviderVolume>("MacProviderVolume", 2, false),
        Row<MacProviderNetworkVolume>("MacProviderNetworkVolume", 3, false),
        Row<ProviderFavorites>("ProviderFavorites", 4, false),
        Row<ProviderAVCHD>("ProviderAVCHD", 5, false),
        Row<ProviderStravoProject>("ProviderStravoProject", 16, false),
        Row<ProviderKineProject>("ProviderKineProject", 17, false),
        Row<ProviderBin>("ProviderBin", 18, false),
        Row<ProviderCloudSync>("ProviderCloudSync", 6, false),
        Row<ProviderLocalCapsulesDirectory>("ProviderLocalCapsulesDirectory", 7, false),
        Row<ProviderNimLibraries>("ProviderNimLibraries", 8, false),
        Row<ProviderNimLibrary>("ProviderNimLibrary", 9, false),
        Row<ProviderCanonXF>("ProviderCanonXF", 10, false),
        Row<ProviderCanonXFHEVC>("ProviderCanonXFHEVC", 11, false),
        Row<ProviderXDCAM>("ProviderXDCAM", 12, false),
        Row<ProviderXDCAMEX>("ProviderXDCAMEX", 13, false),
        Row<ProviderP2>("ProviderP2", 14, false),
        Row<ProviderSonyHDV>("ProviderSonyHDV", 15, false),
        Row<ProviderGoogleDrive>("ProviderGoogleDrive", 19, false),
        Row<ProviderRED>("ProviderRED", 20, true),
        Row<ProviderARRIRAW>("ProviderARRIRAW", 21, true),
        Row<ProviderCanonRAW>("ProviderCanonRAW", 22, true),
        Row<ProviderCinemaDNG>("ProviderCinemaDNG", 23, true),
        Row<ProviderDPX>("ProviderDPX", 24, true),
    };
    return kProviders;
}

namespace {

// At load time, before any host can call ProviderHost::Initialize.
[[maybe_unused]] const bool kInstalled = (InstallStandardProviderSet(&StandardProviders), true);

}  // namespace

}  // namespace Vyr
