// The window host as a player uses it: a real X server (Xvfb), the mouse
// moved and clicked by xdotool, the window resized, hidden and shown, and
// the game closed by the system.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/host/Host.h"

extern char** environ;

using namespace engine;

namespace {

const char* kTitle = "Window Check";
// The host names the window after the program, whatever the view's title.
const char* kWindowName = "Puddlemoor";

// Writes what the game sees, one line each, for the driving test to read.
class LoggingApp : public Application {
public:
    explicit LoggingApp(const std::string& path) : _out(path) {}
    bool applicationDidFinishLaunching() override {
        Director& director = Director::getInstance();
        if (!director.getOpenGLView()) director.setOpenGLView(GLView::create(kTitle));
        GLView* view = director.getOpenGLView();
        view->setDesignResolutionSize(426, 320, GLView::Policy::FIXED_HEIGHT);
        write("frame " + point(Vec2(view->getFrameSize().width, view->getFrameSize().height)));
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(200, 50, 50, 255)));
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [this](Touch* t) {
            write("began " + point(t->getLocation()));
            return true;
        };
        listener->onTouchEnded = [this](Touch* t) { write("ended " + point(t->getLocation())); };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        write("background");
        Director::getInstance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        write("foreground");
        Director::getInstance().startAnimation();
    }
    void write(const std::string& line) { _out << line << std::endl; }

private:
    static std::string point(const Vec2& p) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f %.0f", p.x, p.y);
        return text;
    }
    std::ofstream _out;
};

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Exit code of a child, or -1 when it does not end in time.
int waitFor(pid_t pid, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

std::string capture(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::vector<std::string> lines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Waits until the log holds `count` lines.
bool waitForLines(const std::string& path, size_t count) {
    for (int i = 0; i < 200; ++i) {
        if (lines(path).size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// An X server of its own on a free display; stopped at the end.
class XServer {
public:
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        _pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten",
                      "tcp"},
                     {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (_pid > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        display = ":" + number;
        return true;
    }
    ~XServer() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitFor(_pid, 10);
    }
    std::string display;

private:
    pid_t _pid = -1;
};

}  // namespace

// Run by the test below in a process of its own (never by the test list).
TEST(HostWindow, DISABLED_ChildRunsTheWindow) {
    const char* log = std::getenv("PUDDLEMOOR_WINDOW_LOG");
    ASSERT_NE(log, nullptr);
    LoggingApp app(log);
    std::vector<std::string> args = {"puddlemoor", "--size", "852x640", "--data-root", PUDDLEMOOR_BINARY_DIR};
    if (const char* dataDir = std::getenv("PUDDLEMOOR_WINDOW_DATA")) {
        args.push_back("--data-dir");
        args.push_back(dataDir);
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    int code = platform::runHost(int(argv.size()), argv.data(), app);
    app.write("exit " + std::to_string(code));
    // The system's GL and D-Bus libraries keep memory past exit; the leak
    // checker would turn that into a failing exit code.
    std::_Exit(code);
}

TEST(HostWindow, ClicksResizingHidingAndClosingAsAPlayerDoesThem) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb and xdotool are not installed";
    XServer x;
    ASSERT_TRUE(x.start());
    std::string dir = (std::filesystem::temp_directory_path() / ("window-test-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    std::string log = dir + "/log.txt";
    pid_t game = spawn({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                        "--gtest_filter=HostWindow.DISABLED_ChildRunsTheWindow"},
                       {"DISPLAY=" + x.display, "PUDDLEMOOR_WINDOW_LOG=" + log, "PUDDLEMOOR_WINDOW_DATA=" + dir + "/data",
                        "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(game, 0);
    const std::string xdo = "DISPLAY=" + x.display + " timeout 20 xdotool ";
    // The game launches while its window opens: wait for the window to show.
    std::string window =
        capture(xdo + "search --sync --onlyvisible --name '" + kWindowName + "' 2>/dev/null | head -1");
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(capture(xdo + "getwindowname " + window), kWindowName);
    ASSERT_TRUE(waitForLines(log, 1));

    // The centre of an 852 x 640 window is the centre of the design screen.
    std::system((xdo + "mousemove --window " + window + " 426 320 click 1").c_str());
    EXPECT_TRUE(waitForLines(log, 3));
    // Twice as wide: the frame keeps its size in the middle, bars at the sides.
    std::system((xdo + "windowsize --sync " + window + " 1704 640").c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::system((xdo + "mousemove --window " + window + " 626 160 click 1").c_str());
    EXPECT_TRUE(waitForLines(log, 5));
    std::system((xdo + "windowunmap --sync " + window).c_str());
    EXPECT_TRUE(waitForLines(log, 6));
    std::system((xdo + "windowmap --sync " + window).c_str());
    EXPECT_TRUE(waitForLines(log, 7));

    kill(game, SIGTERM);
    EXPECT_EQ(waitFor(game, 20), 0);
    EXPECT_EQ(lines(log), (std::vector<std::string>{"frame 852 640", "began 213 160", "ended 213 160",
                                                    "began 100 240", "ended 100 240", "background", "foreground",
                                                    "exit 0"}));
    std::filesystem::remove_all(dir);
}

TEST(HostWindow, CtrlQAndAWindowDestroyedFromOutsideEndTheGameCleanly) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb and xdotool are not installed";
    for (const std::string how : {"ctrl+q", "windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        XServer x;
        ASSERT_TRUE(x.start());
        std::string dir =
            (std::filesystem::temp_directory_path() / ("window-end-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir);
        std::string log = dir + "/log.txt";
        pid_t game = spawn({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                            "--gtest_filter=HostWindow.DISABLED_ChildRunsTheWindow"},
                           {"DISPLAY=" + x.display, "PUDDLEMOOR_WINDOW_LOG=" + log,
                            "PUDDLEMOOR_WINDOW_DATA=" + dir + "/data", "SDL_AUDIODRIVER=dummy"});
        ASSERT_GT(game, 0);
        const std::string xdo = "DISPLAY=" + x.display + " timeout 20 xdotool ";
        // The game launches while its window opens: wait for the window to show.
    std::string window =
        capture(xdo + "search --sync --onlyvisible --name '" + kWindowName + "' 2>/dev/null | head -1");
        ASSERT_FALSE(window.empty());
        ASSERT_TRUE(waitForLines(log, 1));
        if (how == "ctrl+q")
            std::system((xdo + "windowfocus --sync " + window + " key ctrl+q").c_str());
        else
            std::system((xdo + how + " " + window).c_str());
        int code = waitFor(game, 20);
        if (code == -1) kill(game, SIGKILL);
        // A killed connection ends the process at once, before the app can
        // write its last line.
        EXPECT_EQ(code, 0);
        std::filesystem::remove_all(dir);
    }
}
