// The save folder at launch: made by launches racing each other, held by one
// copy of the game at a time, read from when it cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"
#include "platform/host/Host.h"
#include "platform/host/SaveFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ReadFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path tempDir() {
    std::string pattern = (fs::temp_directory_path() / "save-folder-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// Launches at once on a fresh data folder: the one whose mkdir loses the
// race finds the folder there, which is all it needs.
TEST(SaveFolder, LaunchesAtOnceAllFindTheFolderTheyRacedToMake) {
    const fs::path dir = tempDir();
    ASSERT_FALSE(dir.empty());
    constexpr int kLaunches = 8;
    int failures = 0;
    for (int round = 0; round < 100; ++round) {
        const std::string folder = (dir / std::to_string(round) / "share" / "puddlemoor").string();
        std::atomic<int> waiting{kLaunches};
        std::atomic<int> failed{0};
        std::vector<std::thread> launches;
        for (int i = 0; i < kLaunches; ++i)
            launches.emplace_back([&] {
                for (--waiting; waiting > 0;) {
                }
                if (!SaveFolder::create(folder)) ++failed;
            });
        for (std::thread& t : launches) t.join();
        EXPECT_TRUE(fs::is_directory(folder));
        failures += failed;
    }
    EXPECT_EQ(failures, 0);
    fs::remove_all(dir);
}

const std::string kProgram = std::string(PUDDLEMOOR_BINARY_DIR) + "/puddlemoor";

using testfiles::readFile;

// Copies of the game, each with an environment built for it alone (no
// display, its own home) and a time limit.
struct Copies : ::testing::Test {
    fs::path dir = tempDir();
    std::vector<pid_t> running;

    void TearDown() override {
        for (pid_t pid : running) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        fs::remove_all(dir);
    }
    pid_t start(const std::string& name, const std::vector<std::string>& args,
                const std::vector<std::string>& extra = {}) {
        std::vector<std::string> env = {"HOME=" + (dir / "home").string(), "XDG_DATA_HOME=" + (dir / "xdg").string()};
        env.insert(env.end(), extra.begin(), extra.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / (name + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const pid_t pid = child::start(args, env, &actions);
        posix_spawn_file_actions_destroy(&actions);
        if (pid > 0) running.push_back(pid);
        return pid;
    }
    std::string errorsOf(const std::string& name) { return readFile(dir / (name + ".err")); }
    // The exit code (128 + a signal that ended it), or -1 once the limit
    // has passed (the copy is killed).
    int wait(pid_t pid, int seconds = 60) {
        std::erase(running, pid);
        return child::wait(pid, seconds);
    }
    bool eventually(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (; !done(); usleep(20000))
            if (std::chrono::steady_clock::now() > end) return false;
        return true;
    }
    std::vector<std::string> headless(const fs::path& save, const char* frames = "30") {
        return {kProgram, "--headless", "--frames", frames, "--data-dir", save.string()};
    }
};

TEST_F(Copies, OneCopyPlaysFromASaveFolderAtATime) {
    const fs::path save = dir / "save";
    const pid_t first = start("first", headless(save, "100000000"), {"PUDDLEMOOR_VERBOSE=1"});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(eventually([&] { return errorsOf("first").find("Host: first frame done") != std::string::npos; }))
        << errorsOf("first");

    EXPECT_EQ(wait(start("second", headless(save))), 1);
    EXPECT_EQ(errorsOf("second"), "puddlemoor: the game is already running with the save in " + save.string() + "\n");
    // Another save folder plays side by side.
    EXPECT_EQ(wait(start("elsewhere", headless(dir / "other"))), 0);
    EXPECT_EQ(errorsOf("elsewhere"), "");

    // A copy killed outright leaves no lock behind.
    kill(first, SIGKILL);
    EXPECT_EQ(wait(first), 128 + SIGKILL);
    EXPECT_EQ(wait(start("after", headless(save))), 0);
    EXPECT_EQ(errorsOf("after"), "");
}

// A game that reads its coins at launch and earns five.
class CoinsAtLaunch : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director& director = engine::Director::getInstance();
        if (!director.getOpenGLView()) director.setOpenGLView(engine::GLView::create("Coins"));
        engine::Settings& settings = engine::Settings::getInstance();
        coins = settings.getIntegerForKey("VQCoinManager_Coins", -1);
        settings.setIntegerForKey("VQCoinManager_Coins", coins + 5);
        coinsAfterEarning = settings.getIntegerForKey("VQCoinManager_Coins");
        director.runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int coins = -2;
    int coinsAfterEarning = -2;
};

int runHeadless(engine::Application& app, const fs::path& save) {
    engine::Director::getInstance().reset();
    std::vector<std::string> args = {"puddlemoor", "--data-root", PUDDLEMOOR_BINARY_DIR, "--headless", "--frames",
                                     "2", "--data-dir", save.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return runHost(int(argv.size()), argv.data(), app);
}

// A save folder on a read-only disk: the progress it holds is played with,
// in memory, and one line says changes will not be saved.
TEST(SaveFolderReadOnly, ItsProgressIsPlayedWithAndChangesAreNotSaved) {
    engine::testing::Harness harness;
    const fs::path dir = tempDir();
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const std::string store = (disk / "settings.sqlite").string();
    engine::Settings::setStorePath(store);
    engine::Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 41);
    engine::Settings::close();
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k"), 0);

    engine::Log::clearCaptured();
    CoinsAtLaunch game;
    EXPECT_EQ(runHeadless(game, disk), 0);
    EXPECT_EQ(game.coins, 41);
    EXPECT_EQ(game.coinsAfterEarning, 46);
    std::vector<std::string> lines;
    for (const std::string& line : engine::Log::capturedLines())
        if (line.find("saved") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{disk.string() +
                                              " is not writable: playing with the progress saved there; changes "
                                              "will not be saved"});

    // The next launch, writable again, finds the store as it was.
    engine::Settings::close();
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT, "size=512k"), 0);
    CoinsAtLaunch next;
    EXPECT_EQ(runHeadless(next, disk), 0);
    EXPECT_EQ(next.coins, 41);
    engine::Settings::close();
    umount2(disk.c_str(), MNT_DETACH);
    fs::remove_all(dir);
}

}  // namespace
