/*
 * Answers for one fixed root from constants, without contacting the cloud service. CanProvideFor
 * claims by prefix while GetContent compares the whole path, so a path below the root is claimed
 * here and then lists as empty. The single row has the root key both as its key and as its Path.
 */
#include "providers/filesystem/provider_google_drive.h"

#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "platform/oxucore/immutable_string.h"

namespace Vyr {

namespace {

// The static is built on the first call, and C++ makes that initialisation thread-safe, so any
// thread may call first. The returned reference stays valid until static objects are destroyed at
// exit.
const oxucore::utility::ImmutableString& RootName() {
    static const oxucore::utility::ImmutableString name = "Google Drive";
    return name;
}

}  // namespace

ProviderGoogleDrive::ProviderGoogleDrive() = default;

Provider::ContentMap ProviderGoogleDrive::GetContent(const Path_t& path, const any_value_t&,
                                                     const std::set<std::string>&,
                                                     ProviderRequest*) const {
    const std::string root = oxucore::string::UTF16to8(kGoogleDrivePath);
    if (path != root) return {};
    return {{root,
             {{kSDKNameField, any_value_t(oxucore::string::UTF8to16(RootName().str()))},
              {kSDKPathField, any_value_t(root)},
              {kSDKExtraPathField, any_value_t()}}}};
}

std::vector<std::string> ProviderGoogleDrive::GetDefaultFieldList() const {
    return {kSDKNameField, kSDKPathField};
}

int ProviderGoogleDrive::CanProvideFor(const Path_t& path, const any_value_t&, DirectoryContents&,
                                       const boost::function<bool()>&) const {
    // "googledrive:/Work" scores 100 just as the bare root does, ahead of the ordinary folder
    // provider's 30, while "volumes:" scores 0.
    return path.starts_with(oxucore::string::UTF16to8(kGoogleDrivePath)) ? 100 : 0;
}

std::string ProviderGoogleDrive::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderGoogleDrive::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/GoogleDrive=Google Drive");
}

Kpix** ProviderGoogleDrive::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&, unsigned,
                                         unsigned, ProviderRequest*) const {
    return nullptr;
}

}  // namespace Vyr
