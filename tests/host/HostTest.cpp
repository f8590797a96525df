// The desktop host: command line, scripted touches, letterboxing, and whole
// headless runs of an application with a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"
#include "platform/host/CommandLine.h"
#include "platform/host/FixedStep.h"
#include "platform/host/Host.h"
#include "platform/host/Letterbox.h"

using namespace engine;
using namespace platform;
using Kind = platform::ScriptedTouch::Kind;

namespace {

// Checks the desktop host at two levels. Command line parsing, touch scripts, letterboxing and the
// step clock are called directly with small tables of cases, while whole launches go through
// run(), which resets the Director, builds an argv and hands a RecordingApp to runHost. The app
// notes what reaches it, and the test reads those notes once run() has returned. The Director and
// the Settings store are shared by the whole process, so runs follow one another, and a store is
// closed before its folder is deleted.
std::string tempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "host-test-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so after success pattern is the path of the
    // new folder. An empty string means the folder could not be made.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Records what the host hands the game: its launch, the frame size it saw,
// touches with the frame they arrived on.
class RecordingApp : public Application {
public:
    struct Seen {
        std::string what;
        unsigned frame;
        Vec2 point;
    };
    bool applicationDidFinishLaunching() override {
        Director& director = Director::getInstance();
        if (!director.getOpenGLView()) director.setOpenGLView(GLView::create("Recording"));
        GLView* view = director.getOpenGLView();
        view->setDesignResolutionSize(426, 320, GLView::Policy::FIXED_HEIGHT);
        frameAtLaunch = view->getFrameSize();
        // Drawn during launch, so two runs agree on it only if the host has applied --seed before
        // launching the game.
        randomAtLaunch = randomInt(0, 1000000);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(10, 200, 30, 255)));
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [this](Touch* t) { return note("began", t); };
        listener->onTouchMoved = [this](Touch* t) { note("moved", t); };
        listener->onTouchEnded = [this](Touch* t) { note("ended", t); };
        listener->onTouchCancelled = [this](Touch* t) { note("cancelled", t); };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        director.runWithScene(scene);
        // Returned last, so a launch that reports failure has still set up its view, scene and
        // listener.
        return launches;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    bool note(const char* what, Touch* t) {
        // The frame counter does not yet include the frame in progress when touches arrive. Adding
        // one gives the script's numbering: a touch scripted for frame 2 is noted while the
        // counter is 1.
        seen.push_back({what, Director::getInstance().getTotalFrames() + 1, t->getLocation()});
        // Only the began listener passes this result on; the other three drop it.
        return true;
    }
    bool launches = true;
    Size frameAtLaunch;
    // Outside the range drawn at launch, so -1 still being here means the game was never launched.
    int randomAtLaunch = -1;
    std::vector<Seen> seen;
};

// Returns the host's exit status. args is a copy because options are added to it and argv points
// into its strings. A caller that names its own --data-dir must also close Settings and delete
// that folder.
int run(Application& app, std::vector<std::string> args) {
    // Each run starts as a fresh process would.
    Director::getInstance().reset();
    // Never the user's own save: it may be locked by a game they are playing,
    // or by another test of this suite running at the same time.
    std::string ownSave;
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
        ownSave = tempDir();
        args.insert(args.end(), {"--data-dir", ownSave});
    }
    args.insert(args.begin(), {"puddlemoor", "--data-root", PUDDLEMOOR_BINARY_DIR});
    std::vector<char*> argv;
    // These pointers lead into args, which must not grow or change from here until runHost
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    const int status = runHost(int(argv.size()), argv.data(), app);
    if (!ownSave.empty()) {
        Settings::close();
        std::filesystem::remove_all(ownSave);
    }
    return status;
}

}  // namespace

TEST(HostCommandLine, OptionsAreReadAndBadOnesRefused) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseCommandLine({"--headless", "--frames", "30", "--screenshot", "a.png", "--size", "1024x768",
                                  "--data-dir", "/tmp/x", "--seed", "42"},
                                 o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30u);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 42u);

    HostOptions defaults;
    ASSERT_TRUE(parseCommandLine({}, defaults, error));
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.width, 1136);
    EXPECT_EQ(defaults.height, 640);
    EXPECT_FALSE(defaults.seeded);

    // --frames and --screenshot pass above beside --headless but are refused here without it.
    // 99999999999 does not fit in 32 bits, and 4097 is one more than the largest side accepted.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "-3"}, {"--frames", "ten"}, {"--size", "100"},
        {"--size", "0x10"}, {"--size", "99999x10"}, {"--seed", "-1"}, {"--seed", "99999999999"},
        {"--wobble"}, {"--screenshot", "a.png"}, {"--touch", "1:x,y"}, {"--touch-script", "/no/such/file"},
        {"--size", "4097x100"}, {"--size", "100x4097"},
        // A window ignores a frame count; "" is no folder; -v is not --verbose.
        {"--frames", "5"}, {"--data-dir", ""}, {"--headless", "--data-dir", ""}, {"-v"},
    };
    for (const auto& args : bad) {
        HostOptions ignored;
        // Cleared for each row, so a message found below comes from this call and not from the row
        // before.
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, ignored, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(HostCommandLine, TouchScriptFilesAreCappedAndMustBeFiles) {
    std::string dir = tempDir();
    ASSERT_FALSE(dir.empty());
    std::string big = dir + "/big.txt";
    {
        // The inner block closes the stream, so the whole file is on disk before it is parsed.
        std::ofstream out(big);
        // Each line is 8 bytes, and <= writes one line past the cap: for 1 MiB that is 131073
        // lines, or 1048584 bytes.
        for (size_t written = 0; written <= kMaxTouchScript; written += 8) out << "1:10,20\n";
    }
    std::string fine = dir + "/fine.txt";
    std::ofstream(fine) << "3:1,2\n";
    struct Case {
        std::string path;
        std::string error;  // "" = accepted
    };
    // /dev/zero never ends and reports no useful size, so its row passes only if the cap is
    // applied while reading.
    const Case cases[] = {
        {fine, ""},
        {"/dev/zero", "the touch script /dev/zero is larger than 1 MiB"},
        {big, "the touch script " + big + " is larger than 1 MiB"},
        {dir, "the touch script " + dir + " is a folder"},
        {dir + "/none.txt", "cannot read the touch script " + dir + "/none.txt"},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        EXPECT_EQ(parseCommandLine({"--touch-script", c.path}, o, error), c.error.empty()) << c.path;
        EXPECT_EQ(error, c.error);
    }
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseCommandLine({"--touch-script", fine, "--size", "4096x4096", "--verbose", "--version"}, o, error))
        << error;
    EXPECT_EQ(o.touches.size(), 2u);
    EXPECT_EQ(o.width, 4096);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.version);
    std::filesystem::remove_all(dir);
}

TEST(HostCommandLine, TouchScriptsGiveTapsAndDragsInFrameOrder) {
    std::vector<ScriptedTouch> touches;
    std::string error;
    ASSERT_TRUE(parseTouchScript("5:10,20; 2:press:1.5,2 ;3:move:4,5\n# a comment\n4:release:6,7;7:press:1,1;8:cancel:2,3",
                                 touches, error))
        << error;
    struct Expected {
        unsigned frame;
        Kind kind;
        Vec2 point;
    };
    // The tap written first, 5:10,20, becomes a press on frame 5 and a release on frame 6, and is
    // sorted in between the release on 4 and the press on 7.
    const Expected expected[] = {{2, Kind::Press, {1.5f, 2}}, {3, Kind::Move, {4, 5}}, {4, Kind::Release, {6, 7}},
                                 {5, Kind::Press, {10, 20}},  {6, Kind::Release, {10, 20}}, {7, Kind::Press, {1, 1}},
                                 {8, Kind::Cancel, {2, 3}}};
    ASSERT_EQ(touches.size(), std::size(expected));
    for (size_t i = 0; i < touches.size(); ++i) {
        EXPECT_EQ(touches[i].frame, expected[i].frame) << i;
        EXPECT_EQ(touches[i].kind, expected[i].kind) << i;
        EXPECT_EQ(touches[i].point, expected[i].point) << i;
    }
    for (const char* bad :
         {"0:1,2", "x:1,2", "1:1", "1:hold:1,2", "1:1,2,3", "1:press:1,2:9", "-1:1,2", "1:nan,2", "1:cancelled:1,2"}) {
        std::vector<ScriptedTouch> none;
        EXPECT_FALSE(parseTouchScript(bad, none, error)) << bad;
        // A refused script leaves no touches behind, not even from a part that could be read.
        EXPECT_TRUE(none.empty()) << bad;
    }
}

TEST(HostLetterbox, ResizedWindowsFitTheFrameWithBars) {
    // 852 x 640 frame in a window twice as wide: bars left and right.
    Rect fit = Letterbox::fit(Size(852, 640), Size(1704, 640));
    // The smaller ratio sets the scale: min(1704/852, 640/640) = 1. The spare width is split
    // evenly, (1704 - 852) / 2 = 426 on each side.
    EXPECT_EQ(fit, Rect(426, 0, 852, 640));
    EXPECT_EQ(Letterbox::toFrame(Vec2(426, 0), Size(852, 640), Size(1704, 640)), Vec2(0, 0));
    EXPECT_EQ(Letterbox::toFrame(Vec2(852, 320), Size(852, 640), Size(1704, 640)), Vec2(426, 320));
    // Half the size and taller: scaled by a half, bars above and below.
    fit = Letterbox::fit(Size(852, 640), Size(426, 640));
    // Here min(426/852, 640/640) = 0.5, so the picture is 426 x 320 and each bar is (640 - 320) /
    // 2 = 160 high.
    EXPECT_EQ(fit, Rect(0, 160, 426, 320));
    // Going back, the bar is taken off before the scale is undone: (213 - 0) / 0.5 = 426 and (160
    // - 160) / 0.5 = 0.
    EXPECT_EQ(Letterbox::toFrame(Vec2(213, 160), Size(852, 640), Size(426, 640)), Vec2(426, 0));
    // Unchanged window: identity.
    EXPECT_EQ(Letterbox::toFrame(Vec2(17, 33), Size(852, 640), Size(852, 640)), Vec2(17, 33));
}

TEST(HostFixedStep, DisplaysOfAnyRateStepTheGameSixtyTimesASecond) {
    struct Case {
        const char* what;
        double frameSeconds;
        int frames;
        int steps;        // in all
        int mostPerFrame;
    };
    const Case cases[] = {
        {"60 Hz", 1.0 / 60, 600, 600, 1},
        {"144 Hz", 1.0 / 144, 1440, 600, 1},
        {"30 Hz", 1.0 / 30, 300, 600, 2},
        {"a stall of 2 s", 2.0, 1, FixedStep::kMaxCatchUp, FixedStep::kMaxCatchUp},
        {"a clock that went back", -1.0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        FixedStep clock;
        int steps = 0, most = 0;
        // A little more than the whole span, for rounding.
        for (int i = 0; i < c.frames; ++i) {
            // advance returns the steps now due and carries the rest over. At 144 Hz a frame is
            // worth 60/144 of a step, so many calls return 0, yet 1440 frames make 10 s and 600
            // steps. The extra nanosecond is left out for the clock that runs backwards.
            int now = clock.advance(c.frameSeconds + (i == c.frames - 1 && c.frameSeconds > 0 ? 1e-9 : 0));
            steps += now;
            most = std::max(most, now);
        }
        // Summed fractions can leave the last step just short of due, hence the tolerance of one.
        EXPECT_NEAR(steps, c.steps, 1) << c.what;
        EXPECT_EQ(most, c.mostPerFrame) << c.what;
    }
    // After a stall the dropped time is not owed: the next 60 Hz frame steps once.
    FixedStep clock;
    // Ten seconds would be 600 steps, but one call returns no more than the cap.
    EXPECT_EQ(clock.advance(10.0), FixedStep::kMaxCatchUp);
    EXPECT_EQ(clock.advance(1.0 / 60 + 1e-9), 1);
    clock.restart();
    // After a restart no part of a step is carried over, so a whole one remains to wait.
    EXPECT_NEAR(clock.untilNext(), FixedStep::kStep, 1e-12);
}

TEST(HostRun, HelpAndBadCommandLinesDoNotLaunch) {
    RecordingApp app;
    EXPECT_EQ(run(app, {"--help"}), 0);
    EXPECT_EQ(run(app, {"--nonsense"}), 2);
    EXPECT_TRUE(app.seen.empty());
    EXPECT_EQ(app.randomAtLaunch, -1);
}

TEST(HostRun, HeadlessFramesTouchesSeedAndScreenshot) {
    std::string dir = tempDir();
    ASSERT_FALSE(dir.empty());
    std::string shot = dir + "/shot.png";
    RecordingApp app;
    // The frame is as large as the design size, so script points, design points and screenshot
    // pixels coincide. The last release falls on frame 6, the final one, and must still be
    // delivered.
    ASSERT_EQ(run(app, {"--headless", "--frames", "6", "--size", "426x320", "--seed", "7", "--data-dir",
                        dir + "/data", "--screenshot", shot, "--touch",
                        "2:100,50;4:press:10,10;5:move:20,15;6:release:30,20"}),
              0);
    EXPECT_EQ(app.frameAtLaunch, Size(426, 320));

    struct Expected {
        const char* what;
        unsigned frame;
        Vec2 point;
    };
    const Expected expected[] = {{"began", 2, {100, 50}}, {"ended", 3, {100, 50}}, {"began", 4, {10, 10}},
                                 {"moved", 5, {20, 15}},  {"ended", 6, {30, 20}}};
    ASSERT_EQ(app.seen.size(), std::size(expected));
    for (size_t i = 0; i < app.seen.size(); ++i) {
        EXPECT_EQ(app.seen[i].what, expected[i].what) << i;
        EXPECT_EQ(app.seen[i].frame, expected[i].frame) << i;
        EXPECT_EQ(app.seen[i].point, expected[i].point) << i;
    }

    // The settings store lives in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir + "/data"));
    // run() closes the store only for a folder it made itself, and this test named its own.
    Settings::close();

    // The screenshot shows the scene's colour.
    Image* picture = Image::createWithFile(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getWidth(), 426);
    EXPECT_EQ(picture->getHeight(), 320);
    // The pixel at x 200, y 160, with four bytes per pixel and 426 pixels per row: (160 * 426 +
    // 200) * 4 = 273440.
    const uint8_t* p = &picture->getData()[(160 * 426 + 200) * 4];
    EXPECT_EQ(Color4B(p[0], p[1], p[2], p[3]), Color4B(10, 200, 30, 255));

    // The same seed gives the same game.
    RecordingApp again;
    // Size, frame count and save folder differ from the first run, so the seed is what the two
    // have in common.
    ASSERT_EQ(run(again, {"--headless", "--frames", "1", "--seed", "7"}), 0);
    EXPECT_EQ(again.randomAtLaunch, app.randomAtLaunch);
    std::filesystem::remove_all(dir);
}

TEST(HostRun, AScriptedCancelReachesTheGameAsACancel) {
    RecordingApp app;
    ASSERT_EQ(run(app, {"--headless", "--frames", "3", "--touch", "2:press:5,6;3:cancel:7,8"}), 0);
    // The cancel takes the place of the release: two notes in all, with no "ended" after it.
    ASSERT_EQ(app.seen.size(), 2u);
    EXPECT_EQ(app.seen[1].what, std::string("cancelled"));
    EXPECT_EQ(app.seen[1].frame, 3u);
    // No --size is given, so the window is the default 1136 x 640, yet the point arrives as
    // written: scripts use design coordinates, not window pixels.
    EXPECT_EQ(app.seen[1].point, Vec2(7, 8));
}

TEST(HostRun, AGameThatDoesNotStartEndsWithAnError) {
    RecordingApp app;
    app.launches = false;
    // A failed launch exits with 1, distinct from the 2 of a bad command line.
    EXPECT_EQ(run(app, {"--headless", "--frames", "2"}), 1);
}
