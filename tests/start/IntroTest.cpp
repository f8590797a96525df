// The intro splash: its pictures, the frame-counted music ramp and the
// hand-over to the start menu.

#include "app/SceneIntro.h"
#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/managers/VQSoundManager.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using starttest::StartTest;

namespace {

class Intro : public StartTest {
protected:
    // The base set-up runs first, then the cache is emptied, so a frame found later must have come
    // from the splash. Music is switched on because the volume ramp depends on that switch.
    void SetUp() override {
        StartTest::SetUp();
        // The splash loads the sheet itself.
        SpriteFrameCache::getInstance().removeAll();
        VQSoundManager::getInstance()->setMusicOff(false);
    }
    // The checks here use EXPECT because ASSERT needs a function returning void; callers that use
    // the result test the pointer themselves.
    SceneIntro* start() {
        Scene* scene = SceneIntro::createScene();
        EXPECT_NE(scene, nullptr);
        harness->runScene(scene);
        return harness->find<SceneIntro>();
    }
    float musicVolume() const { return AudioEngine::getInstance().getBackgroundMusicVolume(); }
    bool onStartMenu() const { return harness->find<SceneStart>() != nullptr; }
};

// The number of updates a splash lasts at a fixed dt, summing as it does.
int framesUntilHandOver(float dt) {
    float remaining = SceneIntro::kShowTime;
    int frames = 0;
    // Repeats the subtraction in float instead of dividing, so rounding falls as in the splash and
    // the count is not one frame off. Even a dt longer than the show time counts as one update.
    do {
        remaining -= dt;
        ++frames;
    } while (remaining > 0);
    return frames;
}

}  // namespace

TEST_F(Intro, LoadsTheSheetAndFadesTheLogoIn) {
    SceneIntro* intro = start();
    ASSERT_NE(intro, nullptr);
    EXPECT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("9slicebg.png"), nullptr);
    EXPECT_EQ(intro->getColor(), Color3B::WHITE);
    std::vector<Sprite*> pictures;
    for (Node* child : intro->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) pictures.push_back(sprite);
    ASSERT_EQ(pictures.size(), 3u);
    Sprite* image = pictures[0];  // z 5, 10, 15
    Sprite* text = pictures[1];
    Sprite* copy = pictures[2];
    EXPECT_EQ(image->getPosition(), Vec2(213, 150));
    EXPECT_EQ(text->getPosition(), image->getPosition());
    EXPECT_EQ(copy->getPosition(), Vec2(213, copy->getContentSize().height * 0.5f));
    EXPECT_EQ(copy->getOpacity(), 255);
    EXPECT_LT(image->getOpacity(), 255);

    harness->advance(1.5f);
    harness->step();  // the frame times' float sum lands a hair short
    EXPECT_EQ(image->getOpacity(), 255);
    // The text starts to fade in only once the image is done, so at about 1.5 s it has barely
    // begun. It takes 3 s, twice as long as the image, and is full at about 4.5 s.
    EXPECT_LT(text->getOpacity(), 10);
    harness->advance(1.5f);
    EXPECT_GT(text->getOpacity(), 100);
    EXPECT_LT(text->getOpacity(), 255);
    harness->advance(1.5f);
    harness->step();
    EXPECT_EQ(text->getOpacity(), 255);
}

TEST_F(Intro, TheThemeIsSilentForAHundredFramesThenRisesToHalf) {
    start();
    AudioRecorder* recorder = AudioEngine::getInstance().getRecorder();
    ASSERT_NE(recorder, nullptr);
    bool playedTheme = false;
    for (const AudioRecorder::Call& call : recorder->calls())
        playedTheme = playedTheme || (call.what == "playMusic" && call.loop &&
                                      call.path.find("theme_start.mp3") != std::string::npos);
    EXPECT_TRUE(playedTheme);
    EXPECT_EQ(musicVolume(), 0.f);

    // The ramp counts updates, not seconds. The first 100 stay silent, then each adds 0.01: update
    // 101 gives 0.01 and update 151 about 0.51. Update 152 sets it back to exactly 0.5.
    harness->step(100);
    EXPECT_EQ(musicVolume(), 0.f);
    harness->step();
    EXPECT_NEAR(musicVolume(), 0.01f, 1e-4f);
    harness->step(50);  // frame 151: just past one half, once
    EXPECT_GT(musicVolume(), 0.5f);
    EXPECT_LT(musicVolume(), 0.52f);
    harness->step();
    EXPECT_EQ(musicVolume(), 0.5f);
}

TEST_F(Intro, WithMusicOffTheThemeStaysSilent) {
    VQSoundManager::getInstance()->setMusicOff(true);
    start();
    // 300 frames go well past update 152, where the ramp would have ended with music on.
    for (int frame = 0; frame < 300; ++frame) {
        harness->step();
        ASSERT_EQ(musicVolume(), 0.f);
    }
    VQSoundManager::getInstance()->setMusicOff(false);
}

TEST_F(Intro, TheStartMenuTakesOverAfterFiveSecondsWhateverIsTouched) {
    const float dt = 1.f / 60.f;
    const int frames = framesUntilHandOver(dt);
    start();
    // Stops one update short of the hand-over. A press or release takes the place of a step and
    // counts as one frame, so touches neither shorten nor lengthen the splash.
    for (int frame = 1; frame < frames; ++frame) {
        if (frame % 40 == 0)
            harness->press(Vec2(213, 160));
        else if (frame % 40 == 1)
            harness->release(Vec2(213, 160));
        else
            harness->step(1, dt);
        ASSERT_FALSE(onStartMenu()) << frame;
    }
    harness->step(1, dt);  // the scene switches at the end of this update's frame
    EXPECT_TRUE(onStartMenu());
    EXPECT_EQ(musicVolume(), 0.5f);
}

TEST_F(Intro, AVeryLongFirstFrameHandsOverAtOnceWithTheThemeStillSilent) {
    start();
    // One update uses up the whole show time but counts as a single frame of the ramp, which is
    // far from the 100 it waits for.
    harness->step(1, 5.0f);
    EXPECT_TRUE(onStartMenu());
    EXPECT_EQ(musicVolume(), 0.f);
    // More frames on the start menu show that the ramp does not go on after the splash.
    harness->step(10);
    EXPECT_EQ(musicVolume(), 0.f);
}

TEST_F(Intro, AShortSplashLeavesTheThemeBelowHalf) {
    start();
    // At 0.05 s a frame the splash ends at about the frame where the ramp would begin, so the
    // volume has hardly left zero.
    harness->step(framesUntilHandOver(0.05f), 0.05f);  // about 100 frames
    EXPECT_TRUE(onStartMenu());
    EXPECT_LT(musicVolume(), 0.5f);
}
