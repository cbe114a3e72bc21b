#include <malloc.h>

#include "tools/vyr-browse/browse_command.h"

int main(int argc, char** argv) {
    // The library's worker builds the listing while this thread mostly
    // waits. In an arena of its own the worker's heap grows a page at a time
    // (an mprotect call each: some 11,000 for a folder of 100,000 items);
    // the main heap grows in large steps. One arena for the process made
    // such a listing some 10% cheaper and 8% smaller at its peak. Set before
    // the library starts any thread; the library itself leaves the allocator
    // to its host.
    mallopt(M_ARENA_MAX, 1);
    return vyrbrowse::RunBrowse(argc, argv, /*exiting=*/true);
}
