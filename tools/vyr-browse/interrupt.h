#pragma once
// Ctrl-C while vyr-browse waits for the library: the first interrupt asks
// the running requests to abort (their results then say so); a second one
// ends the process as usual.

namespace vyrbrowse {

// Installs the handler; main thread, once.
void CatchInterrupt();
// Whether an interrupt came; any thread.
bool Interrupted();

}  // namespace vyrbrowse
