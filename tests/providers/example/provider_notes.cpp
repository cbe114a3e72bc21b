/*
 * Serves a folder's notes.txt as items for a host. CanProvideFor decides from the folder's listing
 * alone, without opening the file, and GetContent does the reading. The field names tie the
 * methods together: GetContent fills just the wanted ones among the three that GetFieldList offers
 * and GetFieldLabelList labels.
 */
#include "tests/providers/example/provider_notes.h"

#include <fstream>
#include <string>

#include "framework/directory_contents.h"
#include "framework/localized_ui_string.h"
#include "framework/provider_constants.h"
#include "framework/provider_request.h"
#include "framework/valid_absolute_path.h"

namespace vyrexample {
namespace {

// GetContent spells the same name again in its own path strings, so a change here must be made
// there too.
constexpr std::u16string_view kNotesFile = u"notes.txt";
constexpr const char* kUIString = "$$$/Stravo/Libraries/Vyr/NotesUIString=Notes";

}  // namespace

Vyr::Provider::ContentMap ProviderNotes::GetContent(const Path_t& path, const any_value_t&,
                                                    const std::set<std::string>& wantedFields,
                                                    Vyr::ProviderRequest* request) const {
    ContentMap items;
    // A file that cannot be opened leaves the stream failed, so the first getline ends the loop
    // and the result is an empty map, as for an empty file.
    std::ifstream notes(path + "/notes.txt");
    std::string line;
    // Empty lines use up a number too, so keys match the file: "a", "", "b" gives items "1" and
    // "3".
    for (std::size_t number = 1; number <= kMaxLines && std::getline(notes, line); ++number) {
        if (Vyr::IsRequestAborted(request)) return {};
        if (line.empty()) continue;
        if (line.size() > kMaxLineBytes) line.resize(kMaxLineBytes);
        // Indexing creates the item, so a non-empty line is listed even when no field is wanted.
        Value_t& item = items[std::to_string(number)];
        if (wantedFields.count(Vyr::kSDKNameField)) item[Vyr::kSDKNameField] = line;
        if (wantedFields.count(Vyr::kSDKPathField))
            item[Vyr::kSDKPathField] = path + "/notes.txt#" + std::to_string(number);
        if (wantedFields.count(kLineField)) item[kLineField] = std::to_string(number);
    }
    return items;
}

std::set<std::string> ProviderNotes::GetFieldList() const {
    return {Vyr::kSDKNameField, Vyr::kSDKPathField, kLineField};
}

std::vector<std::string> ProviderNotes::GetDefaultFieldList() const {
    return {Vyr::kSDKNameField, kLineField};
}

// Keys for the host's localiser, not texts: the caller looks each one up.
std::map<std::string, std::string> ProviderNotes::GetFieldLabelList() const {
    return {{Vyr::kSDKNameField, "$$$/Stravo/Provider/Notes/Column/Name=Name"},
            {Vyr::kSDKPathField, "$$$/Stravo/Provider/Notes/Column/Path=File Path"},
            {kLineField, "$$$/Stravo/Provider/Notes/Column/Line=Line"}};
}

int ProviderNotes::CanProvideFor(const Path_t& path, const any_value_t&,
                                 Vyr::DirectoryContents& contents,
                                 const boost::function<bool()>& abort) const {
    // The abort may be an empty function, and calling one throws, so it is tested before the call.
    if (!Vyr::IsValidAbsolutePath(path) || (abort && abort())) return 0;
    // The listing is shared with every provider asked about the path.
    return contents.HoldsEntryNamed(kNotesFile, abort) ? 100 : 0;
}

std::string ProviderNotes::GetIdentification() const {
    return std::string(kIdentification);
}

std::string ProviderNotes::GetUIString() const {
    return Vyr::LocalizedUIString(kUIString);
}

unsigned ProviderNotes::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return requestedHeight;
}

Kpix** ProviderNotes::GetThumbnail(const Path_t&, const Path_t&, const any_value_t&, unsigned,
                                   unsigned, Vyr::ProviderRequest*) const {
    return nullptr;
}

bool ProviderNotes::ShouldCheckFilter() const {
    return false;
}

bool ProviderNotes::IsSelectable() const {
    return true;
}

}  // namespace vyrexample
