#include "providers/cards/p2/p2_shots.h"

#include <algorithm>

#include "framework/dir_visitor.h"
#include "platform/kel/file.h"
#include "platform/kel/path_utils.h"

namespace Vyr::P2Utils {
namespace {

using oxucore::string::UTF16to8;

class ShotCompletingDirVisitor final : public DirVisitor {
  public:
    ShotCompletingDirVisitor(P2ShotMap& shots, std::set<std::string>& incomplete)
        : shots_(shots), incomplete_(incomplete) {}

    bool Visit(const oxucore::filesupport::Dir& folder) override {
        std::vector<UTF16String> clipFiles;
        ListClipXMLFiles(folder.FullPath(), clipFiles);
        P2ClipScan scan{&incomplete_, &shots_};
        for (const UTF16String& clipFile : clipFiles) ScanClipFile(scan, clipFile);
        for (auto id = incomplete_.begin(); id != incomplete_.end();) {
            const auto shot = shots_.find(*id);
            if (shot != shots_.end() && IsShotComplete(shot->second))
                id = incomplete_.erase(id);
            else
                ++id;
        }
        return !incomplete_.empty();
    }

  private:
    P2ShotMap& shots_;
    std::set<std::string>& incomplete_;
};

}  // namespace

P2ShotInfo::P2ShotInfo(const UTF16String& clipXMLPath) : primaryClip(clipXMLPath) {
    contentsRoots.insert(GetShotContentsRoot(clipXMLPath));
}

UTF16String GetShotContentsRoot(const UTF16String& clipXMLPath) {
    // The last "CLIP" of the path, as for the essence: a card copied into a
    // folder whose own name holds "CLIP" keeps its own CONTENTS as root.
    const UTF16String root = GetClipContentsFolder(clipXMLPath);
    return root == Kel::PathUtils::GetFullDirectoryPart(clipXMLPath) ? UTF16String() : root;
}

std::string ShotKeyOf(const P2ClipInfo& info, const UTF16String& clipXMLPath) {
    if (!info.globalShotID.empty()) return UTF16to8(info.globalShotID);
    return UTF16to8(info.globalClipID.empty() ? clipXMLPath : info.globalClipID);
}

void ScanClipFile(P2ClipScan& scan, const UTF16String& clipXMLPath) {
    if (Kel::PathUtils::GetFilePart(clipXMLPath).starts_with(u".")) return;
    if (GetClipEssencePath(clipXMLPath).empty()) return;
    P2ClipInfo info;
    if (!ReadClipXML(clipXMLPath, info)) return;
    const std::set<std::string>& wanted = *scan.wantedShotIDs;
    if (wanted.empty() || wanted.contains(ShotKeyOf(info, clipXMLPath)))
        MergeClipIntoShots(scan, clipXMLPath, info);
}

void MergeClipIntoShots(P2ClipScan& scan, const UTF16String& clipXMLPath, const P2ClipInfo& info) {
    Kel::FileTime time = 0;
    if (Kel::File::GetLastModificationTime(clipXMLPath, time) < 0) return;
    const std::string key = ShotKeyOf(info, clipXMLPath);
    auto shot = scan.shots->find(key);
    if (shot == scan.shots->end()) {
        shot = scan.shots->emplace(key, P2ShotInfo(clipXMLPath)).first;
    } else if (!info.globalClipID.empty() &&
               shot->second.presentClipIDs.contains(UTF16to8(info.globalClipID))) {
        // The same clip again: a copy of a card kept beside it. Counting it
        // would double the shot's length and list both copies' files.
        return;
    }
    AddClipToShot(shot->second, info, static_cast<std::uint64_t>(time), clipXMLPath);
}

void AddClipToShot(P2ShotInfo& shot, const P2ClipInfo& info, std::uint64_t modificationTime,
                   const UTF16String& clipXMLPath) {
    shot.duration += info.duration;
    if (shot.editUnit.empty()) shot.editUnit = UTF16to8(info.editUnit);
    shot.dropFrameFlag = info.dropFrameFlag;
    shot.presentClipIDs.insert(UTF16to8(info.globalClipID));
    for (const UTF16String* link :
         {&info.topGlobalClipID, &info.previousGlobalClipID, &info.nextGlobalClipID})
        shot.referencedClipIDs.insert(UTF16to8(*link));

    const bool isTop = info.topGlobalClipID == info.globalClipID;
    if (shot.primaryIsTop || (!isTop && modificationTime <= shot.primaryModificationTime)) {
        shot.otherClips.push_back(clipXMLPath);
        shot.contentsRoots.insert(GetShotContentsRoot(clipXMLPath));
        return;
    }
    if (clipXMLPath != shot.primaryClip) {
        if (!shot.primaryClip.empty()) shot.otherClips.push_back(shot.primaryClip);
        shot.primaryClip = clipXMLPath;
    }
    shot.primaryModificationTime = modificationTime;
    shot.primaryIsTop = isTop;
    shot.contentsRoots.insert(GetShotContentsRoot(clipXMLPath));
}

bool IsShotComplete(const P2ShotInfo& shot) {
    // An absent link (the Top's Previous, the last clip's Next) is recorded as
    // the empty id; it names no clip that could be missing.
    return std::all_of(
        shot.referencedClipIDs.begin(), shot.referencedClipIDs.end(),
        [&](const std::string& id) { return id.empty() || shot.presentClipIDs.contains(id); });
}

bool CollectIncompleteShots(const P2ShotMap& shots, std::set<std::string>& incomplete) {
    for (const auto& [id, shot] : shots)
        if (!IsShotComplete(shot)) incomplete.insert(id);
    return !incomplete.empty();
}

void CompleteShotsFromSiblings(const std::string& folderPath, P2ShotMap& shots,
                               std::set<std::string>& incomplete) {
    ShotCompletingDirVisitor visitor(shots, incomplete);
    VisitSiblingDirectories(folderPath, visitor);
}

}  // namespace Vyr::P2Utils
