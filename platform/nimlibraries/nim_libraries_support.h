#pragma once
// NimLibrariesSupport: the host's cloud-library service, started and stopped
// with the library, and its notice that an item of a library changed.
//
// This platform has no cloud-library service: Initialize and Shutdown only
// keep count, so that a host (or a test) can see that every start-up was
// matched by a shut-down (start-up thread only); what the service would
// know lies in the stand-in catalogue (platform/nimlibraries/
// cloud_library_catalogue.h), and a host or test announces a change with
// NotifyItemChanged.

#include <string>

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"

namespace NimLibrariesSupport {

void Initialize();
void Shutdown();
// How many Initialize calls are not yet matched by a Shutdown.
int ActiveCount();
// Makes the next Initialize throw std::runtime_error, as a failing service
// would. For tests.
void FailNextInitialize();

// "NimLibrariesSupport.Station.NimLibraries"; made when the library is
// loaded, so read it only after that (never from another static initialiser).
extern const oxucore::utility::ImmutableString kStation_NimLibraries;

// An element of some library was added, changed or removed; the text names
// the item in the service's own terms.
class NimLibrariesItemChangedMessage
    : public oxucore::messaging::MessageImpl<NimLibrariesItemChangedMessage> {
  public:
    explicit NimLibrariesItemChangedMessage(std::string text) : text_(std::move(text)) {}
    const std::string& GetText() const { return text_; }

  private:
    std::string text_;
};

// Posts an item-changed message to the UI thread on kStation_NimLibraries,
// as the service does when it syncs a change. Any thread.
void NotifyItemChanged(const std::string& text);

}  // namespace NimLibrariesSupport
