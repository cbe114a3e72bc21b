#pragma once
// The parts of a Canon XF or XF-HEVC listing row that both cards share: the
// XMP field set of a listing, the row's Name, Path and timecode fields, and
// the companion-file list behind ExtraPath.
//
// One listing, one thread (the cache has no lock). The functions block on
// the first span file's XMP reads (through the cache) and on existence tests
// and one-level listings; file contents are never read otherwise. Every path
// put into a list is the path as it is on disk.

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "framework/provider_types.h"
#include "framework/xmp_column_cache.h"
#include "framework/xmp_cross_reference.h"
#include "platform/value/any_value.h"

namespace Vyr {

// The wanted fields plus identifier, relation, scale and shotName, which
// every card listing reads.
XMPSupport::FieldBitSet CanonXFListingFields(const std::set<std::string>& wanted);

// The cached XMP fields of the first span file `path`, then Name (the XMP
// shotName, else the XMP title, else `key`: the first that is neither empty
// nor the empty text), Path, and, when the cache's fields ask for them,
// duration and startTimecode (the XMP texts, else the empty text).
ProviderValue StartCanonXFRow(XMPColumnCache& cache, const std::string& path,
                              const std::string& key);

// A new key gets the row; an existing one has the row's fields replaced.
void StoreCanonXFRow(ProviderContentMap& items, const std::string& key, const ProviderValue& row);

// ExtraPath under construction: UTF-8 paths of the card's existing regular
// files and folders, each kept only when its location, links followed, lies
// inside the card (card_path_rules.h): a FIFO named like a companion, or a
// link leading out of the card, adds nothing.
class CanonXFExtraPaths {
  public:
    explicit CanonXFExtraPaths(UTF16String card) : card_(std::move(card)) {}

    // Adds the path when a regular file, or a folder, of the card is there.
    void AddFileIfExists(const UTF16String& path);
    void AddFolderIfExists(const UTF16String& path);
    // Adds the folder when it is one, then every file in it (hidden ones too).
    void AddFolderWithFiles(const UTF16String& folder);
    // Adds, in listing order, the files of `folder` with `extension` (letter
    // case ignored) whose title `keep` accepts.
    void AddFilesWhere(const UTF16String& folder, const UTF16String& extension,
                       const std::function<bool(const UTF16String& title)>& keep);

    const array_t& Paths() const { return paths_; }

  private:
    UTF16String card_;
    array_t paths_;
};

}  // namespace Vyr
