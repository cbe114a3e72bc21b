#pragma once
// Vyr::ProviderFileSequenceBase: the base of the providers of raw and
// frame-sequence formats, whose cameras and renderers write one file per
// frame into a folder of its own. A folder holding at least one frame file of
// the format is one clip.
//
// The base claims such a folder (100, else 0; never 40), lists it as one row
// keyed by the first frame file in UTF-16 code-unit order, with that file's
// XMP columns, "Name" (its file name) and "Path" (its full path) always set
// and "ExtraPath" (GetSequenceFrameFiles) when asked for, and describes the
// columns. A concrete provider says which names are its frame files, which
// files make up a clip, and how the provider is named and drawn.
//
// Stateless: every call runs on its caller's thread (a request worker or the
// caller of a synchronous query), may run concurrently with any other and
// blocks on the disk. A huge frame folder costs one folder read to claim it
// (the shared DirectoryContents), one more to find the first frame and, only
// for "ExtraPath", a third; no ordinary frame file is looked at on its own
// (only one that is a link is resolved) and only the first one's XMP is read. GetContent honours
// the request's abort while the folder is read and before the row is built: an aborted listing
// answers an empty map. Exceptions of the host's file calls pass to the caller.

#include <string>
#include <string_view>
#include <vector>

#include "framework/export.h"
#include "framework/provider.h"
#include "platform/framewick/kpix.h"
#include "platform/oxucore/strings.h"

namespace Vyr {

class VYR_EXPORT ProviderFileSequenceBase : public Provider {
  public:
    // At most one row: the clip of the folder at `path`.
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // Every column of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // "Name", "Path".
    std::vector<std::string> GetDefaultFieldList() const override;
    // The labels of "Name" and "Path".
    std::map<std::string, std::string> GetFieldLabelList() const override;
    // 100 when `contents` is a valid directory that holds a frame file, else 0.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    // The requested height, at most 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }

    // Whether the visible files of the directory `folder` (from `contents`,
    // in its order) hold one that IsSequenceFile accepts; stops at the first.
    virtual bool DirectoryHasSequenceFile(const UTF16String& folder, DirectoryContents& contents,
                                          const boost::function<bool()>& abort) const;
    // Of the visible files of `folder`, the first in code-unit order of their
    // full paths that IsSequenceFile accepts: its full path is appended to
    // `paths` (emptied first) and its name to `names`. Nothing is appended
    // when none is accepted. The folder read polls `abort`.
    virtual void FindFirstSequenceFile(const UTF16String& folder, std::vector<UTF16String>& paths,
                                       std::vector<UTF16String>& names,
                                       const boost::function<bool()>& abort) const;
    // Whether a file name (no folder part) is a frame file of the format.
    virtual bool IsSequenceFile(const UTF16String& name) const = 0;
    // Writes the clip's files under "ExtraPath" of `row`. Default: the files
    // of the clip's folder with the clip file's extension, in listing order;
    // the row stays unchanged when that folder is not a directory.
    virtual void GetSequenceFrameFiles(Value_t& row, const Path_t& clipPath) const;

  protected:
    // The extension (with its dot) of the frame files, when IsSequenceFile
    // accepts exactly the names that HasFrameExtension finds with it; empty
    // (the default) for another rule. With one, a folder is asked once
    // whether a file has it rather than name by name.
    virtual UTF16String FrameExtension() const { return {}; }
    // Whether the name's extension (with its dot) equals `extension` once the
    // ASCII letters A to Z are folded on both sides; other code units must be
    // equal as they stand. A name without extension never matches.
    static bool HasFrameExtension(const UTF16String& name, const UTF16String& extension);
    // Sets "ExtraPath" of `row` to the files of the clip's folder whose
    // extension is the clip file's (any ASCII letter case), in listing order
    // and hidden ones included, followed by each of `companions` that exists
    // (found whatever its letter case, added as it is on disk). Each is a
    // regular file whose location, links followed, stays inside the clip's
    // folder (card_path_rules.h); anything else is left out. Leaves the row
    // unchanged when the clip's folder is not a directory.
    static void SetFrameFilesAndCompanions(Value_t& row, const Path_t& clipPath,
                                           const std::vector<UTF16String>& companions);
    // The provider's fixed thumbnail: `relativePath` of the host's named
    // folder `folder` (named_folder_picture.h) drawn `width` wide and
    // GetMaximumThumbnailHeight(height) high; null when it is missing.
    KpixHandle RenderNamedFolderThumbnail(std::string_view folder, const UTF16String& relativePath,
                                          unsigned width, unsigned height) const;
};

}  // namespace Vyr
