/*
 * Answers the provider calls for both card kinds by handing each kind-specific step to the table
 * that Kind() returns. A listing goes from the root path to the clips folder, to its first span
 * files, and then to one call that builds the rows. A thumbnail request goes the other way, from
 * an item key back to a file in that same clips folder.
 */
#include "providers/cards/canonxf/canon_xf_card_provider.h"

#include "framework/localized_ui_string.h"
#include "framework/xmp_cross_reference.h"
#include "providers/cards/canonxf/canon_xf_clip_rows.h"
#include "providers/cards/canonxf/canon_xf_columns.h"
#include "providers/cards/canonxf/canon_xf_names.h"
#include "providers/cards/card_paths.h"

namespace Vyr {

using namespace CanonXFUtils;

CanonXFCardProvider::~CanonXFCardProvider() = default;

// Joins names only and tests nothing on disk, so GetContent checks that the folder exists before
// listing it. With kClips as the kind's folder, root /card gives /card/CONTENTS/CLIPS001.
UTF16String CanonXFCardProvider::ClipsFolder(const UTF16String& root) const {
    return JoinPath(JoinPath(root, kContents), *Kind().clipsFolder);
}

Provider::ContentMap CanonXFCardProvider::GetContent(const Path_t& path, const any_value_t&,
                                                     const std::set<std::string>& wantedFields,
                                                     ProviderRequest*) const {
    ContentMap items;
    const UTF16String root = oxucore::string::UTF8to16(path);
    const oxucore::filesupport::Dir clips(ClipsFolder(root));
    if (!clips.Exists()) return items;
    const std::vector<UTF16String> files = Kind().firstSpanFiles(clips);
    if (files.empty()) return items;
    // Lives for this call alone. The row builders read its field set again to decide whether to
    // fill ExtraPath and the timecodes.
    XMPColumnCache cache{CanonXFListingFields(wantedFields), {}};
    // Takes the card root, not the clips folder: the builders need it to test that files lie on
    // the card.
    Kind().buildRows(items, cache, root, files);
    return items;
}

std::set<std::string> CanonXFCardProvider::GetFieldList() const {
    return XMPSupport::AllFieldNames();
}

std::vector<std::string> CanonXFCardProvider::GetDefaultFieldList() const {
    return CanonXFDefaultFieldList();
}

std::map<std::string, std::string> CanonXFCardProvider::GetFieldLabelList() const {
    return CanonXFFieldLabelList();
}

int CanonXFCardProvider::CanProvideFor(const Path_t& path, const any_value_t&,
                                       DirectoryContents& contents,
                                       const boost::function<bool()>& abort) const {
    return Kind().score(path, contents, abort);
}

std::string CanonXFCardProvider::GetIdentification() const {
    return std::string(Kind().identification);
}

std::string CanonXFCardProvider::GetUIString() const {
    return LocalizedUIString(Kind().uiString);
}

unsigned CanonXFCardProvider::GetMaximumThumbnailHeight(unsigned requestedHeight) const {
    return CanonXFMaximumThumbnailHeight(requestedHeight);
}

Kpix** CanonXFCardProvider::GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                                         const any_value_t&, unsigned width, unsigned height,
                                         ProviderRequest*) const {
    UTF16String folder;
    UTF16String title;
    if (!Kind().thumbnailFile(ClipsFolder(oxucore::string::UTF8to16(containerPath)), itemKey,
                              folder, title))
        return nullptr;
    // The extension is put back here because item keys are bare titles: AA000101 becomes
    // AA000101.MXF.
    return CanonXFFileIconThumbnail(folder, title + kMXF, width, height);
}

bool CanonXFCardProvider::ShouldCheckFilter() const {
    return false;
}

bool CanonXFCardProvider::IsSelectable() const {
    return true;
}

}  // namespace Vyr
