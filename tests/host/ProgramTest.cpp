// The built program as a user runs it: by name from PATH, through a link,
// with no data, with no display, and its command line's answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ReadFile.h"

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

using testfiles::readFile;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "program-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `args` in `cwd` with an environment of its own (see child::environment)
    // plus `extra`; the save folder is the test's unless `extra` names one.
    Result run(std::vector<std::string> args, const std::vector<std::string>& extra = {}, const fs::path& cwd = {},
               int seconds = 120) {
        std::vector<std::string> env = {"XDG_DATA_HOME=" + (dir / "xdg").string()};
        env.insert(env.end(), extra.begin(), extra.end());
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        Result r;
        r.code = child::wait(child::start(args, env, &actions), seconds);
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
    const Result byName = run(byNameArgs, {path}, "/");
    const Result byLink = run(headless("./puddle-link"), {}, bin);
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
    EXPECT_EQ(r.errLines()[0], "puddlemoor: no game data (Resources/ with the sprite sheet) in --data-root " +
                                   (dir / "empty").string());
}

// A half-removed install: the program is left, beside and above it only a
// user's own Resources folders.
TEST_F(ProgramTest, AStrayResourcesFolderIsNotTakenForTheData) {
    const fs::path bin = dir / "prefix" / "bin";
    fs::create_directories(bin);
    std::error_code ec;
    fs::create_hard_link(kProgram, bin / "puddlemoor", ec);
    if (ec) fs::copy_file(kProgram, bin / "puddlemoor");
    for (const fs::path& stray : {bin / "Resources", dir / "prefix" / "Resources" / "Scale2", dir / "Resources"}) {
        fs::create_directories(stray);
        std::ofstream(stray / "holiday.jpg") << "not ours";
    }
    const Result r = run({(bin / "puddlemoor").string(), "--headless"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(r.errLines().size(), 1u) << r.err;
    // Every folder looked in, the prefix's own share folder among them.
    std::string searched;
    fs::path up = fs::canonical(bin);
    for (const fs::path& d : {up, up.parent_path() / "share" / "puddlemoor"}) searched += d.string() + ", ";
    for (int level = 1; level <= 4; ++level) searched += (up = up.parent_path()).string() + ", ";
    EXPECT_EQ(r.errLines()[0], "puddlemoor: no game data (Resources/ with the sprite sheet) in " + searched +
                                   PUDDLEMOOR_INSTALLED_DATA);
}

// The build's data with the sheet of the scale a window of 852 x 640 draws
// from broken: one line and a failure, not an empty sky.
TEST_F(ProgramTest, ADataFolderWhoseSheetDoesNotLoadIsRefused) {
    const fs::path built = fs::path(PUDDLEMOOR_BINARY_DIR) / "Resources";
    struct Case {
        const char* what;
        std::string plist;
        bool keepPicture;
    };
    const std::string goodPlist = readFile(built / "Scale2" / "texture1.plist");
    const Case cases[] = {
        {"a sheet that is not a property list", "<plist><dict><key>frames", true},
        {"a sheet without its picture", goodPlist, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = dir / "data-root", scale = data / "Resources" / "Scale2";
        fs::remove_all(data);
        fs::create_directories(scale);
        for (const char* other : {"Scale1", "Scale4", "audio", "language"})
            fs::create_directory_symlink(built / other, data / "Resources" / other);
        std::ofstream(scale / "texture1.plist") << c.plist;
        for (const char* picture : {"texture1.png", "texture1.rgba.lz4"})
            if (c.keepPicture) fs::create_symlink(built / "Scale2" / picture, scale / picture);
        const Result r = run({kProgram, "--headless", "--frames", "5", "--data-root", data.string(), "--data-dir",
                              (dir / "store").string()});
        EXPECT_EQ(r.code, 1);
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_EQ(r.errLines()[0], "puddlemoor: error: " + data.string() +
                                       " is not the game's data: its sprite sheet texture1.plist cannot be loaded");
    }
}

TEST_F(ProgramTest, WithoutADisplayTheWindowIsRefusedBeforeTheStoreIsMade) {
    // Whatever display the shell running the tests has, the child has none.
    const Result r = run({kProgram}, {"XDG_DATA_HOME=" + dir.string()}, {}, 30);
    // A display named but not there: SDL would fall back to drawing nowhere.
    const Result gone = run({kProgram}, {"XDG_DATA_HOME=" + dir.string(), "DISPLAY=:999"}, {}, 30);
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
    EXPECT_NE(help.out.find("-h, --help"), std::string::npos) << help.out;
    EXPECT_EQ(run({kProgram, "-h"}).out, help.out);
    std::stringstream helpLines(help.out);
    for (std::string line; std::getline(helpLines, line);) EXPECT_LE(line.size(), 80u) << line;

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{kProgram, "--wobble"}, {kProgram, "--frames"}, {kProgram, "--size", "5000x100"},
          {kProgram, "--touch-script", "/dev/zero"}, {kProgram, "--touch-script", "/tmp"},
          {kProgram, "--frames", "9"}, {kProgram, "--headless", "--data-dir", ""}, {kProgram, "-v"}}) {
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
    const Result r = run(args, {path});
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
