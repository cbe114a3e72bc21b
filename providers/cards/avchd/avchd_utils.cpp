/*
 * Answers shot questions by walking the play items of playlists: an item whose connection is not
 * seamless begins a shot, and the seamless items after it continue it. One visitor notes the first
 * clip of each shot, the other gathers the whole shot around a wanted clip; both write into
 * variables that their caller owns and must keep alive during the walk. The names become paths
 * only in ClipNamesToStreamFiles, which probes the disk.
 */
#include "providers/cards/avchd/avchd_utils.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>

#include "platform/kel/directory.h"
#include "platform/kel/path_utils.h"
#include "platform/oxucore/string_to_number.h"
#include "platform/xmp/handlers/mpls_play_items.h"
#include "providers/cards/avchd/avchd_names.h"
#include "providers/cards/card_paths.h"

namespace AVCHDUtils {
namespace {

using oxucore::filesupport::CompareFileNames;
using oxucore::filesupport::Dir;
using oxucore::filesupport::File;
using oxucore::string::UTF16to8;
using oxucore::string::UTF8to16;

using Vyr::JoinPath;

// Takes the full width of the name field, zero bytes included; no terminator is looked for.
std::string ClipName(const uint8_t* item) {
    return std::string(reinterpret_cast<const char*>(item + kClipNameOffset), kClipNameBytes);
}

// Collects the clip names of the items that begin a shot.
class ShotHeadClipFinder : public PlayItemVisitor {
  public:
    explicit ShotHeadClipFinder(std::vector<std::string>& names) : names_(names) {}

    bool Visit(const uint8_t* item) override {
        if (ConnectionCondition(item) != kSeamlessConnection) names_.push_back(ClipName(item));
        return true;
    }

  private:
    std::vector<std::string>& names_;
};

// Collects the clip names of the shot that holds the wanted clip: the group
// restarts at every shot head until the clip is seen, and the walk stops at
// the next shot head after it.
class PlayItemClipFinder : public PlayItemVisitor {
  public:
    PlayItemClipFinder(const std::string& wanted, bool& found, std::vector<std::string>& group)
        : wanted_(wanted), found_(found), group_(group) {}

    bool Visit(const uint8_t* item) override {
        if (ConnectionCondition(item) != kSeamlessConnection) {
            // The wanted clip was in the shot just ended, so stopping here leaves the group
            // complete. With items A B C D and heads A and C, wanting B yields A B; wanting D
            // drops A B at C and yields C D when the list ends.
            if (found_) return false;
            group_.clear();
        }
        const char* name = reinterpret_cast<const char*>(item + kClipNameOffset);
        // A name that fills the field has no terminator of its own, so strnlen bounds the read; a
        // shorter one ends at its zero byte.
        group_.emplace_back(name, strnlen(name, kClipNameBytes));
        // Once set, the flag is not computed again, so later items of the same shot cannot clear
        // it.
        if (!found_) found_ = std::strncmp(name, wanted_.c_str(), kClipNameBytes) == 0;
        return true;
    }

  private:
    const std::string& wanted_;
    bool& found_;
    std::vector<std::string>& group_;
};

bool IsFiveDigits(const UTF16String& text) {
    if (text.size() != 5) return false;
    for (char16_t c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

UTF16String FiveDigits(int32_t number) {
    // Twelve bytes hold any int32_t: "-2147483648" is eleven characters plus the terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%05d", number);
    return UTF8to16(text);
}

// The numbers below or at `highest` that name a playlist of the folder. The
// search probes only these, so a clip numbered 99999 on a card with a few
// playlists costs a few probes, not a hundred thousand.
std::set<int32_t, std::greater<>> PlaylistNumbers(const Dir& folder, int32_t highest) {
    std::vector<UTF16String> files;
    Kel::Directory::ConstructDirectory(folder.FullPath()).GetContainedFilePaths(files, false);
    // Sorted from the highest number down, with one entry per number even when both 00012.MPL and
    // 00012.mpls exist.
    std::set<int32_t, std::greater<>> numbers;
    for (const UTF16String& path : files) {
        const File file(path);
        const UTF16String extension = file.GetExtension(true);
        int32_t number = 0;
        // The digit test comes before the conversion: "12.mpl" would also give 12, but the caller
        // rebuilds the name as "00012" and would not find that file.
        if ((extension == u".mpl" || extension == u".mpls") && IsFiveDigits(file.GetTitle()) &&
            oxucore::string::StringToNumber(file.GetTitle(), number) && number <= highest)
            numbers.insert(number);
    }
    return numbers;
}

}  // namespace

bool IsAVCHDClipPath(const UTF16String& path) {
    const File file(path);
    if (!IsFiveDigits(file.GetTitle())) return false;
    const UTF16String extension = file.GetExtension(true);
    const UTF16String* own = nullptr;
    const UTF16String* companion = nullptr;
    if (extension == u".mts" || extension == u".m2ts") {
        own = &kStream;
        companion = &kClipInf;
    } else if (extension == u".cpi" || extension == u".clpi") {
        own = &kClipInf;
        companion = &kStream;
    } else {
        return false;
    }
    const Dir folder = file.Parent();
    // The top-level test comes first because the checks that follow need a parent folder.
    if (folder.IsTopLevelDir() || CompareFileNames(folder.GetName(), *own) != 0) return false;
    const Dir bdmv = folder.Parent();
    if (CompareFileNames(bdmv.GetName(), kBDMV) != 0) return false;
    return Dir(JoinPath(bdmv.FullPath(), kPlaylist)).Exists() &&
           Dir(JoinPath(bdmv.FullPath(), *companion)).Exists();
}

void ClipNamesToStreamFiles(const Dir& folder, const std::vector<std::string>& names,
                            std::vector<UTF16String>& out) {
    for (const std::string& name : names) {
        if (name.find('/') != std::string::npos) continue;
        const UTF16String base = JoinPath(folder.FullPath(), UTF8to16(name));
        // The break below gives each name at most one file, .MTS winning over .m2ts. A name listed
        // twice is appended twice.
        for (const char16_t* extension : {u".MTS", u".m2ts"}) {
            const File candidate(base + extension);
            if (candidate.Exists()) {
                out.push_back(Kel::PathUtils::GetOnDiskPath(candidate.FullPath()));
                break;
            }
        }
    }
}

void GetShotHeadClipNames(const UTF16String& playlistPath, std::vector<std::string>& names) {
    ShotHeadClipFinder finder(names);
    VisitPlayItems(playlistPath, finder);
}

void GetShotHeadClips(const UTF16String& playlistPath, std::vector<UTF16String>& out) {
    // Two steps up from BDMV/PLAYLIST/00001.MPL is BDMV, whose STREAM folder is wanted. Without it
    // the playlist is not read at all.
    const Dir stream(JoinPath(File(playlistPath).Parent().Parent().FullPath(), kStream));
    if (!stream.Exists()) return;
    std::vector<std::string> names;
    GetShotHeadClipNames(playlistPath, names);
    ClipNamesToStreamFiles(stream, names, out);
}

void FindSpannedClips(const UTF16String& clipPath, std::vector<UTF16String>& out) {
    if (!IsAVCHDClipPath(clipPath)) return;
    const File clip(clipPath);
    const Dir clipFolder = clip.Parent();
    const Dir playlists(JoinPath(clipFolder.Parent().FullPath(), kPlaylist));
    const std::string wanted = UTF16to8(clip.GetTitle());
    int32_t clipNumber = 0;
    // The result needs no check: IsAVCHDClipPath has ensured five digits, and 99999 fits an
    // int32_t.
    oxucore::string::StringToNumber(clip.GetTitle(), clipNumber);
    // For clip 00007 and playlists 2, 5 and 9, this tries 5, then 2; 9 was left out by the limit.
    for (int32_t number : PlaylistNumbers(playlists, clipNumber)) {
        const UTF16String base = JoinPath(playlists.FullPath(), FiveDigits(number));
        UTF16String playlist = base + u".MPL";
        if (!File(playlist).Exists()) playlist = base + u".mpls";
        if (!File(playlist).Exists()) continue;
        bool found = false;
        // A fresh group for each playlist: one without the clip leaves its last shot in here,
        // which must not reach the next search.
        std::vector<std::string> group;
        PlayItemClipFinder finder(wanted, found, group);
        VisitPlayItems(playlist, finder);
        if (found) {
            ClipNamesToStreamFiles(clipFolder, group, out);
            // The first playlist that holds the clip ends the search, even if none of its names
            // led to a file.
            return;
        }
    }
}

}  // namespace AVCHDUtils
