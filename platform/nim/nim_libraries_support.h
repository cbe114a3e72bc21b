#pragma once
// NimLibrariesSupport: the host's cloud-library service, started and stopped
// with the library. This platform has no cloud-library service: the calls
// only keep count, so that a host (or a test) can see that every start-up was
// matched by a shut-down. Start-up thread only.

namespace NimLibrariesSupport {

void Initialize();
void Shutdown();
// How many Initialize calls are not yet matched by a Shutdown.
int ActiveCount();
// Makes the next Initialize throw std::runtime_error, as a failing service
// would. For tests.
void FailNextInitialize();

}  // namespace NimLibrariesSupport
