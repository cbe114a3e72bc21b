/*
 * Finds and draws icons for files, folders and volumes. GetIconForPath turns what is on the disk
 * into a list of icon names, best first, and the process-wide Registry turns that list into a
 * shared Icon. The first lookup indexes the theme folders and reads the MIME tables; later ones
 * use only memory. An Icon starts out with file paths alone and decodes a picture when Plot first
 * needs it.
 */
#include "platform/iconservices/icon_services.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/imageio/image.h"
#include "platform/imageio/svg_document.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuui/os_resource_manager.h"

namespace IconServices {
namespace fs = std::filesystem;

namespace {

// Every data folder the freedesktop base-directory rules search, in order.
std::vector<std::string> DataDirectories() {
    // The user's folder goes in before the system ones, and IndexTheme relies on that order to let
    // the user's icons win.
    std::vector<std::string> dirs;
    // A relative XDG_DATA_HOME counts as unset, and HOME is tried instead.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home == '/') {
        dirs.push_back(home);
    } else if (const char* user = std::getenv("HOME"); user && *user == '/') {
        dirs.push_back(std::string(user) + "/.local/share");
    }
    const char* system = std::getenv("XDG_DATA_DIRS");
    // An empty XDG_DATA_DIRS gets the defaults, as an unset one does. Empty and relative parts are
    // dropped: "/opt/share::share:/usr/share" gives "/opt/share" and "/usr/share".
    std::stringstream list(system && *system ? system : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty() && dir.front() == '/') dirs.push_back(dir);
    return dirs;
}

// The paths found for one icon name. Rasters are keyed by pixel size, and Icon depends on the
// map's ascending order to pick among them.
struct IconFiles {
    std::map<int, std::string> rasters;
    std::string scalable;
};

using IconIndex = std::unordered_map<std::string, IconFiles>;

// "48x48" -> 48, "scalable" -> 0, others -> -1.
int SizeOfFolder(const std::string& name) {
    if (name == "scalable") return 0;
    const size_t x = name.find('x');
    if (x == std::string::npos || x == 0) return -1;
    return std::atoi(name.c_str());
}

// Indexes <theme>/<size>/<context>/<name>.(png|svg) of the given theme
// folders, first found first; symbolic (monochrome) icons are left out.
void IndexTheme(const std::string& themeDir, IconIndex& index) {
    // With an error code passed, opening a folder that does not exist gives an empty iteration,
    // not an exception, so data folders without this theme need no check.
    std::error_code error;
    for (const auto& sizeDir : fs::directory_iterator(themeDir, error)) {
        const int size = SizeOfFolder(sizeDir.path().filename().string());
        if (size < 0 || !sizeDir.is_directory(error)) continue;
        for (const auto& contextDir : fs::directory_iterator(sizeDir.path(), error)) {
            if (!contextDir.is_directory(error)) continue;
            for (const auto& file : fs::directory_iterator(contextDir.path(), error)) {
                const std::string name = file.path().stem().string();
                const std::string extension = file.path().extension().string();
                if (name.find("-symbolic") != std::string::npos) continue;
                IconFiles& entry = index[name];
                // Both branches keep what an earlier data folder supplied: the vector picture
                // through the empty() test, a raster because emplace ignores a size already
                // present.
                if (size == 0 && extension == ".svg" && entry.scalable.empty())
                    entry.scalable = file.path().string();
                else if (size > 0 && extension == ".png")
                    entry.rasters.emplace(size, file.path().string());
            }
        }
    }
}

// The fallback set: <resources>/icons/<name>.svg, all scalable.
void IndexFallback(IconIndex& index) {
    std::error_code error;
    const std::string dir = oxuui::utility::LibraryResourceDirectory() + "/icons";
    for (const auto& file : fs::directory_iterator(dir, error))
        if (file.path().extension() == ".svg")
            index[file.path().stem().string()].scalable = file.path().string();
}

struct MimeTables {
    std::unordered_map<std::string, std::string> byExtension;  // "mp4" -> "video/mp4"
    std::unordered_map<std::string, std::string> genericIcon;  // type -> icon name
};

// Reads the simple "*.ext" globs of globs2 files (weight:type:glob[:flags],
// highest weight first, so the first type seen for an extension wins).
void ReadMimeDirectory(const std::string& dir, MimeTables& tables) {
    // A missing file leaves the stream failed, so its loop runs zero times and the tables stay as
    // they were.
    std::ifstream globs(dir + "/globs2");
    for (std::string line; std::getline(globs, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream fields(line);
        std::string weight, type, glob;
        // Any flags after the third colon stay unread. "50:video/mp4:*.mp4" gives the type
        // "video/mp4" and the glob "*.mp4", stored as "mp4".
        if (!std::getline(fields, weight, ':') || !std::getline(fields, type, ':') ||
            !std::getline(fields, glob, ':'))
            continue;
        if (glob.size() < 3 || glob.compare(0, 2, "*.") != 0 ||
            glob.find_first_of("*?[", 2) != std::string::npos)
            continue;
        // Lower case here matches the lower-casing in NamesFor, so "CLIP.MP4" and "clip.mp4" get
        // the same type.
        tables.byExtension.emplace(oxucore::string::ToLowerCase(glob.substr(2)), type);
    }
    std::ifstream generic(dir + "/generic-icons");
    for (std::string line; std::getline(generic, line);) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            tables.genericIcon.emplace(line.substr(0, colon), line.substr(colon + 1));
    }
}

// The lookup tables and the icons handed out so far. One mutex guards all of it: the public
// lookups take it, and Load expects it to be held.
class Registry {
  public:
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    IconRef Find(const std::vector<std::string>& names) {
        // The mutex is not recursive, so a lookup made under it must not call Find or NamesFor
        // again.
        std::lock_guard lock(mutex_);
        Load();
        // A name is tried in every index before the next name gets its turn, so a specific icon in
        // the fallback set beats a generic one in Adwaita.
        for (const std::string& name : names) {
            auto cached = icons_.find(name);
            if (cached != icons_.end()) return cached->second;
            for (const IconIndex& index : indexes_) {
                auto found = index.find(name);
                if (found == index.end()) continue;
                auto icon =
                    std::make_shared<const Icon>(found->second.rasters, found->second.scalable);
                // Later lookups share this object and so the pictures it has decoded. The registry
                // keeps it until the process ends.
                icons_.emplace(name, icon);
                return icon;
            }
        }
        return nullptr;
    }

    std::pair<std::string, std::string> NamesFor(const std::string& fileName) {
        std::lock_guard lock(mutex_);
        Load();
        // Only the text after the last dot counts. "README" and "clip." have no extension and give
        // two empty names.
        const size_t dot = fileName.rfind('.');
        if (dot == std::string::npos || dot + 1 == fileName.size()) return {};
        auto type = mime_.byExtension.find(oxucore::string::ToLowerCase(fileName.substr(dot + 1)));
        if (type == mime_.byExtension.end()) return {};
        std::string specific = type->second;
        std::replace(specific.begin(), specific.end(), '/', '-');
        auto generic = mime_.genericIcon.find(type->second);
        // Without a listed generic icon the name is built from the part before the slash:
        // "video/mp4" gives "video-x-generic".
        const std::string major = type->second.substr(0, type->second.find('/'));
        return {specific,
                generic != mime_.genericIcon.end() ? generic->second : major + "-x-generic"};
    }

  private:
    void Load() {
        if (loaded_) return;
        // The folders are scanned once per process, so icons installed afterwards are not found
        // until a restart.
        loaded_ = true;
        const std::vector<std::string> dataDirs = DataDirectories();
        for (const char* theme : {"Adwaita", "hicolor"}) {
            IconIndex index;
            // All data folders of a theme merge into one index, so an Adwaita icon from a system
            // folder still comes before a hicolor icon from the user's folder.
            for (const std::string& dir : dataDirs) IndexTheme(dir + "/icons/" + theme, index);
            indexes_.push_back(std::move(index));
        }
        IconIndex fallback;
        IndexFallback(fallback);
        // Find searches the indexes in the order they were added, so the fallback set must come
        // last.
        indexes_.push_back(std::move(fallback));
        for (auto dir = dataDirs.rbegin(); dir != dataDirs.rend(); ++dir)
            ReadMimeDirectory(*dir + "/mime", mime_);
    }

    std::mutex mutex_;
    bool loaded_ = false;
    std::vector<IconIndex> indexes_;
    MimeTables mime_;
    std::unordered_map<std::string, IconRef> icons_;
};

// `info` must describe the folder itself and not a link to it, because the ".." lookup goes
// through a link to the target's parent.
bool IsMountPoint(const std::string& path, const struct stat& info) {
    struct stat parent;
    if (stat((path + "/..").c_str(), &parent) != 0) return false;
    // A different device means another file system starts here. The same inode on the same device
    // means the folder is its own parent, as "/" is.
    return parent.st_dev != info.st_dev || parent.st_ino == info.st_ino;
}

}  // namespace

Icon::Icon(std::map<int, std::string> rasters, std::string scalable)
    : rasters_(std::move(rasters)), scalable_(std::move(scalable)) {}

bool Icon::IsDataAvailable(int size) const {
    // Looks only at the known sizes and opens no file. With rasters of 16 and 48, size 32 is
    // available and size 64 is not.
    return !scalable_.empty() || (!rasters_.empty() && rasters_.rbegin()->first >= size);
}

bool Icon::Plot(CG::BitmapContext& context, double x, double y, double width, double height) const {
    // Held for the whole drawing, because PlotLocked fills the mutable picture caches of an object
    // that several callers share.
    std::lock_guard lock(mutex_);
    return PlotLocked(context, x, y, width, height);
}

bool Icon::PlotLocked(CG::BitmapContext& context, double x, double y, double width,
                      double height) const {
    if (!scalable_.empty()) {
        // A failed load leaves the pointer null: this call goes on to the rasters, and the next
        // one tries the file again.
        if (!document_) document_ = ImageIO::SVGDocument::Load(scalable_);
        if (document_) {
            context.DrawSVG(*document_, x, y, width, height);
            return true;
        }
    }
    if (rasters_.empty()) return false;
    // With rasters of 16, 32 and 48, a 40 x 24 rectangle takes the 48 one. A 64 x 64 rectangle
    // runs past the end and takes the last, also 48; the emptiness check above makes that step
    // back valid.
    auto raster = rasters_.lower_bound(int(std::max(width, height)));
    if (raster == rasters_.end()) raster = std::prev(rasters_.end());
    // The reference points into the cache, so the decoded picture is kept for later calls. A
    // failed decode stays null and is tried again.
    ImageIO::ImageRef& image = decoded_[raster->second];
    if (!image) image = ImageIO::DecodeImageFile(raster->second);
    if (!image) return false;
    // The tighter side decides. A 48 x 48 picture in a 64 x 32 rectangle is drawn at 32 x 32,
    // moved right by 16.
    const double scale = std::min(width / image->Width(), height / image->Height());
    const double w = image->Width() * scale, h = image->Height() * scale;
    context.DrawImage(*image, x + (width - w) / 2, y + (height - h) / 2, w, h);
    return true;
}

IconRef GetIconForPath(const std::string& path) {
    struct stat info;
    if (path.empty() || lstat(path.c_str(), &info) != 0) return nullptr;
    // lstat has shown that the link exists. If its target does not, the link still gets an icon;
    // otherwise `info` now describes the target.
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0)
        return Registry::Get().Find({"text-x-generic"});
    // "folder" stands in when no drive icon is found; for an ordinary folder the repeated name
    // changes nothing.
    if (S_ISDIR(info.st_mode))
        return Registry::Get().Find(
            {IsMountPoint(path, info) ? "drive-harddisk" : "folder", "folder"});
    // The name is taken from the path as given, so a link is typed by its own name, not its
    // target's.
    const auto [specific, generic] = IconNamesForFileName(fs::path(path).filename().string());
    std::vector<std::string> names;
    if (!specific.empty()) names = {specific, generic};
    names.push_back("text-x-generic");
    return Registry::Get().Find(names);
}

IconRef GetGenericFolderIcon() {
    return Registry::Get().Find({"folder"});
}

std::pair<std::string, std::string> IconNamesForFileName(const std::string& name) {
    return Registry::Get().NamesFor(name);
}

}  // namespace IconServices
