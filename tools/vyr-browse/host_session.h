#pragma once
// The library's life inside vyr-browse, as a host runs it: the calling
// thread becomes the main thread (the one that pumps the UI queue), Xerces
// is initialised (the library expects its host to do that before the first
// card listing), then the library starts. The end undoes it in reverse.
// Main thread; start-up and shut-down block until the library's workers
// have started or stopped.

namespace vyrbrowse {

class HostSession {
  public:
    // Throws what Xerces or the library's start-up throws; what was started
    // before is stopped again.
    HostSession();
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;
};

}  // namespace vyrbrowse
