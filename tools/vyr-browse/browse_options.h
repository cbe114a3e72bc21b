#pragma once
// The command line of vyr-browse: what to list and how to show it.
//
// Parsing only looks at the words; whether the path, the provider or the
// columns exist is for the host to find out once the library runs. Any
// mistake throws UsageError with a message for the user (exit status 2).

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vyrbrowse {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class ColumnChoice {
    kDefault,  // the provider's default field list
    kAll,      // every field the provider can fill
    kListed,   // the fields named in BrowseOptions::columns
};

struct BrowseOptions {
    // The place to list: a file-system path or a virtual root ("volumes:").
    std::string path;
    // A provider identification; empty for the best-scoring claimant.
    std::string provider;
    ColumnChoice columnChoice = ColumnChoice::kDefault;
    // With kListed: the field names in the order given, no duplicates.
    std::vector<std::string> columns;
    bool json = false;
    // Where to write one PNG per row; empty for no thumbnails.
    std::string thumbnailDir;
    // A file of key=value lines for the debug-settings database.
    std::string settingsFile;
    // --help: print the usage and do nothing else.
    bool help = false;
};

// `args` without the program name. Options may come before or after the
// path, as "--name value" or "--name=value"; "--" ends the options, so that
// a path may begin with '-'.
BrowseOptions ParseBrowseOptions(std::span<const std::string_view> args);

// The path to hand to the library: an absolute path or a virtual root
// ("volumes:", "favorites:/x": a ':' before any '/') as given; a relative path
// joined to `workingDirectory` and normalised, since the library takes only
// absolute paths.
std::string ListingPath(std::string_view path, std::string_view workingDirectory);

// The usage text, ending in a newline.
std::string BrowseUsage();

}  // namespace vyrbrowse
