/*
 * Checks VQSoundManager through the audio recorder, which lists the calls that reach the audio
 * engine instead of judging real sound. Tests clear the recorder just before the step they look
 * at, because constructing the manager already records preloads. The on/off switches are also
 * followed into Settings, both as they are written and as a new manager reads them back.
 */
#include <map>

#include "ServicesFixture.h"
#include "engine/audio/Audio.h"
#include "engine/store/Settings.h"
#include "framework/managers/VQSoundManager.h"

namespace {

using engine::AudioRecorder;
using engine::Settings;

class SoundTest : public ServicesTest {
protected:
    // The first getInstance preloads the effects, so the files and the search paths are set up
    // before a test body can make that call.
    void SetUp() override {
        ServicesTest::SetUp();
        writeSoundFiles();
        useDataRoot();
    }
    AudioRecorder& recorder() { return *engine::AudioEngine::getInstance().getRecorder(); }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so a bare name comes back
    // whole.
    static std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
    // File names of the effects played since the recorder was last cleared.
    std::vector<std::string> playedEffects() {
        // Keeps the order and the repeats, so comparing with a one-element list also proves that
        // an effect was not played twice.
        std::vector<std::string> out;
        for (const auto& call : recorder().calls())
            if (call.what == "playEffect") out.push_back(fileName(call.path));
        return out;
    }
};

TEST_F(SoundTest, EachEffectIdPlaysItsFileOnceAtUnitPitchAndGain) {
    // The two ids that pick among several files, SOUNDFX_POPCORN_POP and
    // SOUNDFX_CUSTOMER_GOES_AWAY, are left to the random test below. These 17 files plus 5 and 2
    // variants make the 24 that construction preloads.
    const std::pair<VQSOUNDFX, const char*> cases[] = {
        {SOUNDFX_CATALOGUE_PAGE_TURN, "fx_catalogue_page_turn.mp3"},
        {SOUNDFX_COINS, "coins.mp3"},
        {SOUNDFX_LEVELUP, "levelup.mp3"},
        {SOUNDFX_WINDOW_OPEN, "window_open.mp3"},
        {SOUNDFX_BUTTONCLICK, "buttonclick.mp3"},
        {SOUNDFX_ICECREAM_GRAB, "icecream_grab.mp3"},
        {SOUNDFX_SCOOP_GRAB, "scoop_grab.mp3"},
        {SOUNDFX_SCOOP_PUT, "scoop_put.mp3"},
        {SOUNDFX_TRAY_DRAY_GRAB, "tray_dray_grab.mp3"},
        {SOUNDFX_TRAY_DRAY_PUT, "tray_dray_put.mp3"},
        {SOUNDFX_FROYO_MACHINE_HANDLE, "froyo_machine_handle.mp3"},
        {SOUNDFX_FROYO_MACHINE, "froyo_machine.mp3"},
        {SOUNDFX_STAND_GRAB, "stand_grab.mp3"},
        {SOUNDFX_STAND_PUT, "stand_put.mp3"},
        {SOUNDFX_SYRUP_GRAB, "syrup_grab.mp3"},
        {SOUNDFX_GARBAGE_OPEN, "garbage_open.mp3"},
        {SOUNDFX_GARBAGE_CLOSE, "garbage_close.mp3"},
    };
    VQSoundManager* sound = VQSoundManager::getInstance();
    for (const auto& [id, file] : cases) {
        SCOPED_TRACE(id);
        recorder().clear();
        sound->playSoundFX(id);
        // Must be an ASSERT: with no recorded call, back() on the next line would be undefined.
        ASSERT_EQ(playedEffects(), std::vector<std::string>{file});
        const AudioRecorder::Call& call = recorder().calls().back();
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.f);
        EXPECT_EQ(call.pan, 0.f);
        EXPECT_EQ(call.gain, 1.f);
    }
}

TEST_F(SoundTest, IdsOutsideTheTablePlayNothing) {
    VQSoundManager* sound = VQSoundManager::getInstance();
    recorder().clear();
    // VQSOUNDFX accepts plain ints, so the compiler does not stop an id outside the table and the
    // manager has to ignore it at run time.
    for (VQSOUNDFX id : {-1, 19, 1000}) sound->playSoundFX(id);
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(SoundTest, RandomVariantsAreDrawnPerPlayWithAboutEqualFrequency) {
    VQSoundManager* sound = VQSoundManager::getInstance();
    const struct {
        VQSOUNDFX id;
        std::vector<std::string> files;
    } cases[] = {
        {SOUNDFX_POPCORN_POP,
         {"popcorn_pop_0.mp3", "popcorn_pop_1.mp3", "popcorn_pop_2.mp3", "popcorn_pop_3.mp3", "popcorn_pop_4.mp3"}},
        {SOUNDFX_CUSTOMER_GOES_AWAY, {"customer_goes_away_0.mp3", "customer_goes_away_1.mp3"}},
    };
    const int plays = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        recorder().clear();
        for (int i = 0; i < plays; ++i) sound->playSoundFX(c.id);
        std::map<std::string, int> counts;
        for (const std::string& f : playedEffects()) ++counts[f];
        ASSERT_EQ(counts.size(), c.files.size());
        // For popcorn 1000 / 5 = 200, so each file must be played 151 to 249 times; for the two
        // customer sounds 500 gives 376 to 624. With independent even draws the tighter band is
        // about four standard deviations wide on each side, so a chance failure is rare. The size
        // check above catches a file that is not in the list.
        double expected = double(plays) / double(c.files.size());
        for (const std::string& f : c.files) {
            EXPECT_GT(counts[f], expected * 0.75) << f;
            EXPECT_LT(counts[f], expected * 1.25) << f;
        }
    }
}

TEST_F(SoundTest, ThemesPreloadThenPlayWithTheLoopFlag) {
    VQSoundManager* sound = VQSoundManager::getInstance();
    // The id 7 is no named theme and is expected to play the gameplay music, unlike an unknown
    // effect id, which plays nothing.
    const std::pair<VQMUSIC, const char*> cases[] = {
        {MUSIC_START, "theme_start.mp3"}, {MUSIC_GAMEPLAY, "theme_gameplay.mp3"}, {7, "theme_gameplay.mp3"}};
    for (const auto& [id, file] : cases) {
        SCOPED_TRACE(id);
        recorder().clear();
        sound->playBackgroundMusic(id, true);
        // Exactly two calls, preload first: a volume change recorded here as a third call would
        // fail the test too.
        ASSERT_EQ(recorder().calls().size(), 2u);
        EXPECT_EQ(recorder().calls()[0].what, "preloadMusic");
        EXPECT_EQ(fileName(recorder().calls()[0].path), file);
        EXPECT_EQ(recorder().calls()[1].what, "playMusic");
        EXPECT_EQ(fileName(recorder().calls()[1].path), file);
        EXPECT_TRUE(recorder().calls()[1].loop);
    }
}

TEST_F(SoundTest, ConstructionPreloadsTheTwentyFourEffectsInOrder) {
    // The clear has to precede getInstance, since the preloads happen in the constructor. The
    // volumes checked at the end are the starting levels: half for music, full for effects.
    recorder().clear();
    VQSoundManager::getInstance();
    std::vector<std::string> preloaded;
    for (const auto& call : recorder().calls())
        if (call.what == "preloadEffect") preloaded.push_back(fileName(call.path));
    const std::vector<std::string> expected = {
        "fx_catalogue_page_turn.mp3", "coins.mp3", "levelup.mp3", "window_open.mp3", "buttonclick.mp3",
        "icecream_grab.mp3", "scoop_grab.mp3", "scoop_put.mp3", "tray_dray_grab.mp3", "tray_dray_put.mp3",
        "froyo_machine_handle.mp3", "froyo_machine.mp3", "stand_grab.mp3", "stand_put.mp3", "syrup_grab.mp3",
        "popcorn_pop_0.mp3", "popcorn_pop_1.mp3", "popcorn_pop_2.mp3", "popcorn_pop_3.mp3", "popcorn_pop_4.mp3",
        "garbage_open.mp3", "garbage_close.mp3", "customer_goes_away_0.mp3", "customer_goes_away_1.mp3"};
    EXPECT_EQ(preloaded, expected);
    EXPECT_EQ(recorder().musicVolume(), 0.5f);
    EXPECT_EQ(recorder().effectsVolume(), 1.f);
}

TEST_F(SoundTest, SoundOffStartsEffectsSilentlyAndOnRestoresFullVolume) {
    VQSoundManager* sound = VQSoundManager::getInstance();
    sound->setSoundOff(true);
    // A volume set while sound is off must not be heard. The effect is still started, but at
    // volume 0, so the call count stays 1.
    sound->setSoundFXVolume(0.8f);
    recorder().clear();
    sound->playSoundFX(SOUNDFX_BUTTONCLICK);
    ASSERT_EQ(playedEffects().size(), 1u);
    EXPECT_EQ(recorder().calls().back().effectsVolume, 0.f);

    sound->setSoundOff(false);
    recorder().clear();
    sound->playSoundFX(SOUNDFX_BUTTONCLICK);
    ASSERT_EQ(playedEffects().size(), 1u);
    // Switching on gives 1, not the 0.8 asked for while sound was off: that request is not
    // remembered.
    EXPECT_EQ(recorder().calls().back().effectsVolume, 1.f);
}

TEST_F(SoundTest, MusicOffHoldsTheVolumeAtZeroAndOnRestoresHalf) {
    VQSoundManager* sound = VQSoundManager::getInstance();
    sound->setMusicOff(true);
    sound->setMusicVolume(0.1f);
    EXPECT_EQ(recorder().musicVolume(), 0.f);
    // Music still starts while it is switched off, just at volume 0, so switching it on later
    // makes the running theme audible.
    sound->playBackgroundMusic(MUSIC_GAMEPLAY, true);
    EXPECT_EQ(recorder().musicVolume(), 0.f);
    EXPECT_TRUE(recorder().isMusicPlaying());

    // Set while off, 0.1 is dropped and switching on gives 0.5. The same call after switching on
    // does take effect.
    sound->setMusicVolume(0.1f);
    sound->setMusicOff(false);
    EXPECT_EQ(recorder().musicVolume(), 0.5f);
    sound->setMusicVolume(0.1f);
    EXPECT_EQ(recorder().musicVolume(), 0.1f);
}

TEST_F(SoundTest, SwitchesAreWrittenTogetherOnlyWhenOneChanges) {
    Settings& settings = Settings::getInstance();
    VQSoundManager* sound = VQSoundManager::getInstance();
    EXPECT_FALSE(sound->isMusicOff());
    EXPECT_FALSE(sound->isSoundOff());
    EXPECT_FALSE(settings.hasKey("VQSoundManager_MusicOff"));
    EXPECT_FALSE(settings.hasKey("VQSoundManager_SoundOff"));

    sound->setMusicOff(true);
    // Each default is the opposite of the expected value, so a key that was never written cannot
    // pass. Changing the music switch alone also writes the sound switch, with its unchanged value
    // false.
    EXPECT_TRUE(settings.getBoolForKey("VQSoundManager_MusicOff", false));
    EXPECT_TRUE(settings.hasKey("VQSoundManager_SoundOff"));
    EXPECT_FALSE(settings.getBoolForKey("VQSoundManager_SoundOff", true));
}

TEST_F(SoundTest, StoredSwitchesSilenceTheChannelsFromTheStart) {
    // The keys must be stored before the first getInstance, because the test is about what a new
    // manager reads.
    Settings::getInstance().setBoolForKey("VQSoundManager_MusicOff", true);
    Settings::getInstance().setBoolForKey("VQSoundManager_SoundOff", true);
    VQSoundManager* sound = VQSoundManager::getInstance();
    EXPECT_TRUE(sound->isMusicOff());
    EXPECT_TRUE(sound->isSoundOff());
    EXPECT_EQ(recorder().musicVolume(), 0.f);
    EXPECT_EQ(recorder().effectsVolume(), 0.f);
}

TEST_F(SoundTest, DestroyingTheManagerSavesBothSwitches) {
    VQSoundManager::getInstance();
    // existingInstance returns null once the manager is gone, whereas getInstance would build a
    // new one. No switch was changed here, so the keys can only come from the destructor.
    delete VQSoundManager::existingInstance();
    EXPECT_EQ(VQSoundManager::existingInstance(), nullptr);
    EXPECT_TRUE(Settings::getInstance().hasKey("VQSoundManager_MusicOff"));
    EXPECT_TRUE(Settings::getInstance().hasKey("VQSoundManager_SoundOff"));
}

}  // namespace
