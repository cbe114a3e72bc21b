#pragma once
// ProviderCanonXF: the provider of Canon XF cards: CONTENTS/CLIPS001 with one folder per clip (or,
// when it has no sub-folder, the span files directly in it), listed one row per clip.
//
// Item keys are the titles of the clips' first span files (as they name the
// thumbnail's file); Path is the first span file, ExtraPath its companions
// and further spans. Stateless: every call may run on any thread, also
// concurrently. GetContent blocks on the card's folders and the first span
// files' XMP and runs to its end without polling the request (an abort is
// reported by the request afterwards).

#include <string_view>

#include "framework/provider.h"

namespace Vyr {

class ProviderCanonXF : public Provider {
  public:
    ProviderCanonXF() = default;
    ~ProviderCanonXF() override;

    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderCanonXF";
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override;
    bool IsSelectable() const override;
};

}  // namespace Vyr
