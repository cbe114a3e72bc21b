#pragma once
// How the host imports a provider's items into its project. A provider that
// offers it derives from Provider first and from this interface second; the
// host reaches it through ProviderWrapper::GetProjectItemProvider, which
// shares the provider's ownership.

#include <vector>

#include "framework/export.h"
#include "platform/hulkin/project.h"
#include "platform/oxucore/interface_ref.h"
#include "platform/oxucore/strings.h"
#include "platform/value/any_value.h"

namespace Vyr {

class VYR_EXPORT ProjectItemProviderInterface {
  public:
    virtual ~ProjectItemProviderInterface();

    // Appends a project item for each selected path; answers a result code.
    // The flag's meaning belongs to the host.
    virtual int GetProjectItems(
        const std::vector<UTF16String>& paths, bool flag,
        std::vector<oxucore::classref::InterfaceRef<HK::IProjectItem>>& out) = 0;
    // The result code of an operation the provider does not support.
    virtual int UnsupportedProjectItemOperation() = 0;
    virtual bool IsClipItem(const UTF16String& path, const any_value_t& state) = 0;
    // Constant capability queries of the host; nothing in the library asks them.
    virtual bool HasProjectItemCapability1() = 0;
    virtual bool HasProjectItemCapability2() = 0;
    virtual bool HasProjectItemCapability3() = 0;
};

}  // namespace Vyr
