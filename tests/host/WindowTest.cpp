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

#include "tests/support/ChildProcess.h"

// After the C++ headers: Xlib defines short macro names.
#include <X11/Xlib.h>

namespace {

// The host names the window after the program, whatever the view's title.
const char* kWindowName = "Puddlemoor";

const std::string kChild = std::string(PUDDLEMOOR_BINARY_DIR) + "/tests/host_window_child";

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
        _pid = child::start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24",
                             "-nolisten", "tcp"},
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
        child::wait(_pid, 10);
    }
    std::string display;

private:
    pid_t _pid = -1;
};

// The window program on an X server of its own, its log and its store in a
// fresh folder that goes at the end.
struct WindowedGame {
    explicit WindowedGame(const std::string& name)
        : dir((std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string()),
          log(dir + "/log.txt") {
        std::filesystem::create_directories(dir);
    }
    ~WindowedGame() { std::filesystem::remove_all(dir); }

    // The server, the game and its window up, the game's first line written.
    void open() {
        ASSERT_TRUE(x.start());
        game = child::start({kChild}, {"DISPLAY=" + x.display, "PUDDLEMOOR_WINDOW_LOG=" + log,
                                       "PUDDLEMOOR_WINDOW_DATA=" + dir + "/data"});
        ASSERT_GT(game, 0);
        // The game launches while its window opens: wait for the window to show.
        window = capture(xdo() + "search --sync --onlyvisible --name '" + kWindowName + "' 2>/dev/null | head -1");
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(capture(xdo() + "getwindowname " + window), kWindowName);
        ASSERT_TRUE(waitForLines(log, 1));
    }
    std::string xdo() const { return "DISPLAY=" + x.display + " timeout 20 xdotool "; }
    void run(const std::string& xdotool) const { std::system((xdo() + xdotool).c_str()); }
    // The centre of an 852 x 640 window is the centre of the design screen.
    void clickCentre() const { run("mousemove --window " + window + " 426 320 click 1"); }

    const std::string dir, log;
    XServer x;
    pid_t game = -1;
    std::string window;
};

class HostWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Xvfb and xdotool are not installed";
    }
};

}  // namespace

TEST_F(HostWindow, ClicksResizingHidingAndClosingAsAPlayerDoesThem) {
    WindowedGame g("window-test");
    ASSERT_NO_FATAL_FAILURE(g.open());

    g.clickCentre();
    EXPECT_TRUE(waitForLines(g.log, 3));
    // Twice as wide: the frame keeps its size in the middle, bars at the sides.
    g.run("windowsize --sync " + g.window + " 1704 640");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    g.run("mousemove --window " + g.window + " 626 160 click 1");
    EXPECT_TRUE(waitForLines(g.log, 5));
    g.run("windowunmap --sync " + g.window);
    EXPECT_TRUE(waitForLines(g.log, 6));
    g.run("windowmap --sync " + g.window);
    EXPECT_TRUE(waitForLines(g.log, 7));

    kill(g.game, SIGTERM);
    EXPECT_EQ(child::wait(g.game, 20), 0);
    EXPECT_EQ(lines(g.log), (std::vector<std::string>{"frame 852 640", "began 213 160", "ended 213 160",
                                                      "began 100 240", "ended 100 240", "background", "foreground",
                                                      "exit 0"}));
}

TEST_F(HostWindow, CtrlQAndAWindowDestroyedFromOutsideEndTheGameCleanly) {
    for (const std::string how : {"ctrl+q", "windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        WindowedGame g("window-end");
        ASSERT_NO_FATAL_FAILURE(g.open());
        // A click answered: the game is in its loop (the window shows
        // before its GL context is made).
        g.clickCentre();
        ASSERT_TRUE(waitForLines(g.log, 3));
        if (how == "ctrl+q")
            g.run("windowfocus --sync " + g.window + " key ctrl+q");
        else
            g.run(how + " " + g.window);
        int code = child::wait(g.game, 20);
        // A killed connection ends the process at once, before the app can
        // write its last line.
        EXPECT_EQ(code, 0);
    }
}

// Another client sends drag-and-drop messages naming a window that no
// longer exists; answering them fails with X errors about that window,
// which are not about ours: the game plays on and still takes clicks.
TEST_F(HostWindow, AStaleDragAndDropMessageLeavesTheGamePlaying) {
    WindowedGame g("window-dnd");
    ASSERT_NO_FATAL_FAILURE(g.open());

    Display* other = XOpenDisplay(g.x.display.c_str());
    ASSERT_NE(other, nullptr);
    // A window id that was real: stale once destroyed.
    const ::Window stale = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(other, stale);
    XSync(other, False);
    const ::Window target = std::stoul(g.window);
    auto send = [&](const char* type, long l1, long l2, long l4) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.display = other;
        e.xclient.window = target;
        e.xclient.message_type = XInternAtom(other, type, False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(stale);
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        e.xclient.data.l[4] = l4;
        XSendEvent(other, target, False, NoEventMask, &e);
    };
    // Version 5 with more than three types: the list is read from the
    // source window; a position asks for an answer sent to it.
    send("XdndEnter", (5L << 24) | 1, 0, 0);
    send("XdndPosition", 0, (426L << 16) | 320, long(XInternAtom(other, "XdndActionCopy", False)));
    XSync(other, False);
    XCloseDisplay(other);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    int status = 0;
    EXPECT_EQ(waitpid(g.game, &status, WNOHANG), 0) << "the game ended";
    g.clickCentre();
    EXPECT_TRUE(waitForLines(g.log, 3));
    g.run("windowfocus --sync " + g.window + " key ctrl+q");
    EXPECT_EQ(child::wait(g.game, 20), 0);
    EXPECT_EQ(lines(g.log), (std::vector<std::string>{"frame 852 640", "began 213 160", "ended 213 160", "exit 0"}));
}
