/*
 * Ties Xerces and the provider host to the lifetime of one object.
 */
#include "tools/vyr-browse/host_session.h"

#include <xercesc/util/PlatformUtils.hpp>

#include "framework/provider_host.h"
#include "platform/oxucore/main_thread.h"

namespace vyrbrowse {

HostSession::HostSession() {
    oxucore::threads::RegisterMainThread();
    xercesc::XMLPlatformUtils::Initialize();
    // A constructor that throws gets no destructor call, so Xerces has to be terminated here
    // before the exception passes on.
    try {
        Vyr::ProviderHost::Initialize();
    } catch (...) {
        xercesc::XMLPlatformUtils::Terminate();
        throw;
    }
}

HostSession::~HostSession() {
    Vyr::ProviderHost::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace vyrbrowse
