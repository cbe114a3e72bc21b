#pragma once
// CanonXFCardProvider: what ProviderCanonXF and ProviderCanonXFHEVC are,
// written once. The two card kinds differ only in what CanonXFCardKind
// holds: the clips folder, the claim, how the first span files are found,
// the row builder and the thumbnail's file; each provider class answers its
// kind and carries no data of its own.
//
// Item keys are the titles of the clips' first span files (as they name the
// thumbnail's file); Path is the first span file, ExtraPath its companions
// and further spans. Stateless: every call may run on any thread, also
// concurrently. GetContent blocks on the card's folders and the first span
// files' XMP and runs to its end without polling the request (an abort is
// reported by the request afterwards).

#include <string_view>
#include <vector>

#include "framework/provider.h"
#include "framework/xmp_column_cache.h"
#include "platform/oxucore/file_support.h"

namespace Vyr {

struct CanonXFCardKind {
    std::string_view identification;
    const char* uiString;            // its localisation key and English default
    const UTF16String* clipsFolder;  // its name, below CONTENTS
    int (*score)(const Provider::Path_t& path, DirectoryContents& contents,
                 const boost::function<bool()>& abort);
    std::vector<UTF16String> (*firstSpanFiles)(const oxucore::filesupport::Dir& clips);
    // Adds the rows of `files` (first span files) of the card at `root`.
    void (*buildRows)(ProviderContentMap& items, XMPColumnCache& cache, const UTF16String& root,
                      const std::vector<UTF16String>& files);
    // The folder of an item's thumbnail file within `clips`, and its title;
    // false when the key names none.
    bool (*thumbnailFile)(const UTF16String& clips, const Provider::Path_t& itemKey,
                          UTF16String& folder, UTF16String& title);
};

class CanonXFCardProvider : public Provider {
  public:
    ~CanonXFCardProvider() override;

    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override;
    bool IsSelectable() const override;

  protected:
    CanonXFCardProvider() = default;
    virtual const CanonXFCardKind& Kind() const = 0;

  private:
    UTF16String ClipsFolder(const UTF16String& root) const;
};

}  // namespace Vyr
