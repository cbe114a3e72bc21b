#include "tests/support/registry_test.h"

#include <memory>

#include "framework/provider_host.h"
#include "platform/oxucore/ui_queue.h"

namespace vyrtest {

void RegistryTest::SetUp() {
    PlatformTest::SetUp();
    executor = InstallManualExecutor();
}

void RegistryTest::TearDown() {
    // Shutdown frees only an initialised registry; providers added to a
    // registry that was never started go with it too.
    Vyr::ProviderHost::Initialize();
    Vyr::ProviderHost::Shutdown();
    Vyr::ProviderHost::SetToUseMinimalProviders(false);
    PlatformTest::TearDown();
}

RegistryTest::Registered RegistryTest::AddProvider(const std::string& identification, int score) {
    auto* provider = new ScriptedProvider(identification);
    provider->score = score;
    auto wrapper = std::make_unique<Vyr::ProviderWrapper>(provider);
    Registered registered{provider, wrapper.get()};
    Vyr::ProviderHost::RegisterProvider(std::move(wrapper));
    return registered;
}

void RegistryTest::Start() {
    Vyr::ProviderHost::Initialize();
}

void RegistryTest::RunRequests() {
    executor->RunAll();
    oxucore::messaging::DeliverAll();
}

}  // namespace vyrtest
