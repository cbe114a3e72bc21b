// vyr-browse end to end: the built binary run on trees made in the test,
// checked by its exit status, its output and the files it writes.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the binary with `args` in `workingDirectory`, stdout and stderr
// caught in files.
Outcome Browse(const std::vector<std::string>& args, const std::string& workingDirectory = "/") {
    vyrtest::TempDir outputs;
    const std::string out = outputs / "out", err = outputs / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    std::vector<char*> argv{const_cast<char*>(VYR_BROWSE_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    if (posix_spawn(&pid, VYR_BROWSE_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

TEST(VyrBrowse, ABadCommandLineExitsWith2AndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "vyr-browse: no PATH to list"},
        {{"--colour", "/tmp"}, "vyr-browse: unknown option \"--colour\""},
        {{"/tmp", "--columns"}, "vyr-browse: --columns needs a value"},
        {{"/tmp", "/usr"}, "vyr-browse: one PATH only"},
        {{"/tmp", "--settings", "/nonexistent/settings.txt"},
         "vyr-browse: --settings: cannot read /nonexistent/settings.txt"},
    };
    for (const Case& c : cases) {
        Outcome run = Browse(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST(VyrBrowse, HelpPrintsTheUsageAndExits0) {
    Outcome run = Browse({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("usage: vyr-browse", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(VyrBrowse, APathNothingClaimsExits1AndSaysSo) {
    // No provider of the library claims the collaboration-server list.
    Outcome run = Browse({"ubservers:"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vyr-browse: no provider claims ubservers:\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
