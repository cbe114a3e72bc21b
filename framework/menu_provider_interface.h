#pragma once
// The context-menu ability of a provider. A provider that offers it derives
// from Provider first and from this interface second; the framework finds it
// with a dynamic cast. Called on the host's UI thread, with one state per
// selected path.

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "framework/export.h"
#include "platform/hulkin/project.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuui/os_menu.h"
#include "platform/value/any_value.h"

namespace Vyr {

class VYR_EXPORT MenuProviderInterface {
  public:
    virtual ~MenuProviderInterface();

    // Adds or removes the provider's items in the menu built for the paths.
    virtual void PostProcessContextMenu(boost::intrusive_ptr<oxuui::utility::OS_Menu>& menu,
                                        const std::vector<UTF16String>& paths,
                                        const std::vector<any_value_t>& states) = 0;
    // Answers whether the provider handled the command.
    virtual bool OnMenuItemID(unsigned id, const std::vector<UTF16String>& paths,
                              const std::vector<any_value_t>& states) = 0;
    // Answers whether the id is the provider's; sets `enabled` only then.
    virtual bool OnMenuItemIDStatus(unsigned id, const std::vector<UTF16String>& paths,
                                    const std::vector<any_value_t>& states, bool& enabled) = 0;
    // Default: does nothing.
    virtual void PostProcessProjectItemForMenuItemID(
        unsigned id, oxucore::classref::InterfaceRef<HK::IProjectItem>& item);
};

}  // namespace Vyr
