#pragma once
// A provider's own UI for the browser's sidebar or content area. A provider
// that offers it derives from Provider first and from this interface second;
// the framework finds it with a dynamic cast. Called on the host's UI thread.

#include "framework/export.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuui/ui_object.h"
#include "platform/value/any_value.h"

namespace Vyr {

class VYR_EXPORT CustomUIProviderInterface {
  public:
    virtual ~CustomUIProviderInterface();

    virtual bool HasCustomSidebarUI(const UTF16String& path, const any_value_t& state) = 0;
    // A null reference when the provider has none for the path.
    virtual oxuui::UIObjectRef GetCustomSidebarUI(const UTF16String& path,
                                                  const any_value_t& state) = 0;
    virtual bool HasCustomContentUI(const UTF16String& path, const any_value_t& state) = 0;
    virtual oxuui::UIObjectRef GetCustomContentUI(const UTF16String& path,
                                                  const any_value_t& state) = 0;
};

}  // namespace Vyr
