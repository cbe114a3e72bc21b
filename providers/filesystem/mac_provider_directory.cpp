/*
 * Presents a plain folder as a provider: it decides whether it claims a path, lists the folder
 * through the catalogue listing, gives icons as thumbnails and runs the favourites commands.
 * Claiming and both listing forms first strip trailing separators, so they agree on which folder
 * is meant. The menu code reuses the claim test, so a path can be added to the favourites only if
 * this provider would show it.
 */
#include "providers/filesystem/mac_provider_directory.h"

#include "framework/delivered_form_content.h"
#include "framework/directory_contents.h"
#include "framework/file_icons.h"
#include "framework/localized_ui_string.h"
#include "framework/menu_command_ids.h"
#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_request.h"
#include "framework/valid_absolute_path.h"
#include "platform/oxucore/file_utils.h"
#include "platform/oxucore/localizer.h"
#include "providers/filesystem/catalog_listing.h"
#include "providers/filesystem/mac_directory_columns.h"

namespace Vyr {
namespace {

using oxucore::utility::FileUtils;

constexpr const char* kUIString =
    "$$$/Stravo/Libraries/Vyr/MacDirectoryFileDirectoryUIString=File Directory";
constexpr const char* kAddToFavorites = "$$$/Provider/Favorites/AddToFavorites=Add to Favorites";

// The size test keeps `size() - 4` from wrapping on short paths and asks for at least one
// character before the suffix: ".app" alone does not match, "/X.app" does.
bool EndsWithApp(const std::string& path) {
    return path.size() >= 5 && path.compare(path.size() - 4, 4, ".app") == 0;
}

// A folder typed with trailing separators ("/a/b/") is the folder "/a/b": it
// is claimed and listed as that one. "/" and "//" stay as they are.
Provider::Path_t WithoutTrailingSeparators(Provider::Path_t path) {
    while (path.size() > 2 && path.back() == '/') path.pop_back();
    // "/a/b//" loses both end separators. The loop stops at two characters, so "/a/" becomes "/a".
    return path;
}

// The same listing as GetContent, built in the wrapper's form.
Vyr::ContentMap ListInDeliveredForm(const Provider&, const Provider::Path_t& path,
                                    const any_value_t&, const std::set<std::string>& wantedFields,
                                    ProviderRequest* request) {
    // The lambda holds the bare request pointer. That is enough because the listing runs to its
    // end within this call and keeps no copy afterwards.
    return ListCatalogFolderInDeliveredForm(WithoutTrailingSeparators(path), wantedFields,
                                            [request] { return IsRequestAborted(request); });
}

// The initialiser is run for its effect: it registers the delivered form under this class's type
// when the library loads. Nothing reads the constant, hence the attribute. A change to what
// GetContent lists must be made in ListInDeliveredForm too, or the two forms differ.
[[maybe_unused]] const bool kDeliveredFormRegistered =
    RegisterDeliveredForm(typeid(MacProviderDirectory), ListInDeliveredForm);

}  // namespace

MacProviderDirectory::~MacProviderDirectory() = default;

Provider::ContentMap MacProviderDirectory::GetContent(const Path_t& path, const any_value_t&,
                                                      const std::set<std::string>& wantedFields,
                                                      ProviderRequest* request) const {
    return ListCatalogFolder(WithoutTrailingSeparators(path), wantedFields,
                             [request] { return IsRequestAborted(request); });
}

std::set<std::string> MacProviderDirectory::GetFieldList() const {
    std::set<std::string> keys;
    for (const auto& column : kMacDirectoryColumns) keys.insert(column.key);
    return keys;
}

std::vector<std::string> MacProviderDirectory::GetDefaultFieldList() const {
    return {GetColumnKey(kColumnName), GetColumnKey(kColumnPath)};
}

// The values are the table's raw label strings, key and default text together, not yet localised.
std::map<std::string, std::string> MacProviderDirectory::GetFieldLabelList() const {
    std::map<std::string, std::string> labels;
    for (const auto& column : kMacDirectoryColumns) labels.emplace(column.key, column.label);
    return labels;
}

// Each test can only refuse, with 0; a path that passes them all gets the one fixed score, which
// CannotProvideForPath compares against.
int MacProviderDirectory::CanProvideFor(const Path_t& typed, const any_value_t&, DirectoryContents&,
                                        const boost::function<bool()>&) const {
    // Stripping must come before the text tests: "/X.app/" ends in a separator and would slip past
    // the ".app" test.
    const Path_t path = WithoutTrailingSeparators(typed);
    if (!IsValidAbsolutePath(path)) return 0;
    const UTF16String wide = oxucore::string::UTF8to16(path);
    if (FileUtils::IsHidden(wide)) return 0;
    if (!FileUtils::DirectoryExists(wide)) return 0;
    if (EndsWithApp(path)) return 0;
    if (FileUtils::IsBundleDirectory(wide)) return 0;
    // Only this exact path is refused here; a folder beneath it is not caught by this line.
    if (path == "/Backups.backupdb") return 0;
    return kDirectoryScore;
}

bool MacProviderDirectory::IsDefaultDirectoryAssetProvider() const {
    return true;
}

std::string MacProviderDirectory::GetIdentification() const {
    return kIdentification;
}

std::string MacProviderDirectory::GetUIString() const {
    return LocalizedUIString(kUIString);
}

unsigned MacProviderDirectory::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return requestedHeight;
}

Kpix** MacProviderDirectory::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                          const any_value_t&, unsigned width, unsigned height,
                                          ProviderRequest* request) const {
    // Passing the height through the maximum keeps the two methods in step: a cap put there would
    // hold here as well.
    height = GetMaximumThumbnailHeight(height);
    // Asked before the icon is made, so a request given up while waiting costs no icon work.
    if (IsRequestAborted(request)) return nullptr;
    return GetFileIconThumbnail(containerPath, itemKey, static_cast<int32_t>(width),
                                static_cast<int32_t>(height));
}

bool MacProviderDirectory::ShouldCheckFilter() const {
    return true;
}

bool MacProviderDirectory::IsSelectable() const {
    return true;
}

void MacProviderDirectory::PostProcessContextMenu(
    boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu, const std::vector<UTF16String>& paths,
    const std::vector<any_value_t>& states) {
    if (paths.empty()) return;
    // The item is appended first because its enabled state is then set by command ID.
    menu->AppendItem(oxucore::config::Localizer::Get().Localize(kAddToFavorites),
                     kMenuCommandAddToFavorites);
    bool enabled = false;
    if (OnMenuItemIDStatus(kMenuCommandAddToFavorites, paths, states, enabled))
        menu->EnableItemWithCommandID(kMenuCommandAddToFavorites, enabled);
}

bool MacProviderDirectory::OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                                        const std::vector<any_value_t>&) {
    // Removal takes the paths unfiltered, so a favourite whose folder is gone or no longer claimed
    // can still be removed.
    if (id == kMenuCommandRemoveFromFavorites) {
        ProviderHost::ModifyFavorites(paths, kFavoriteOperation_Remove);
        return true;
    }
    if (id != kMenuCommandAddToFavorites) return false;
    std::vector<UTF16String> folders;
    // The item is enabled when a single path fits, so a mixed selection can arrive here: of a
    // folder and a file, only the folder is added.
    for (const auto& path : paths)
        if (!CannotProvideForPath(path)) folders.push_back(path);
    if (!folders.empty()) ProviderHost::ModifyFavorites(folders, kFavoriteOperation_Add);
    // The command counts as handled even when no path fitted and nothing was added.
    return true;
}

bool MacProviderDirectory::OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                                              const std::vector<any_value_t>&, bool& enabled) {
    // For other commands `enabled` keeps the caller's value, and false says that no status was
    // given.
    if (id != kMenuCommandAddToFavorites) return false;
    enabled = false;
    for (const auto& path : paths) {
        if (!CannotProvideForPath(path)) {
            // One fitting path decides it; stopping here spares the disk tests for the rest.
            enabled = true;
            break;
        }
    }
    return true;
}

// Runs the full claim test, disk access included, for each path. `contents` only fills the
// parameter, which this class's CanProvideFor does not read.
bool MacProviderDirectory::CannotProvideForPath(const UTF16String& path) {
    const std::string utf8 = oxucore::string::UTF16to8(path);
    DirectoryContents contents(path);
    return CanProvideFor(utf8, any_value_t(), contents, boost::function<bool()>()) !=
           kDirectoryScore;
}

}  // namespace Vyr
