/*
 * Builds the list of cloud libraries afresh on each call, turning the ids reported by the library
 * access into rows. The id goes into a row twice: in the key, from which path-based calls can cut
 * it again, and in the state, by which the row is claimed on opening. Pictures and containment
 * questions are answered without looking at a listing.
 */
#include "providers/projects/nimlibraries/provider_nim_libraries.h"

#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/theme_thumbnails.h"
#include "platform/nimlibraries/nim_libraries.h"
#include "providers/projects/name_path_fields.h"
#include "providers/projects/nimlibraries/cloud_library_paths.h"
#include "providers/projects/nimlibraries/nim_library_state.h"

namespace Vyr {

ProviderNimLibraries::ProviderNimLibraries()
    : RootListProvider(kSDKNimLibrariesPath, "MacVolume") {}

Provider::ContentMap ProviderNimLibraries::GetContent(const Path_t&, const any_value_t&,
                                                      const std::set<std::string>& wantedFields,
                                                      ProviderRequest*) const {
    const NamePathFields wanted(wantedFields);
    std::vector<std::string> ids;
    NimLibraries::GetLibraryList(ids);
    ContentMap result;
    for (const std::string& id : ids) {
        const std::string key = oxucore::string::UTF16to8(kNimLibrariesPath) + id;
        // Creates the row even when no field is wanted; an id reported twice would fill the same
        // row again.
        Value_t& row = result[key];
        if (wanted.name) row[kSDKNameField] = NimLibraries::GetLibraryNameFromLibraryID(id);
        if (wanted.path) row[kSDKPathField] = key;
        if (wanted.extraPath) row[kSDKExtraPathField] = any_value_t();
        // Set whatever the caller wanted, because without it the row could not be claimed when
        // opened.
        row[kSDKStateField] = MakeNimLibraryStateValue(id);
    }
    return result;
}

std::string ProviderNimLibraries::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderNimLibraries::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/NimLibraries=Nimbara Libraries");
}

Kpix** ProviderNimLibraries::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&,
                                          unsigned width, unsigned height,
                                          ProviderRequest* request) const {
    // Tested before drawing, so an aborted request costs no rendering.
    if (IsRequestAborted(request)) return nullptr;
    return RenderSVGToThumbnail(u"Still", int(width), int(GetMaximumThumbnailHeight(height)));
}

bool ProviderNimLibraries::IsCurrentOrDescendentDirectory(const UTF16String& directory,
                                                          const UTF16String& candidate) const {
    // The disk is asked only when the default's answer is no.
    return RootListProvider::IsCurrentOrDescendentDirectory(directory, candidate) ||
           CloudLibraryHolds(directory, candidate);
}

}  // namespace Vyr
