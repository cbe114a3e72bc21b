#pragma once
// ProviderFileSequenceBase: the base of the providers of raw and frame-
// sequence formats, where every frame is a file of its own and a folder that
// holds at least one frame file of the format is one clip.
//
// The base claims such a folder (100, else 0), lists it as a single item -
// the first frame file in code-unit order, keyed by its full path, with
// "Name" (its file name) and "Path" always set, its XMP columns, and
// "ExtraPath" from GetSequenceFrameFiles when asked for - and describes the
// columns. A concrete provider says which names are its frame files
// (IsSequenceFile), which files make up a clip, and how it is named and
// drawn.
//
// No state: every call runs on its caller's thread and may run concurrently
// with any other. GetContent blocks on the folder's reads and honours the
// request's abort while it lists and before it builds the item (an aborted
// listing answers an empty map). Errors of the host's file calls pass to the
// caller.

#include <string_view>
#include <vector>

#include "framework/provider.h"
#include "platform/framewick/kpix.h"

namespace Vyr {

class ProviderFileSequenceBase : public Provider {
  public:
    ContentMap GetContent(const Path_t& path, const any_value_t& state,
                          const std::set<std::string>& wantedFields,
                          ProviderRequest* request) const override;
    // The 79 columns of the XMP cross-reference table.
    std::set<std::string> GetFieldList() const override;
    // "Name", "Path".
    std::vector<std::string> GetDefaultFieldList() const override;
    // The labels of "Name" and "Path".
    std::map<std::string, std::string> GetFieldLabelList() const override;
    // 100 when the directory's visible files (from `contents`) hold a frame
    // file, else 0.
    int CanProvideFor(const Path_t& path, const any_value_t& state, DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    // The requested height below 16 (as a signed value), else 16.
    unsigned GetMaximumThumbnailHeight(unsigned requestedHeight) const override;
    bool ShouldCheckFilter() const override { return false; }
    bool IsSelectable() const override { return true; }

    // Whether `directory`'s visible files hold one that IsSequenceFile
    // accepts, in the order `contents` lists them. `weakClaim` is cleared (no
    // format of the family claims with reservations).
    virtual bool DirectoryHasSequenceFile(const UTF16String& directory, bool& weakClaim,
                                          DirectoryContents& contents,
                                          const boost::function<bool()>& abort) const;
    // The first visible file of `directory` in code-unit order that
    // IsSequenceFile accepts: its full path and its name are appended.
    // `paths` is emptied first.
    virtual void FindFirstSequenceFile(const UTF16String& directory,
                                       std::vector<UTF16String>& paths,
                                       std::vector<UTF16String>& names,
                                       const boost::function<bool()>& abort) const;
    // Whether the file name (no folder part) is a frame file of the format.
    virtual bool IsSequenceFile(const UTF16String& name) const = 0;
    // Sets the item's "ExtraPath" to the clip's files. Default: the files of
    // the clip's folder with the clip file's extension, in listing order; the
    // item stays unchanged when the folder is not a directory.
    virtual void GetSequenceFrameFiles(Value_t& item, const Path_t& clipPath) const;

  protected:
    // Whether `name`'s extension (with its dot) equals `extension` when the
    // ASCII letters A to Z are folded to lower case on both sides.
    static bool HasFrameExtension(const UTF16String& name, const UTF16String& extension);
    // The default "ExtraPath" followed by those of `companions` that exist.
    static void SetFrameFilesAndCompanions(Value_t& item, const Path_t& clipPath,
                                           const std::vector<UTF16String>& companions);
    // The file `relativePath` of the host's named folder `folder` drawn into a
    // thumbnail `width` wide and at most 16 high; null when it does not exist.
    KpixHandle RenderNamedFolderThumbnail(std::string_view folder, const UTF16String& relativePath,
                                          unsigned width, unsigned height) const;
};

}  // namespace Vyr
