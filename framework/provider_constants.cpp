/*
 * Defines the field names and root keys that providers and the host use to label items and address
 * virtual places, each once as a plain C string and once as a 16-bit string. The C strings need no
 * code to run at load, while the 16-bit strings are built from them during static initialisation.
 * Nothing here changes afterwards, so any thread may read the constants once loading is done.
 */
#include "framework/provider_constants.h"

// Every exported constant is defined here, so that their order of
// construction is this file's order. The 8-bit twins are constant-initialised,
// which lets the 16-bit forms be made from them.

namespace Vyr {

using oxucore::string::ASCIIToUTF16;

const char* const kSDKNameField = "Name";
const char* const kSDKPathField = "Path";
const char* const kSDKExtraPathField = "ExtraPath";
const char* const kSDKDirectoryFlagField = "Directory";
const char* const kSDKCreationDateField = "CreationDate";
const char* const kSDKBundleField = "Bundle";
const char* const kSDKStateField = "State";

// The closing colon is part of each root key: "volumes" without it is a different text and does
// not equal this constant.
const char* const kSDKVolumeListPath = "volumes:";
const char* const kSDKUbServerListPath = "ubservers:";
const char* const kSDKNetworkVolumeListPath = "networkvolumes:";
const char* const kSDKFavoritesListPath = "favorites:";
const char* const kSDKCloudSyncListPath = "cloudsync:";
const char* const kSDKLocalCapsulesPath = "localcapsules:";
const char* const kSDKNimLibrariesPath = "nimlibraries:";
const char* const kSDKGoogleDrivePath = "googledrive:";

// Each 16-bit form is derived from its 8-bit twin, so a text is spelt in one place: changing the
// literal "Path" above changes both forms together.
const UTF16String kNameField = ASCIIToUTF16(kSDKNameField);
const UTF16String kPathField = ASCIIToUTF16(kSDKPathField);
const UTF16String kExtraPathField = ASCIIToUTF16(kSDKExtraPathField);
const UTF16String kDirectoryFlagField = ASCIIToUTF16(kSDKDirectoryFlagField);
const UTF16String kCreationDateField = ASCIIToUTF16(kSDKCreationDateField);
const UTF16String kBundleField = ASCIIToUTF16(kSDKBundleField);
const UTF16String kStateField = ASCIIToUTF16(kSDKStateField);

const UTF16String kVolumeListPath = ASCIIToUTF16(kSDKVolumeListPath);
const UTF16String kUbServerListPath = ASCIIToUTF16(kSDKUbServerListPath);
const UTF16String kNetworkVolumeListPath = ASCIIToUTF16(kSDKNetworkVolumeListPath);
const UTF16String kFavoritesListPath = ASCIIToUTF16(kSDKFavoritesListPath);
const UTF16String kCloudSyncListPath = ASCIIToUTF16(kSDKCloudSyncListPath);
const UTF16String kLocalCapsulesPath = ASCIIToUTF16(kSDKLocalCapsulesPath);
const UTF16String kNimLibrariesPath = ASCIIToUTF16(kSDKNimLibrariesPath);
const UTF16String kGoogleDrivePath = ASCIIToUTF16(kSDKGoogleDrivePath);

// A std::string, hence built at load like the 16-bit forms and not readable from another file's
// static initialisers.
const std::string kProviderDirectoryID = "com.vornic.Stravo.MacProviderDirectory";

}  // namespace Vyr
