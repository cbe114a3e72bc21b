// plain_listing [--all] FOLDER: the plain program a whole vyr-browse listing
// is set beside. It reads the folder with getdents64, asks statx for each
// entry (the type only, or with --all every field the catalogue columns come
// from) and prints one line per entry (its name and path, or its fields), so that both processes do
// the same job: one folder read, one record per entry, one line of text per entry.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/support/plain_peer.h"

int main(int argc, char** argv) {
    const bool all = argc == 3 && std::strcmp(argv[1], "--all") == 0;
    if (argc != 2 && !all) {
        std::fprintf(stderr, "usage: plain_listing [--all] FOLDER\n");
        return 2;
    }
    const unsigned mask = all ? STATX_BASIC_STATS | STATX_BTIME : STATX_TYPE;
    std::string out;
    const std::size_t count = vyrbench::PlainListing(argv[argc - 1], [&](int folder,
                                                                         const char* name) {
        if (name[0] == '.') return false;
        struct statx st;
        if (syscall(SYS_statx, folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &st) != 0)
            return false;
        char line[512];
        const int n =
            all ? std::snprintf(line, sizeof line,
                                "%s  %o  %u  %u  %" PRIu64 "  %" PRIu64
                                "  %lld.%09u  %lld.%09u  "
                                "%lld.%09u  %lld.%09u  %" PRIu64 "  %u\n",
                                name, unsigned(st.stx_mode), st.stx_uid, st.stx_gid,
                                uint64_t(st.stx_size), uint64_t(st.stx_blocks) * 512,
                                (long long)st.stx_mtime.tv_sec, st.stx_mtime.tv_nsec,
                                (long long)st.stx_ctime.tv_sec, st.stx_ctime.tv_nsec,
                                (long long)st.stx_atime.tv_sec, st.stx_atime.tv_nsec,
                                (long long)st.stx_btime.tv_sec, st.stx_btime.tv_nsec,
                                uint64_t(st.stx_ino), unsigned(st.stx_nlink))
                : std::snprintf(line, sizeof line, "%s  %s/%s\n", name, argv[argc - 1], name);
        out.append(line, n > 0 ? std::size_t(n) : 0);
        return true;
    });
    out += std::to_string(count) + " items\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
