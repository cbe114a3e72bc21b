/*
 * Lists the templates folder and its sub-folders as rows, and serves their scores, thumbnails,
 * change watching and menu calls. A listing turns the requested path into a remainder below the
 * templates folder, enumerates that folder and lets DescribeEntry decide which files count as
 * templates. The normalised disk path is the row key, and GetThumbnail later splits that same key
 * into directory and file name. No state is kept between calls, so each one looks the templates
 * folder up again. The menu overrides only forward to the template commands, passing the paths and
 * dropping the states.
 */
#include "providers/projects/templates/provider_local_capsules_directory.h"

#include <map>

#include "framework/file_icons.h"
#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/template_packages.h"
#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucapsule/capsule.h"
#include "platform/oxucapsule/capsule_zip.h"
#include "platform/oxucore/locale.h"
#include "platform/quormedia/directory_change_monitor.h"
#include "providers/projects/name_path_fields.h"
#include "providers/projects/templates/template_commands.h"
#include "providers/projects/templates/templates_folder.h"

namespace Vyr {
namespace {

using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

// The name for the application language, else the American English one,
// else the one of the smallest language code; empty for no names.
UTF16String PickLocalizedName(const std::map<std::string, UTF16String>& names,
                              const UTF16String& language) {
    if (const auto it = names.find(UTF16to8(language)); it != names.end()) return it->second;
    if (const auto it = names.find("en_US"); it != names.end()) return it->second;
    // std::map is ordered by key, so begin() is a stable choice: with only "fr_FR" and "de_DE"
    // present, an application running in "ja_JP" gets the "de_DE" name.
    return names.empty() ? UTF16String() : names.begin()->second;
}

// What the package reader makes of an entry: whether it may be listed as a
// template and, when it has a description, that description.
struct EntryDescription {
    // True by default, so that an entry without any description still passes; only a description
    // that fails to parse clears it.
    bool valid = true;
    oxucapsule::CapsuleRef capsule;
};

// There are three outcomes: no JSON gives valid with a null capsule, JSON that parses gives valid
// with the capsule, and JSON that does not parse gives invalid. A caller must therefore test
// capsule before using it, even when valid is true.
EntryDescription DescribeEntry(const UTF16String& entry) {
    const std::string json = oxucapsule::CapsuleZip(entry, "").GetZANDRDescriptionJSON();
    if (json.empty()) return {};
    EntryDescription description;
    description.capsule = oxucapsule::serialization::CapsuleFromJson(json);
    description.valid = description.capsule != nullptr;
    return description;
}

// An unknown templates folder or a listed folder that does not exist gives an empty map, not an
// error. The remainder is text below the templates folder and is empty for the folder itself.
Provider::ContentMap ListLocalTemplates(const std::set<std::string>& fields,
                                        const UTF16String& remainder) {
    const NamePathFields wanted(fields);
    Provider::ContentMap result;
    const UTF16String templates = TemplatesFolder();
    if (templates.empty()) return result;
    const UTF16String folder = Kel::PathUtils::CombinePaths(templates, remainder);
    if (!Kel::PathUtils::ExistsOnDisk(folder, false)) return result;
    std::vector<UTF16String> entries;
    Kel::Directory::ConstructDirectory(folder).GetContainedPaths(entries, false,
                                                                 Kel::Directory::kUnlimitedDepth);
    // Read once before the loop, so that all names of one listing are picked for the same
    // language.
    const UTF16String language = oxucore::Locale::ApplicationLanguage();
    for (const UTF16String& entry : entries) {
        const EntryDescription description = DescribeEntry(entry);
        // A file needs both the package extension and a valid description, while a folder passes
        // whatever the package reader made of it. So "a.txt" is dropped, "b.zandr" with an
        // unparsable description is dropped, and a sub-folder "Titles" stays.
        if (!(IsZandrFile(entry) && description.valid) && !Kel::PathUtils::IsDirectory(entry))
            continue;
        const UTF16String normalized = Kel::PathUtils::ToNormalizedPath(entry);
        const std::string key = UTF16to8(normalized);
        // The subscript creates the row even when no field is wanted, so the caller still gets the
        // key. Entries that normalise to the same path share one row.
        Provider::Value_t& row = result[key];
        UTF16String name = Kel::PathUtils::GetFilePart(normalized);
        if (description.capsule) {
            const UTF16String localized =
                PickLocalizedName(description.capsule->GetNames(), language);
            // A package may carry an empty name; the file name then stays, so that the row is not
            // blank.
            if (!localized.empty()) name = localized;
        }
        if (wanted.name) row[kSDKNameField] = UTF16to8(name);
        if (wanted.path) row[kSDKPathField] = key;
        if (wanted.extraPath) row[kSDKExtraPathField] = any_value_t();
    }
    return result;
}

// The folder a monitoring call is about: the path while it exists, else
// the templates folder (the root key, or a folder that has gone); empty
// when the registry knows no templates folder.
UTF16String FolderToWatch(const UTF16String& path) {
    if (Kel::PathUtils::ExistsOnDisk(path, false)) return Kel::PathUtils::RemoveTrailingSlash(path);
    return Kel::PathUtils::RemoveTrailingSlash(TemplatesFolder());
}

}  // namespace

ProviderLocalCapsulesDirectory::ProviderLocalCapsulesDirectory()
    : RootListProvider(kSDKLocalCapsulesPath, "MacVolume") {}

Provider::ContentMap ProviderLocalCapsulesDirectory::GetContent(
    const Path_t& path, const any_value_t&, const std::set<std::string>& wantedFields,
    ProviderRequest*) const {
    const UTF16String folder = NormalizedTemplatesFolder();
    const UTF16String path16 = UTF8to16(path);
    UTF16String remainder;
    // The folder has no trailing separator, so the cut leaves the leading one in the remainder:
    // "/T" and "/T/Titles" give "/Titles". The path is normalised before the cut because the
    // length counts characters of the normalised folder. A path outside the folder, such as the
    // root key, leaves the remainder empty and lists the templates folder.
    if (Kel::PathUtils::IsAtOrBelowFolder(folder, path16))
        remainder = Kel::PathUtils::ToNormalizedPath(path16).substr(folder.size());
    return ListLocalTemplates(wantedFields, remainder);
}

int ProviderLocalCapsulesDirectory::CanProvideFor(const Path_t& path, const any_value_t&,
                                                  DirectoryContents&,
                                                  const boost::function<bool()>&) const {
    // The root key is tested first because it is not a disk path. The second test compares text
    // only, so a path below the folder scores 100 even if nothing exists there.
    if (IsRootKey(path)) return 100;
    return Kel::PathUtils::IsAtOrBelowFolder(NormalizedTemplatesFolder(), UTF8to16(path)) ? 100 : 0;
}

std::string ProviderLocalCapsulesDirectory::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderLocalCapsulesDirectory::GetUIString() const {
    return LocalizedUIString("$$$/Stravo/Libraries/Vyr/LocalCapsules=Local Capsules");
}

Kpix** ProviderLocalCapsulesDirectory::GetThumbnail(const Path_t&, const Path_t& itemKey,
                                                    const any_value_t&, unsigned width,
                                                    unsigned height,
                                                    ProviderRequest* request) const {
    // The only abort test; once drawing starts, the request is no longer consulted.
    if (IsRequestAborted(request)) return nullptr;
    const UTF16String key = UTF8to16(itemKey);
    // The item key alone locates the file; the container path is ignored. The directory goes on
    // without its trailing separator, and the name keeps its extension.
    const std::string directory =
        UTF16to8(Kel::PathUtils::RemoveTrailingSlash(Kel::PathUtils::GetFullDirectoryPart(key)));
    const std::string name = UTF16to8(Kel::PathUtils::GetFullFilePart(key));
    return GetFileIconThumbnail(directory, name, int32_t(width),
                                int32_t(GetMaximumThumbnailHeight(height)));
}

void ProviderLocalCapsulesDirectory::MonitorPath(const UTF16String& path,
                                                 const any_value_t&) const {
    // An empty result means that the path does not exist and no templates folder is known, so
    // nothing is watched.
    if (const UTF16String folder = FolderToWatch(path); !folder.empty())
        QM::DirectoryChangeMonitor::MonitorDirectory(folder, false, false);
}

void ProviderLocalCapsulesDirectory::StopMonitoringPath(const UTF16String& path,
                                                        const any_value_t&) const {
    // Resolves the path through the same helper as MonitorPath, so that both hand the monitor a
    // folder in the same form, without a trailing separator.
    if (const UTF16String folder = FolderToWatch(path); !folder.empty())
        QM::DirectoryChangeMonitor::StopMonitoringDirectory(folder, false);
}

void ProviderLocalCapsulesDirectory::PostProcessContextMenu(
    boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu, const std::vector<UTF16String>& paths,
    const std::vector<any_value_t>&) {
    FillTemplateMenu(menu, paths);
}

bool ProviderLocalCapsulesDirectory::OnMenuItemID(unsigned id,
                                                  const std::vector<UTF16String>& paths,
                                                  const std::vector<any_value_t>&) {
    return RunTemplateCommand(id, paths);
}

bool ProviderLocalCapsulesDirectory::OnMenuItemIDStatus(unsigned id,
                                                        const std::vector<UTF16String>& paths,
                                                        const std::vector<any_value_t>&,
                                                        bool& enabled) {
    // The flag is passed straight through and may come back untouched, so the caller should set it
    // before the call.
    return TemplateCommandStatus(id, paths, enabled);
}

}  // namespace Vyr
