// The built program as a user runs it: by name from PATH, through a link,
// with no data, with no display, and its command line's answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kProgram = std::string(PUDDLEMOOR_BINARY_DIR) + "/puddlemoor";

struct Result {
    int code = -1;
    std::string out, err;
    std::vector<std::string> errLines() const {
        std::vector<std::string> lines;
        std::stringstream text(err);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "program-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `args` in `cwd` with the environment less `unset`, plus `extra`.
    Result run(std::vector<std::string> args, const std::vector<std::string>& extra = {},
               const std::vector<std::string>& unset = {}, const fs::path& cwd = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            bool dropped = false;
            for (const std::string& name : unset) dropped = dropped || entry.rfind(name + "=", 0) == 0;
            if (!dropped) env.push_back(entry);
        }
        env.insert(env.end(), extra.begin(), extra.end());
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        pid_t pid = -1;
        Result r;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
        posix_spawn_file_actions_destroy(&actions);
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }
    // A headless run that keeps its store in the test's folder.
    std::vector<std::string> headless(const std::string& program) {
        return {program, "--headless", "--frames", "30", "--data-dir", (dir / "data").string()};
    }
    fs::path dir;
};

TEST_F(ProgramTest, RunByNameFromPathOrThroughALinkFindsTheData) {
    fs::path bin = dir / "bin";
    fs::create_directories(bin);
    // A relative link, run from another folder.
    fs::create_symlink(fs::relative(kProgram, bin), bin / "puddle-link");
    const std::string path = "PATH=" + fs::path(kProgram).parent_path().string() + ":/usr/bin:/bin";
    std::vector<std::string> byNameArgs = headless("puddlemoor");
    // env looks the name up in the child's PATH.
    byNameArgs.insert(byNameArgs.begin(), "/usr/bin/env");
    const Result byName = run(byNameArgs, {path}, {"PATH"}, "/");
    const Result byLink = run(headless("./puddle-link"), {}, {}, bin);
    for (const Result* r : {&byName, &byLink}) {
        EXPECT_EQ(r->code, 0) << r->err;
        // A normal run prints nothing: no missing file, no debug line.
        EXPECT_EQ(r->out, "");
        EXPECT_EQ(r->err, "");
    }
}

TEST_F(ProgramTest, APlayedSessionPrintsNothingEither) {
    // Into the game scene, whose physics world is made by a library that
    // would print its own banner on stdout.
    const std::string script = std::string(PUDDLEMOOR_SOURCE_DIR) + "/tests/scripts/first-session.touch";
    const Result r = run({kProgram, "--headless", "--seed", "1", "--frames", "700", "--data-dir",
                          (dir / "data").string(), "--touch-script", script});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(ProgramTest, WithoutDataItSaysSoInOneLineAndFails) {
    fs::create_directories(dir / "empty");
    const Result r = run({kProgram, "--headless", "--data-root", (dir / "empty").string()});
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_EQ(r.errLines()[0], "puddlemoor: no game data (a Resources folder) in --data-root " +
                                   (dir / "empty").string());
}

TEST_F(ProgramTest, WithoutADisplayTheWindowIsRefusedBeforeTheStoreIsMade) {
    const Result r = run({kProgram}, {"XDG_DATA_HOME=" + dir.string()}, {"DISPLAY", "WAYLAND_DISPLAY"});
    // A display named but not there: SDL would fall back to drawing nowhere.
    const Result gone = run({kProgram}, {"XDG_DATA_HOME=" + dir.string(), "DISPLAY=:999"}, {"WAYLAND_DISPLAY"});
    EXPECT_NE(gone.code, 0);
    EXPECT_NE(gone.err.find("no display"), std::string::npos) << gone.err;
    EXPECT_NE(r.code, 0);
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "puddlemoor"));
}

TEST_F(ProgramTest, VersionHelpAndUsageErrors) {
    const Result version = run({kProgram, "--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("puddlemoor ", 0), 0u) << version.out;
    EXPECT_EQ(version.err, "");

    const Result help = run({kProgram, "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("design space (568 x 320 at the default size"), std::string::npos) << help.out;

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{kProgram, "--wobble"}, {kProgram, "--frames"}, {kProgram, "--size", "5000x100"},
          {kProgram, "--touch-script", "/dev/zero"}, {kProgram, "--touch-script", "/tmp"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.code, 2) << args[1];
        EXPECT_EQ(r.out, "") << args[1];
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find("(try --help)"), std::string::npos) << r.err;
    }
}

TEST_F(ProgramTest, AHeadlessRunLogsOutboundLinksAndStartsNoBrowser) {
    // A browser opener that would leave a mark.
    fs::path bin = dir / "bin";
    fs::create_directories(bin);
    {
        std::ofstream opener(bin / "xdg-open");
        opener << "#!/bin/sh\ntouch " << (dir / "browser-started").string() << "\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path = "PATH=" + bin.string() + ":/usr/bin:/bin";
    // The first menu shows the EU notice; its MORE button opens the privacy page.
    std::vector<std::string> args = headless(kProgram);
    args[3] = "460";
    args.insert(args.end(), {"--verbose", "--touch", "400:233,89"});
    const Result r = run(args, {path}, {"PATH"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("puddlemoor: debug: Links: headless, not opened: https://www.brindlewick.com/privacy-policy/"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(dir / "browser-started"));
}

TEST_F(ProgramTest, AnUnwritableSaveFolderIsSaidPlainly) {
    // Nothing, root included, makes a folder inside /proc.
    std::vector<std::string> args = {kProgram, "--headless", "--frames", "30"};
    const Result plain = run(args, {"XDG_DATA_HOME=/proc"});
    EXPECT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.err, "puddlemoor: warning: progress will not be saved: /proc/puddlemoor is not writable\n");
}

}  // namespace
