#pragma once
// GlyxWrapper::FontServer: the host's answer to "is this font installed?".
//
// The process-wide server asks fontconfig, matching a name against the
// installed fonts' family, PostScript and full names. A test may install its
// own server (SetFontServer) and put the default back
// (platform/testing/service_hooks.h).
// Any thread; a call may block while fontconfig reads its configuration the
// first time.

#include <memory>

#include "platform/oxucore/strings.h"

namespace GlyxWrapper {

class FontServer {
  public:
    virtual ~FontServer() = default;
    // The current process-wide server; never null.
    static std::shared_ptr<FontServer> GetInstance();
    // True when no installed font has that name (an empty name included).
    virtual bool CheckIfFontMissing(const UTF16String& fontName) = 0;
};

// Installs `server` (null puts the default back); answers the one replaced.
std::shared_ptr<FontServer> SetFontServer(std::shared_ptr<FontServer> server);

}  // namespace GlyxWrapper
