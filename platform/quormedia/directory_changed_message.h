#pragma once
// The directory-change monitor's notice: a watched folder changed. Posted to
// the UI thread on kStation_DirectoryChange, carrying the path as it was
// handed to MonitorDirectory; receivers list the path again.

#include "platform/oxucore/immutable_string.h"
#include "platform/oxucore/message.h"
#include "platform/oxucore/strings.h"

namespace QM {

// "QM.DirectoryChangeMonitor.Station"; made when the library is loaded, so
// read it only after that (never from another static initialiser).
extern const oxucore::utility::ImmutableString kStation_DirectoryChange;

class DirectoryChangedMessage : public oxucore::messaging::MessageImpl<DirectoryChangedMessage> {
  public:
    explicit DirectoryChangedMessage(UTF16String path) : path_(std::move(path)) {}
    const UTF16String& GetPath() const { return path_; }

  private:
    UTF16String path_;
};

}  // namespace QM
