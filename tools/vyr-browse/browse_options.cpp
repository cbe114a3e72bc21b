/*
 * Turns the command-line words into a BrowseOptions in one left-to-right pass, and throws
 * UsageError at the first mistake. Options with a value pass through one setter, while paths are
 * only collected and are judged after the loop, once it is known whether help was asked for.
 * Making the path absolute is a separate step that needs the working directory and works on the
 * text alone, without touching the disk.
 */
#include "tools/vyr-browse/browse_options.h"

#include <filesystem>
#include <set>

namespace vyrbrowse {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::vector<std::string> SplitColumns(std::string_view list) {
    std::vector<std::string> columns;
    // Holds views into `list`, which outlives the loop, so checking for repeats copies nothing.
    std::set<std::string_view> seen;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        // Without a further comma the count is still larger than what remains, and substr cuts it
        // at the end: "a,b" gives "a" from 0 and "b" from 2.
        std::string_view column = list.substr(start, comma - start);
        // Also catches a trailing comma: after "a," `start` equals the size, where substr is still
        // valid and yields an empty view.
        if (column.empty()) throw UsageError("--columns: empty column name in " + Quoted(list));
        // A repeated name is dropped silently and the first one keeps its place: "b,a,b" becomes
        // b, a.
        if (seen.insert(column).second) columns.emplace_back(column);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return columns;
}

void SetColumns(BrowseOptions& options, std::string_view value) {
    // Only the whole value counts as the keyword; in "all,Size" the word is an ordinary column
    // name.
    if (value == "all") {
        options.columnChoice = ColumnChoice::kAll;
        return;
    }
    options.columnChoice = ColumnChoice::kListed;
    options.columns = SplitColumns(value);
}

// Options that take a value, and where it goes.
void SetValue(BrowseOptions& options, std::string_view name, std::string_view value) {
    // An empty string in BrowseOptions means the option was not given, so "--provider=" is refused
    // here instead of passing for the default.
    if (value.empty()) throw UsageError(std::string(name) + ": the value is empty");
    if (name == "--columns")
        SetColumns(options, value);
    else if (name == "--provider")
        options.provider = value;
    else if (name == "--thumbnails")
        options.thumbnailDir = value;
    else
        options.settingsFile = value;
}

// Keep in step with SetValue: its last branch stores whatever name is left as the settings file,
// so a name added only here would overwrite that.
bool TakesValue(std::string_view name) {
    return name == "--columns" || name == "--provider" || name == "--thumbnails" ||
           name == "--settings";
}

}  // namespace

BrowseOptions ParseBrowseOptions(std::span<const std::string_view> args) {
    BrowseOptions options;
    std::vector<std::string_view> paths;
    std::set<std::string_view> given;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view word = args[i];
        // The empty test must come before word[0]. An empty word is kept as a path so that it gets
        // its own message below, and a lone "-" is a path too.
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
            paths.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after this, so a bad option later in the line still throws. Help also
        // skips the repeat check and may be given twice.
        if (word == "--help" || word == "-h") {
            options.help = true;
            continue;
        }
        // Splits at the first '=' only, so a value may contain more of them; with none, `name` is
        // the whole word.
        size_t equals = word.find('=');
        std::string_view name = word.substr(0, equals);
        if (name == "--json") {
            if (equals != std::string_view::npos) throw UsageError("--json takes no value");
            options.json = true;
        } else if (TakesValue(name)) {
            // The following word is taken whatever it looks like: "--provider --json" sets the
            // provider to "--json" and leaves JSON output off.
            std::string_view value;
            if (equals != std::string_view::npos)
                value = word.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                throw UsageError(std::string(name) + " needs a value");
            SetValue(options, name, value);
        } else {
            throw UsageError("unknown option " + Quoted(word));
        }
        // Both spellings share `name`, so "--columns=a --columns b" is a repeat. The second value
        // is already stored by now, but the throw discards `options`.
        if (!given.insert(name).second)
            throw UsageError(std::string(name) + " is given more than once");
    }
    // Returns before the path checks, so that "--help" alone is accepted.
    if (options.help) return options;
    if (paths.empty()) throw UsageError("no PATH to list");
    if (paths.size() > 1)
        throw UsageError("one PATH only, got " + Quoted(paths[0]) + " and " + Quoted(paths[1]));
    if (paths[0].empty()) throw UsageError("the PATH is empty");
    options.path = paths[0];
    return options;
}

std::string ListingPath(std::string_view path, std::string_view workingDirectory) {
    // npos is the largest value, so a missing '/' counts as infinitely far: "volumes:" compares 7
    // with npos and is a root, "a/b:c" compares 3 with 1 and is not, and a plain name compares
    // npos with itself and is not.
    bool virtualRoot = path.find(':') < path.find('/');
    if (path.starts_with('/') || virtualRoot) return std::string(path);
    std::string absolute =
        (std::filesystem::path(workingDirectory) / path).lexically_normal().string();
    // Normalising keeps a trailing slash: "sub/" in /home/u gives "/home/u/sub/", and "." gives
    // "/home/u/". The slash is dropped, except when it is the whole path.
    if (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
    return absolute;
}

std::string BrowseUsage() {
    return "usage: vyr-browse [options] PATH\n"
           "Lists PATH (a folder, or a virtual root such as volumes: or favorites:) as the\n"
           "media browser would, with the providers that claim it and their scores.\n"
           "  --provider ID      list with this provider (default: the best-scoring one)\n"
           "  --columns A,B      the columns to show; \"all\" for every column the provider\n"
           "                     fills (default: the provider's default columns)\n"
           "  --json             print one JSON document instead of a table\n"
           "  --thumbnails DIR   write each row's thumbnail into DIR as a PNG file\n"
           "  --settings FILE    load debug settings (key=value lines) before start-up\n"
           "  -h, --help         print this text\n"
           "Exit status: 0 listed, 1 the listing failed or nothing claims PATH,\n"
           "2 a bad command line.\n";
}

}  // namespace vyrbrowse
