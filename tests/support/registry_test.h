#pragma once
// The fixture for tests of the registry and its requests.
//
// A manual executor stands in for the process-wide pool, so no request runs
// until the test says so (RunRequests). Scripted providers added with
// AddProvider before Start are registered ahead of the standard providers,
// so they win every first-claimant question. TearDown shuts the library down
// and puts the minimal-set choice back.

#include <string>

#include <boost/shared_ptr.hpp>

#include "framework/provider_wrapper.h"
#include "tests/support/manual_executor.h"
#include "tests/support/platform_test.h"
#include "tests/support/scripted_provider.h"

namespace vyrtest {

class RegistryTest : public PlatformTest {
  protected:
    struct Registered {
        ScriptedProvider* provider;
        Vyr::ProviderWrapper* wrapper;
    };

    void SetUp() override;
    void TearDown() override;

    // A scripted provider, registered now; the registry owns it.
    Registered AddProvider(const std::string& identification, int score = 0);
    void Start();
    // Runs every queued request, then delivers every queued message.
    void RunRequests();

    boost::shared_ptr<ManualExecutor> executor;
};

}  // namespace vyrtest
