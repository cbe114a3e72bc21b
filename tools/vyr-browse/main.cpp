#include "tools/vyr-browse/browse_command.h"

int main(int argc, char** argv) {
    return vyrbrowse::RunBrowse(argc, argv, /*exiting=*/true);
}
