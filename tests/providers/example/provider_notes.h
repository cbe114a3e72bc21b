#pragma once
// ProviderNotes: the example of providers/README.md, built and tested like
// every provider. It claims a folder that holds a file named "notes.txt"
// (score 100) and lists the file's non-empty lines, one item each, keyed by
// line number. It draws no thumbnail.
//
// Stateless: every operation may run on any thread at once. GetContent runs
// on a worker, blocks on reading the file (at most kMaxLines lines of at most
// kMaxLineBytes bytes are read) and polls the abort before every line.

#include <cstddef>
#include <string_view>

#include "framework/provider.h"

namespace vyrexample {

class ProviderNotes : public Vyr::Provider {
  public:
    static constexpr std::string_view kIdentification = "com.vornic.Stravo.ProviderNotes";
    static constexpr std::size_t kMaxLines = 10000;
    static constexpr std::size_t kMaxLineBytes = 4096;
    // The one column beside Name and Path: the line's number, from 1.
    static constexpr const char* kLineField = "Line";

    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          Vyr::ProviderRequest* request) const override;
    std::set<std::string> GetFieldList() const override;
    std::vector<std::string> GetDefaultFieldList() const override;
    std::map<std::string, std::string> GetFieldLabelList() const override;
    int CanProvideFor(const Path_t& path, const any_value_t& state,
                      Vyr::DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    std::string GetIdentification() const override;
    std::string GetUIString() const override;
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    Kpix** GetThumbnail(const Path_t& containerPath, const Path_t& itemKey,
                        const any_value_t& state, unsigned width, unsigned height,
                        Vyr::ProviderRequest* request) const override;
    bool ShouldCheckFilter() const override;
    bool IsSelectable() const override;
};

}  // namespace vyrexample
