#pragma once
// Lists a path as the browser does: ProviderWrapper::RequestContent on the
// library's high-priority worker, the result awaited as a GetContentMessage
// on a station of our own while the main thread pumps the UI queue.
// Progress goes to stderr (progress_meter.h); an interrupt aborts the
// request (interrupt.h). Main thread; blocks until the result arrives.

#include <cstdint>

#include "framework/provider_types.h"
#include "framework/provider_wrapper.h"

namespace vyrbrowse {

struct ContentResult {
    // kResultSuccess, kResultFailed or kResultAborted.
    int32_t result = 0;
    Vyr::ContentMap contents;
};

// Throws std::runtime_error when the library has no worker to run the
// request (it is not initialised).
ContentResult ListContent(Vyr::ProviderWrapper& wrapper, const UTF16String& path,
                          const any_value_t& state, const Vyr::FieldSet& fields);

}  // namespace vyrbrowse
