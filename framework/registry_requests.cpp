/*
 * Answers questions about which providers claim a path and what the chosen one finds there. A
 * request call of ProviderHost goes through MakeAndStart, which creates the request, fills in its
 * parameters and starts it. Process then collects the claimants from ProviderHost, works inside
 * Guarded and posts one message afterwards. An early return in the guarded lambda leaves only the
 * lambda, so the message is still posted. The requests rank abort and failure differently, which
 * matters when changing their result codes.
 */
#include "framework/registry_requests.h"

#include <utility>

#include "framework/provider_constants.h"
#include "framework/provider_host.h"
#include "framework/provider_messages.h"
#include "framework/provider_wrapper.h"

namespace Vyr {

using oxucore::classref::InterfaceRef;
using oxucore::utility::ImmutableString;

namespace {

// The claimant a default-content request lists with: the one named by
// `identification`, or the best one when it names none of them.
ProviderWrapper* ChooseProvider(const std::vector<ProviderWrapper*>& claimants,
                                const UTF16String& identification) {
    // The claimants must not be empty, since front() is the fallback both for sBestProvider and
    // for an identification that no claimant has. With claimants A and B, asking for B gives B,
    // while asking for C gives A.
    if (identification != ProviderHost::sBestProvider)
        for (ProviderWrapper* claimant : claimants)
            if (claimant->GetIdentification() == identification) return claimant;
    return claimants.front();
}

// Returns a pointer into the entry itself, valid only until the entry is changed or moved from. A
// missing field, a value of another type and an empty path all give null.
const UTF16String* PathOf(const FieldMap& entry) {
    auto found = entry.find(kPathField);
    if (found == entry.end()) return nullptr;
    const auto* path = found->second.get_if<UTF16String>();
    return path && !path->empty() ? path : nullptr;
}

any_value_t StateOf(const FieldMap& entry) {
    auto found = entry.find(kStateField);
    return found == entry.end() ? any_value_t() : found->second;
}

template <class Request, class... Setup>
InterfaceRef<Request> MakeAndStart(const ImmutableString& requestor, Setup&&... setup) {
    InterfaceRef<Request> request = Request::Create();
    // Setup has to run before Start, because Process reads what it stored and may run on a worker
    // as soon as the request is started.
    request->Initialize(requestor, nullptr);
    (setup(*request), ...);
    request->Start();
    return request;
}

}  // namespace

void ProviderListRequest::SetRequestParams(const UTF16String& path, const any_value_t& state) {
    path_ = path;
    state_ = state;
}

void ProviderListRequest::Process() {
    std::vector<ProviderWrapper*> providers;
    int32_t result = kResultSuccess;
    const bool worked = Guarded("Vyr::ProviderListRequest::Process", [&] {
        if (!GetAbort()) {
            ProviderHost::CollectProvidersForPath(providers, path_, state_, this, false,
                                                  MakeAbortTest(this));
            if (providers.empty()) result = kResultFailed;
        }
        // Tested after the empty check so that an abort replaces kResultFailed: a walk cut short
        // without claimants counts as aborted, not as unclaimed.
        if (GetAbort()) result = kResultAborted;
    });
    // Failed work outranks an abort here, and a result other than success goes out with an empty
    // list.
    if (!worked) result = kResultFailed;
    if (result != kResultSuccess) providers.clear();
    PostResult(GetProviderListMessage(path_, providers, result));
}

void ProviderDefaultContentRequest::Process() {
    ContentMap kept;
    std::set<UTF16String> fields;
    ProviderWrapper* chosen = nullptr;
    int32_t result = kResultSuccess;
    const bool worked = Guarded("Vyr::ProviderDefaultContentRequest::Process", [&] {
        if (!data_) {
            result = kResultFailed;
            return;
        }
        if (GetAbort()) return;
        std::vector<ProviderWrapper*> claimants;
        ProviderHost::CollectProvidersForPath(claimants, data_->path, data_->state, this, false,
                                              {});
        if (claimants.empty()) {
            result = kResultFailed;
            return;
        }
        fields = {kNameField, kPathField};
        chosen = ChooseProvider(claimants, data_->providerIdentification);
        ContentMap contents = chosen->GetContent(data_->path, data_->state, fields, this);
        for (auto& [key, entry] : contents) {
            // Scoring every entry is long work on a large folder.
            if (GetAbort()) return;
            // The pointer leads into entry, so its uses must come before entry is moved into kept.
            // The contents are walked in key order, which makes the end of kept the right hint.
            const UTF16String* path = PathOf(entry);
            if (path &&
                ProviderHost::HasProvider(*path, StateOf(entry), data_->excludeProjectBased) &&
                chosen->PathHasAccessPermission(*path))
                kept.emplace_hint(kept.end(), key, std::move(entry));
        }
    });
    if (!worked) result = kResultFailed;
    // Tested last, so an abort outranks a failure and also covers the early returns above that
    // leave the result at success. Clearing kept then keeps a half-filtered listing from being
    // sent.
    if (GetAbort()) result = kResultAborted;
    if (result != kResultSuccess) kept.clear();
    PostResult(GetDefaultContentMessage(std::move(kept), fields, chosen, data_, result));
}

void HasPossibleDirectoryContentRequest::Process() {
    bool answer = false;
    int32_t result = kResultSuccess;
    const bool worked = Guarded("Vyr::HasPossibleDirectoryContentRequest::Process", [&] {
        if (!data_) {
            result = kResultFailed;
            return;
        }
        // An abort seen here posts the initial values, false with kResultSuccess, and not
        // kResultAborted.
        if (GetAbort()) return;
        std::vector<ProviderWrapper*> claimants;
        ProviderHost::CollectProvidersForPath(claimants, data_->path, data_->state, this, true, {});
        if (claimants.empty()) {
            // The walk drops its claims when it meets an abort; an abort during
            // the work is not reported, least of all as "nobody claims it".
            if (!GetAbort()) result = kResultFailed;
            return;
        }
        answer = claimants.front()->GetHasPossibleDirectoryContent(data_->path, data_->state);
    });
    if (!worked) {
        answer = false;
        result = kResultFailed;
    }
    // Without data_ the failure message still needs a path, so it carries an empty one.
    const UTF16String path = data_ ? data_->path : UTF16String();
    PostResult(HasPossibleDirectoryContentMessage(path, answer, data_, result));
}

InterfaceRef<ProviderListRequest> ProviderHost::RequestProviderList(const UTF16String& path,
                                                                    const any_value_t& state,
                                                                    ImmutableString requestor) {
    return MakeAndStart<ProviderListRequest>(
        requestor, [&](ProviderListRequest& request) { request.SetRequestParams(path, state); });
}

InterfaceRef<ProviderDefaultContentRequest> ProviderHost::RequestDefaultProviderContent(
    boost::shared_ptr<DefaultContentRequestData> data, ImmutableString requestor) {
    // The request shares the data object with the caller instead of copying it, so the object must
    // stay unchanged while the request runs.
    return MakeAndStart<ProviderDefaultContentRequest>(
        requestor, [&](ProviderDefaultContentRequest& request) { request.SetRequestData(data); });
}

InterfaceRef<HasPossibleDirectoryContentRequest> ProviderHost::RequestHasPossibleDirectoryContent(
    const boost::shared_ptr<HasPossibleDirectoryContentRequestData>& data,
    ImmutableString requestor) {
    return MakeAndStart<HasPossibleDirectoryContentRequest>(
        requestor,
        [&](HasPossibleDirectoryContentRequest& request) { request.SetRequestData(data); });
}

DefaultContentRequestData::DefaultContentRequestData(const UTF16String& path,
                                                     const any_value_t& state,
                                                     const UTF16String& providerIdentification,
                                                     bool excludeProjectBased)
    : path(path),
      providerIdentification(providerIdentification),
      state(state),
      excludeProjectBased(excludeProjectBased) {}

DefaultContentRequestData::~DefaultContentRequestData() = default;

}  // namespace Vyr
