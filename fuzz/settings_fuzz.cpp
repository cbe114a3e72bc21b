// libFuzzer target: any bytes as the small settings files the library reads:
// key=value lines of the debug settings, the XDG user-dirs file, and the
// cloud-sync clients' settings (the Dropbox info.json and the OneDrive
// config), each read from a temporary home folder the way the lookups read
// them. Nothing may crash, hang or read without bound.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/key_value_text.h"
#include "platform/oxucore/settings_lines.h"
#include "platform/oxucore/standard_folders.h"
#include "platform/oxucore/sync_dirs.h"

namespace {

namespace fs = std::filesystem;
namespace files = oxucore::filesupport;

// A home folder of its own, so that the lookups read the fuzzed files.
struct Home {
    Home() {
        std::string pattern = (fs::temp_directory_path() / "vyr_settings_fuzz_XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        fs::create_directories(root / ".dropbox");
        fs::create_directories(root / ".config" / "onedrive");
        setenv("HOME", root.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    ~Home() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    static Home& Get() {
        static Home home;
        return home;
    }

    fs::path root;
};

void Write(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Home& home = Home::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    int lines = 0;
    oxucore::text::ParseKeyValueLines(text, [&](std::string_view, std::string_view) { ++lines; });
    oxucore::debug::DebugDatabase::LoadFromText(text);
    oxucore::debug::DebugDatabase::GetBooleanEntry("P2.EnableMissingMediaCheck", true);
    oxucore::debug::DebugDatabase::GetIntegerEntry("oxumediabrowser.threads.ContentLowPriority",
                                                   -1);
    oxucore::debug::DebugDatabase::Reset();

    for (const char* key : {"sync_dir", "XDG_DESKTOP_DIR", "XDG_VIDEOS_DIR", ""})
        files::LastQuotedSetting(text, key);
    for (files::StandardFolder folder :
         {files::StandardFolder::kDesktop, files::StandardFolder::kDocuments,
          files::StandardFolder::kDownloads, files::StandardFolder::kMovies,
          files::StandardFolder::kMusic, files::StandardFolder::kPictures})
        files::StandardFolderFromUserDirs(text, home.root.string(), folder);

    Write(home.root / ".dropbox" / "info.json", text);
    Write(home.root / ".config" / "onedrive" / "config", text);
    Write(home.root / ".config" / "user-dirs.dirs", text);
    files::syncdirs::DropboxSyncDir(true);
    files::syncdirs::DropboxSyncDir(false);
    files::syncdirs::OneDriveSyncDir(true);
    files::GetStandardFolderPath(files::StandardFolder::kMovies);
    return 0;
}
