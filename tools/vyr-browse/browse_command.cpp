#include "tools/vyr-browse/browse_command.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "framework/provider_constants.h"
#include "framework/result_codes.h"
#include "framework/typed_path.h"
#include "platform/oxucore/debug_database.h"
#include "platform/oxucore/localizer.h"
#include "tools/vyr-browse/browse_options.h"
#include "tools/vyr-browse/column_choice.h"
#include "tools/vyr-browse/content_listing.h"
#include "tools/vyr-browse/diagnostics.h"
#include "tools/vyr-browse/folder_checks.h"
#include "tools/vyr-browse/host_session.h"
#include "tools/vyr-browse/interrupt.h"
#include "tools/vyr-browse/listing_summary.h"
#include "tools/vyr-browse/provider_claims.h"
#include "tools/vyr-browse/thumbnail_export.h"

namespace vyrbrowse {
namespace {

void LoadSettings(const std::string& file) {
    int badLines = 0;
    if (!oxucore::debug::DebugDatabase::LoadFromFile(file, &badLines))
        throw UsageError("--settings: cannot read " + file);
    if (badLines > 0)
        PrintWarning(file + ": skipped " + std::to_string(badLines) +
                     (badLines == 1 ? " line" : " lines") + " without key=value");
}

void PrepareThumbnailFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error))
        throw UsageError("--thumbnails: " + folder + " is not a folder that can be made");
}

std::string ResultText(int32_t result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", unsigned(result));
    return text;
}

std::vector<ClaimSummary> Summaries(const std::vector<Claim>& claims) {
    std::vector<ClaimSummary> summaries;
    for (const Claim& claim : claims)
        summaries.push_back(ClaimSummary{claim.wrapper->GetIdentification(),
                                         claim.wrapper->GetUIString(), claim.score});
    return summaries;
}

// The provider's column labels, looked up as the browser shows them.
std::map<UTF16String, UTF16String> Labels(const Vyr::ProviderWrapper& wrapper) {
    std::map<UTF16String, UTF16String> labels;
    for (const auto& [column, key] : wrapper.GetFieldLabelList())
        labels[column] = oxucore::config::Localizer::Get().Localize(key);
    return labels;
}

// Taking a listing of many items apart, item by item, costs a process about
// to exit a noticeable share of its time, while the exit takes its pages back
// at once. It is kept reachable from here, so that a leak checker does not
// count it as lost.
void LeaveForTheExit(Vyr::ContentMap&& contents) {
    static auto* const left = new std::vector<Vyr::ContentMap>;
    left->push_back(std::move(contents));
}

int Browse(const BrowseOptions& options, bool exiting) {
    ListingSummary summary;
    // The path as the library claims and lists it, so that what is printed
    // is the folder the rows come from ("CARD_B/." is CARD_B).
    summary.path = Vyr::NormalizeTypedPath(oxucore::string::UTF8to16(
        ListingPath(options.path, std::filesystem::current_path().string())));
    const std::string shownPath = Printable(summary.path);

    std::vector<Claim> claims;
    try {
        claims = CollectClaims(summary.path, {}, &Interrupted);
    } catch (const std::exception& error) {
        // As a host's provider-list request would fail: no choice is shown
        // that the library itself would not make.
        PrintError("choosing a provider for " + shownPath + " failed: " + error.what());
        return kExitFailed;
    }
    // Providers may stop scoring early once interrupted: their silence then
    // says nothing about the path.
    if (Interrupted()) {
        PrintError("choosing a provider for " + shownPath + " was aborted");
        return kExitFailed;
    }
    if (claims.empty()) {
        PrintError("no provider claims " + shownPath);
        return kExitFailed;
    }
    const Claim& chosen = ChooseClaim(claims, options.provider);
    summary.claims = Summaries(claims);
    summary.provider = chosen.wrapper->GetIdentification();
    summary.labels = Labels(*chosen.wrapper);
    summary.columns = ChooseColumns(
        options,
        {chosen.wrapper->GetFieldList(), chosen.wrapper->GetDefaultFieldList(), summary.labels});

    // The listing of a folder this user may not read is empty, not an error:
    // say why here rather than print "0 items".
    if (!MayReadFolder(summary.path)) {
        PrintError("cannot read " + shownPath + ": permission denied");
        return kExitFailed;
    }

    Vyr::FieldSet fields(summary.columns.begin(), summary.columns.end());
    if (!options.thumbnailDir.empty()) fields.insert(Vyr::kStateField);
    ContentResult listing = ListContent(*chosen.wrapper, summary.path, {}, fields);
    if (listing.result == Vyr::kResultAborted) {
        PrintError("the listing of " + shownPath + " was aborted");
        return kExitFailed;
    }
    if (listing.result != Vyr::kResultSuccess) {
        PrintError("the listing of " + shownPath + " failed (result " + ResultText(listing.result) +
                   ")");
        return kExitFailed;
    }
    summary.contents = std::move(listing.contents);
    if (summary.contents.empty()) summary.hiddenLeftOut = CountHiddenEntries(summary.path);

    int status = kExitListed;
    if (!options.thumbnailDir.empty()) {
        ThumbnailExport thumbnails =
            ExportThumbnails(*chosen.wrapper, summary.path, summary.contents, options.thumbnailDir);
        summary.thumbnails = std::move(thumbnails.written);
        if (thumbnails.aborted) PrintError("drawing the thumbnails was aborted");
        if (thumbnails.aborted || thumbnails.failed > 0) status = kExitFailed;
    }

    {
        OutputSink out(stdout);
        if (options.json)
            WriteListingJSON(summary, out);
        else
            WriteListingText(summary, out);
    }
    std::fflush(stdout);
    if (exiting) LeaveForTheExit(std::move(summary.contents));
    return status;
}

}  // namespace

int RunBrowse(int argc, const char* const* argv, bool exiting) {
    try {
        std::vector<std::string_view> args(argv + 1, argv + argc);
        BrowseOptions options = ParseBrowseOptions(args);
        if (options.help) {
            std::fputs(BrowseUsage().c_str(), stdout);
            return kExitListed;
        }
        if (!options.settingsFile.empty()) LoadSettings(options.settingsFile);
        if (!options.thumbnailDir.empty()) PrepareThumbnailFolder(options.thumbnailDir);
        CatchInterrupt();
        HostSession session;
        return Browse(options, exiting);
    } catch (const UsageError& error) {
        PrintError(error.what());
        std::fputs("run vyr-browse --help for the options\n", stderr);
        return kExitUsage;
    } catch (const std::exception& error) {
        PrintError(error.what());
        return kExitFailed;
    } catch (...) {
        PrintError("the library failed to start or to answer");
        return kExitFailed;
    }
}

}  // namespace vyrbrowse
