/*
 * Gathers the metadata of one AVCHD clip from the files around it and from the stream itself. The
 * clip's five-digit name leads to its clip information, which gives frame size and rate, and to
 * the playlists, whose play items give the length in ticks. The rate comes first because both the
 * duration and the start timecode are expressed in frames. Each source may be absent, and the
 * properties that depend on it are then left out.
 */
#include "platform/xmp/handlers/avchd_handler.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/kel/file.h"
#include "platform/oxucore/file_system.h"
#include "platform/oxucore/strings.h"
#include "platform/xmp/handlers/avchd_clip_info.h"
#include "platform/xmp/handlers/avchd_recording_metadata.h"
#include "platform/xmp/handlers/file_place.h"
#include "platform/xmp/handlers/mpls_play_items.h"
#include "platform/xmp/xmp_namespaces.h"

namespace XMPHandlers {
namespace {

namespace fsys = oxucore::filesupport;
using namespace XMPNamespaces;

constexpr std::uint64_t kPlayItemTicksPerSecond = 45000;
constexpr std::size_t kClipNameLength = 5;

// The result is a view into the path, so the path must outlive it and the ShotTicks built on it.
std::string_view ClipName(std::string_view path) {
    return FileName(path).substr(0, kClipNameLength);
}

// <BDMV>/<folder>, as the folder is named on disk.
std::optional<std::string> BDMVFolder(std::string_view streamPath, const char* folder) {
    // Two levels are cut off: /card/BDMV/STREAM/00012.MTS gives /card/BDMV, beside whose STREAM
    // folder the wanted one lies.
    const std::string_view stream = streamPath.substr(0, streamPath.rfind('/'));
    const std::string_view bdmv = stream.substr(0, stream.rfind('/'));
    return fsys::ResolveOnDisk(std::string(bdmv) + "/" + folder);
}

// The play-item ticks of the clip's shot from the clip's own item on: the
// item that names it and those that continue the shot seamlessly.
class ShotTicks final : public AVCHDUtils::PlayItemVisitor {
  public:
    explicit ShotTicks(std::string_view clip) : clip_(clip) {}

    // With items 00011, 00012, 00013 (seamless) and 00014 (not seamless), a search for 00012 adds
    // up the second and third and returns false at the fourth. Items before the named one add
    // nothing, even when they belong to the same shot.
    bool Visit(const std::uint8_t* item) override {
        const bool continues =
            AVCHDUtils::ConnectionCondition(item) == AVCHDUtils::kSeamlessConnection;
        if (found_ && !continues) return false;
        // The comparison takes a fixed number of bytes from clip_ without looking at its length,
        // so the clip name must be complete.
        if (!found_)
            found_ = std::memcmp(item + AVCHDUtils::kClipNameOffset, clip_.data(),
                                 AVCHDUtils::kClipNameBytes) == 0;
        // An item with unreadable or reversed times adds nothing but does not end the shot; the
        // test also keeps the difference from going below zero.
        if (found_)
            if (const auto times = AVCHDUtils::ReadPlayItemTimes(item))
                if (times->out > times->in) ticks_ += times->out - times->in;
        return true;
    }

    bool Found() const { return found_; }
    std::uint64_t Ticks() const { return ticks_; }

  private:
    std::string_view clip_;
    bool found_ = false;
    std::uint64_t ticks_ = 0;
};

// The card's playlists numbered at most the clip's number, highest first.
std::vector<std::string> CandidatePlaylists(const std::string& folder, std::string_view clip) {
    std::vector<std::string> names;
    auto fs = fsys::FileSystem();
    fsys::FileStatus status;
    if (fs->Status(folder, status) != 0) return names;
    const auto entries = fsys::ReadFolder(*fs, folder, status, {});
    if (!entries) return names;
    for (const fsys::DirectoryEntry& entry : *entries) {
        // Both numbers have five digits, so comparing them as text orders them as numbers: for
        // clip 00012, 00003.MPL and 00012.mpls stay and 00013.mpls is dropped.
        const std::string_view name = entry.name;
        if (entry.type == fsys::EntryType::kFile && HasExtension(name, {"MPL", "mpls"}) &&
            name.size() > kClipNameLength && name[kClipNameLength] == '.' &&
            ParseDecimal(name.substr(0, kClipNameLength)) &&
            name.substr(0, kClipNameLength) <= clip)
            names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

std::optional<std::uint64_t> ShotTicksOf(std::string_view streamPath) {
    const auto folder = BDMVFolder(streamPath, "PLAYLIST");
    if (!folder) return std::nullopt;
    const std::string_view clip = ClipName(streamPath);
    int tried = 0;
    for (const std::string& name : CandidatePlaylists(*folder, clip)) {
        if (++tried > kMaxPlaylistsTried) break;
        ShotTicks shot(clip);
        AVCHDUtils::VisitPlayItems(oxucore::string::UTF8to16(*folder + "/" + name), shot);
        // The first playlist that names the clip decides even when its ticks come to 0;
        // ReadAVCHDMetadata then writes no duration.
        if (shot.Found()) return shot.Ticks();
    }
    return std::nullopt;
}

std::optional<ClipVideo> ClipVideoOf(std::string_view streamPath) {
    const auto folder = BDMVFolder(streamPath, "CLIPINF");
    if (!folder) return std::nullopt;
    const std::string stem = *folder + "/" + std::string(ClipName(streamPath));
    for (const char* extension : {".CPI", ".clpi"}) {
        const auto path = fsys::ResolveOnDisk(stem + extension);
        if (!path) continue;
        Kel::File file;
        // A file that cannot be opened or read gives way to the next extension, but the first one
        // read decides, even if it holds no video stream.
        if (file.Open(oxucore::string::UTF8to16(*path)) != Kel::kFileSuccess) continue;
        std::string bytes(kMaxClipInfoBytes, '\0');
        std::uint64_t read = 0;
        if (file.Read(bytes.data(), bytes.size(), read) != Kel::kFileSuccess) continue;
        // The buffer was sized for the maximum; cutting it to the bytes read lets the parser's
        // bounds checks see the real end.
        bytes.resize(read);
        return ParseClipInfo(bytes);
    }
    return std::nullopt;
}

}  // namespace

// The five digits followed by a dot ensure that ClipName returns a full name, on which the
// playlist search relies.
bool IsAVCHDStreamPath(std::string_view path) {
    const std::string_view name = FileName(path);
    return HasExtension(path, {"MTS", "m2ts"}) && name.size() > kClipNameLength &&
           name[kClipNameLength] == '.' && ParseDecimal(name.substr(0, kClipNameLength)) &&
           FolderNamesAre(path, {"BDMV", "STREAM"});
}

void ReadAVCHDMetadata(const std::string& path, const XMPPacketScanner::ReadAt& read,
                       std::uint64_t fileSize, Properties& properties) {
    const std::optional<ClipVideo> video = ClipVideoOf(path);
    if (video) {
        AddFrameSize(properties, video->width, video->height);
        if (video->rate) {
            AddFrameRate(properties, *video->rate);
            // The ticks become frames at the clip's rate: 90000 ticks are 2 seconds, or 50 frames
            // at 25 frames per second.
            if (const auto ticks = ShotTicksOf(path); ticks && *ticks > 0)
                AddDuration(properties, FramesIn(*ticks, kPlayItemTicksPerSecond, *video->rate),
                            *video->rate);
        }
    }
    // This does not depend on the clip information, so date, make and model are still found when
    // CLIPINF is missing.
    const auto recording = ReadRecordingMetadata(read, fileSize);
    if (!recording) return;
    AddText(properties, kDynamicMedia, "shotDate", recording->dateTime);
    AddText(properties, kTIFF, "Make", recording->make);
    AddText(properties, kTIFF, "Model", recording->model);
    if (recording->timecode && video && video->rate)
        AddStartTimecode(properties, *recording->timecode, *video->rate);
}

}  // namespace XMPHandlers
