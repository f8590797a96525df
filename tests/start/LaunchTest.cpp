// Launch and lifecycle: the scale folder by frame width, the search paths
// and resolution order, the ad kit's start, the EU flag and the intro.

#include <memory>

#include "app/AppEntry.h"
#include "app/GameApplication.h"
#include "app/SceneIntro.h"
#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "framework/managers/VQSoundManager.h"
#include "platform/ads/AdKit.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using platform::AdKit;

namespace {

// Each case starts a new harness with its own frame size.
class Launch : public ::testing::Test {
protected:
    // Destroys the old harness before building the next, since assigning alone would have both
    // alive for a moment. The paths are noted after the data root is set and before launch, so
    // they are what launch has to extend. A failed ASSERT leaves only this helper, not the calling
    // test.
    void start(Size frame) {
        harness.reset();
        harness = std::make_unique<engine::testing::Harness>(frame);
        starttest::resetProcessState();
        FileSystem::getInstance().setDataRoot(starttest::gameDataRoot());
        previousPaths = FileSystem::getInstance().getSearchPaths();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    void TearDown() override { harness.reset(); }

    GameApplication app;
    std::unique_ptr<engine::testing::Harness> harness;
    std::vector<std::string> previousPaths;
};

}  // namespace

TEST_F(Launch, TheScaleFolderFollowsTheFrameWidthAlone) {
    // The cases sit on both sides of each limit: 480 is still Scale1 and 481 is Scale2, 1334 is
    // still Scale2 and 1335 is Scale4. The frame of 1334 by 2000 shows that a large height does
    // not raise the scale.
    const struct {
        Size frame;
        const char* folder;
        float factor;
    } cases[] = {
        {{480, 320}, "Scale1", 1}, {{481, 320}, "Scale2", 2},   {{1334, 750}, "Scale2", 2},
        {{1335, 750}, "Scale4", 4}, {{1334, 2000}, "Scale2", 2}, {{2048, 1536}, "Scale4", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame.width);
        start(c.frame);
        EXPECT_EQ(Director::getInstance().getContentScaleFactor(), c.factor);

        // Launch puts "Resources" ahead of the paths that were already there. The resolution order
        // is that same list followed by audio, language and the scale folder, so the vector is
        // extended rather than rebuilt.
        std::vector<std::string> expected = {"Resources"};
        expected.insert(expected.end(), previousPaths.begin(), previousPaths.end());
        EXPECT_EQ(FileSystem::getInstance().getSearchPaths(), expected);
        expected.insert(expected.end(), {"audio", "language", c.folder});
        EXPECT_EQ(FileSystem::getInstance().getSearchResolutionsOrder(), expected);

        // The scale folder's sheet is what the splash loaded.
        EXPECT_NE(FileSystem::getInstance().fullPathForFilename("texture1.plist").find(c.folder), std::string::npos);
        // The visible height is 320 for all these frames; a different aspect ratio changes only
        // the width.
        EXPECT_EQ(Director::getInstance().getOpenGLView()->getVisibleSize().height, 320.f);
    }
}

TEST_F(Launch, SetsUpTheViewAdsAndFrameLoopAndRunsTheIntro) {
    // Both settings start at values launch must change; otherwise the checks below could pass on
    // what was there before.
    Director::getInstance().setDisplayStats(true);
    Director::getInstance().setAnimationInterval(1.f / 30);
    start(Size(960, 640));
    EXPECT_EQ(Director::getInstance().getOpenGLView()->getDesignResolutionSize(), Size(426, 320));
    // The visible size is wider than the design size because height decides the scale: 640 / 320 =
    // 2, and 960 / 2 = 480 rather than 426.
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(480, 320));
    EXPECT_FALSE(Director::getInstance().isDisplayStats());
    EXPECT_FLOAT_EQ(Director::getInstance().getAnimationInterval(), 1.f / 60);

    const std::vector<AdKit::Call> expected = {
        {"admobInit", ""}, {"admobCache", "inter"}, {"admobCache", "banner"}, {"chartboostInit", ""}};
    // Compares whole lists, so the order of the calls counts and an extra call fails too.
    EXPECT_EQ(AdKit::calls(), expected);

    harness->step();
    EXPECT_NE(harness->find<SceneIntro>(), nullptr);
    // 5.1 s is just longer than the splash's five seconds.
    harness->advance(5.1f);
    EXPECT_NE(harness->find<SceneStart>(), nullptr);
}

TEST_F(Launch, TheEuFlagComesFromTheStore) {
    start(Size(480, 320));
    EXPECT_FALSE(GameApplication::EU_COOKIE);
    harness->advance(5.1f);  // the first start menu shows the notice
    EXPECT_TRUE(Settings::getInstance().getBoolForKey("PuddlemoorEuCookie", false));

    // The same store on the next launch.
    GameApplication::EU_COOKIE = false;
    // A second launch in the same process. The flag was cleared by hand just before, so true can
    // come only from the stored key.
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(GameApplication::EU_COOKIE);
}

TEST_F(Launch, BackgroundStopsTheFrameLoopAndPausesTheMusic) {
    start(Size(480, 320));
    // Three seconds are about 180 frames, so the theme has finished its rise and is playing when
    // the app goes to the background.
    harness->advance(3.f);
    AudioRecorder* recorder = AudioEngine::getInstance().getRecorder();
    ASSERT_NE(recorder, nullptr);

    app.applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance().isAnimating());
    EXPECT_TRUE(recorder->isMusicPaused());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance().isAnimating());
    EXPECT_FALSE(recorder->isMusicPaused());
    // Resuming must be the last audio call, with nothing after it that could alter the music
    // again.
    EXPECT_EQ(recorder->calls().back().what, "resumeMusic");

    // Music switched off stays silent after coming back.
    VQSoundManager::getInstance()->setMusicOff(true);
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    // The volume is what counts here: coming back must not raise it while music is switched off.
    EXPECT_EQ(recorder->musicVolume(), 0.f);
    VQSoundManager::getInstance()->setMusicOff(false);
}

TEST_F(Launch, AsksForAFullColourContextWithDepthAndStencil) {
    // All six values differ from the expected ones, so a field that launch leaves alone fails its
    // check.
    GLView::setContextAttributes({5, 6, 5, 0, 16, 0});
    app.initGLContextAttrs();
    const GLView::ContextAttributes attributes = GLView::getContextAttributes();
    EXPECT_EQ(attributes.red, 8);
    EXPECT_EQ(attributes.green, 8);
    EXPECT_EQ(attributes.blue, 8);
    EXPECT_EQ(attributes.alpha, 8);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

TEST(AppEntry, CreatesTheApplicationAndSaysSo) {
    // Only the creation is captured, and the capture ends before the checks, so the message must
    // come from that call.
    Log::startCapture();
    engine::Application* app = createGameApplication();
    Log::stopCapture();
    EXPECT_NE(dynamic_cast<GameApplication*>(app), nullptr);
    EXPECT_TRUE(Log::captured("main: createGameApplication"));
    Log::clearCaptured();
    // The caller owns the application that the entry function returns.
    delete app;
}
