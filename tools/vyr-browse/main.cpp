#include <cstdio>

int main(int argc, char** argv) {
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: vyr-browse PATH\n");
        return 2;
    }
    std::fprintf(stderr, "vyr-browse: no provider is registered yet\n");
    return 1;
}
