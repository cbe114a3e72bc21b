#pragma once
// Field names of listed items and the root keys of the virtual places, in the
// 16-bit form of the exported boundary and the 8-bit form providers use.
//
// The 16-bit constants are made when the library is loaded; read them only
// after that (never from another static initialiser). The 8-bit twins point to
// static NUL-terminated texts and may be read at any time.

#include <string>

#include "framework/export.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

// Field names.
VYR_EXPORT extern const UTF16String kNameField;           // "Name": display name of an item
VYR_EXPORT extern const UTF16String kPathField;           // "Path": full path of an item
VYR_EXPORT extern const UTF16String kExtraPathField;      // "ExtraPath": companion files (array)
VYR_EXPORT extern const UTF16String kDirectoryFlagField;  // "Directory"
VYR_EXPORT extern const UTF16String kCreationDateField;   // "CreationDate"
VYR_EXPORT extern const UTF16String kBundleField;         // "Bundle"
VYR_EXPORT extern const UTF16String kStateField;  // "State": handed back with the item's path

VYR_EXPORT extern const char* const kSDKNameField;
VYR_EXPORT extern const char* const kSDKPathField;
VYR_EXPORT extern const char* const kSDKExtraPathField;
VYR_EXPORT extern const char* const kSDKDirectoryFlagField;
VYR_EXPORT extern const char* const kSDKCreationDateField;
VYR_EXPORT extern const char* const kSDKBundleField;
VYR_EXPORT extern const char* const kSDKStateField;

// Root keys of the virtual places.
VYR_EXPORT extern const UTF16String kVolumeListPath;         // "volumes:"
VYR_EXPORT extern const UTF16String kUbServerListPath;       // "ubservers:" (no provider here)
VYR_EXPORT extern const UTF16String kNetworkVolumeListPath;  // "networkvolumes:"
VYR_EXPORT extern const UTF16String kFavoritesListPath;      // "favorites:"
VYR_EXPORT extern const UTF16String kCloudSyncListPath;      // "cloudsync:"
VYR_EXPORT extern const UTF16String kLocalCapsulesPath;      // "localcapsules:"
VYR_EXPORT extern const UTF16String kNimLibrariesPath;       // "nimlibraries:"
VYR_EXPORT extern const UTF16String kGoogleDrivePath;        // "googledrive:"

VYR_EXPORT extern const char* const kSDKVolumeListPath;
VYR_EXPORT extern const char* const kSDKUbServerListPath;
VYR_EXPORT extern const char* const kSDKNetworkVolumeListPath;
VYR_EXPORT extern const char* const kSDKFavoritesListPath;
VYR_EXPORT extern const char* const kSDKCloudSyncListPath;
VYR_EXPORT extern const char* const kSDKLocalCapsulesPath;
VYR_EXPORT extern const char* const kSDKNimLibrariesPath;
VYR_EXPORT extern const char* const kSDKGoogleDrivePath;

// The identification of the plain directory provider.
VYR_EXPORT extern const std::string kProviderDirectoryID;

}  // namespace Vyr
