// The audio engine over the recorder: what is played, how, and at which volume.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Two search paths, each with an "audio" folder, as the game sets them up.
struct AudioEngineTest : ::testing::Test {
    engine::testing::Harness harness;
    fs::path root;
    // The engine is a singleton, so this reference names the same object in every test. State left
    // in it would reach the next test, which is why SetUp and TearDown both reset it.
    AudioEngine& audio = AudioEngine::getInstance();

    void SetUp() override {
        // The process id keeps test programs that run at once out of each other's folders; the
        // removal clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("audio-" + std::to_string(getpid()));
        fs::remove_all(root);
        // coins.mp3 exists in three places so that a wrong lookup order shows up as a different
        // path. The files hold one byte because the tests check which path was chosen, not any
        // sound.
        for (const char* file : {"Resources/audio/coins.mp3", "Resources/audio/theme_start.mp3",
                                 "Resources/audio/theme_gameplay.mp3", "Extra/audio/coins.mp3",
                                 "Extra/audio/only_extra.mp3", "Resources/Scale1/coins.mp3"}) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "x";
        }
        FileSystem& files = FileSystem::getInstance();
        files.setDataRoot(root.string());
        files.setSearchPaths({"Resources", "Extra"});
        // Every folder is tried within one search path before the next path: coins.mp3 must come
        // from Resources/audio, ahead of both Resources/Scale1 and Extra/audio.
        files.setSearchResolutionsOrder({"audio", "Scale1"});
        audio.reset();
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        Log::clearCaptured();
        audio.reset();
        fs::remove_all(root);
    }
    // Dereferences without a check, so call it only while a recorder is the engine's backend. The
    // late-device test reads the device through its own pointer instead.
    AudioRecorder& recorder() { return *audio.getRecorder(); }
    // Both sides of a path comparison go through weakly_canonical, since the temporary folder may
    // be reached through a symbolic link and the engine may spell the same file differently.
    std::string path(const char* file) { return fs::weakly_canonical(root / file).string(); }
    static std::string canonical(const std::string& p) { return fs::weakly_canonical(p).string(); }
    // Needs at least one recorded call, as back() on an empty vector is undefined. Read the result
    // at once: a later call to the engine may move the stored entries.
    const AudioRecorder::Call& last() { return recorder().calls().back(); }
};

TEST_F(AudioEngineTest, EffectsPlayWithTheirLoopPitchPanAndGain) {
    unsigned first = audio.playEffect("coins.mp3");
    // Zero is the answer for an effect that did not play, so a real id has to differ from it.
    ASSERT_NE(first, 0u);
    EXPECT_EQ(last().what, "playEffect");
    EXPECT_EQ(canonical(last().path), path("Resources/audio/coins.mp3"));
    EXPECT_FALSE(last().loop);
    EXPECT_FLOAT_EQ(last().pitch, 1.f);
    EXPECT_FLOAT_EQ(last().pan, 0.f);
    EXPECT_FLOAT_EQ(last().gain, 1.f);

    unsigned second = audio.playEffect("coins.mp3", true, 1.5f, -0.5f, 0.25f);
    // Playing the same file again gives a new id: ids name playbacks, not files.
    EXPECT_NE(second, first);
    EXPECT_TRUE(last().loop);
    EXPECT_FLOAT_EQ(last().pitch, 1.5f);
    EXPECT_FLOAT_EQ(last().pan, -0.5f);
    EXPECT_FLOAT_EQ(last().gain, 0.25f);

    // Out-of-range pan and gain are held to their ranges.
    audio.playEffect("coins.mp3", false, 1.f, 3.f, 7.f);
    EXPECT_FLOAT_EQ(last().pan, 1.f);
    EXPECT_FLOAT_EQ(last().gain, 1.f);
}

// A long session without a sound device plays an effect every few frames:
// the recorder standing in keeps the latest calls, in order, and counts all.
TEST_F(AudioEngineTest, TheRecorderKeepsTheLatestCallsAndCountsAllInALongSession) {
    // The 7 extra calls make the run end off a multiple of kKept, so the checks do not depend on
    // stopping exactly where a block of calls is full.
    const size_t total = 100 * AudioRecorder::kKept + 7;
    recorder().clear();
    // The pitch serves as a serial number: call i has pitch 1 + i * 0.0001, so call 250 has 1.025.
    // That lets the checks below tell which calls were kept.
    for (size_t i = 0; i < total; ++i) audio.playEffect("coins.mp3", false, 1.f + float(i) * 1e-4f);
    EXPECT_EQ(recorder().recorded(), total);
    // The size may lie anywhere from kKept to twice that, which leaves the recorder free to drop
    // old calls in batches. The capacity bound shows that its memory does not grow with the
    // session.
    ASSERT_GE(recorder().calls().size(), AudioRecorder::kKept);
    EXPECT_LE(recorder().calls().size(), 2 * AudioRecorder::kKept);
    EXPECT_LE(recorder().calls().capacity(), 2 * AudioRecorder::kKept);
    // The newest call last, the kept ones the latest in a row.
    const auto& calls = recorder().calls();
    EXPECT_FLOAT_EQ(calls.back().pitch, 1.f + float(total - 1) * 1e-4f);
    // With n calls held, the oldest must be number total - n, counting from 0. If 10 of 107 were
    // held, the first would be number 97; a higher or lower pitch would mean a gap or a wrong
    // order.
    EXPECT_FLOAT_EQ(calls.front().pitch, 1.f + float(total - calls.size()) * 1e-4f);
    recorder().clear();
    EXPECT_EQ(recorder().recorded(), 0u);
    EXPECT_TRUE(recorder().calls().empty());
}

TEST_F(AudioEngineTest, AnEmptyOrMissingNamePlaysNothingAndAMissingOneLogsOnce) {
    recorder().clear();
    // An empty name is a quiet no-op: id 0, no recorded call and no log line, unlike a missing
    // file.
    EXPECT_EQ(audio.playEffect(""), 0u);
    EXPECT_TRUE(recorder().calls().empty());
    EXPECT_TRUE(Log::capturedLines().empty());

    // Three plays and one preload ask for the same missing file, four requests in all, yet only
    // one log line is expected. The preload shares the memory of what was already reported.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(audio.playEffect("nothing.mp3"), 0u);
    audio.preloadEffect("nothing.mp3");
    audio.playBackgroundMusic("no_theme.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    size_t lines = 0;
    // The comparison adds 1 for an equal line and 0 otherwise, so this counts exact matches. The
    // line for the missing music has another name and is not counted.
    for (const std::string& line : Log::capturedLines()) lines += line == "Audio: file not found: nothing.mp3";
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(Log::captured("Audio: file not found: no_theme.mp3"));
    for (const auto& call : recorder().calls()) EXPECT_NE(call.what, "playEffect");
}

// only_extra.mp3 is in neither folder of Resources, so it is found only after the whole first path
// has failed.
TEST_F(AudioEngineTest, FilesAreFoundThroughTheSearchPathsInResolutionOrder) {
    struct Case { const char* name; const char* found; };
    const Case cases[] = {
        {"coins.mp3", "Resources/audio/coins.mp3"},        // first path, first folder wins
        {"only_extra.mp3", "Extra/audio/only_extra.mp3"},  // falls through to the second path
        {"theme_start.mp3", "Resources/audio/theme_start.mp3"},
    };
    for (const Case& c : cases) {
        audio.playEffect(c.name);
        EXPECT_EQ(canonical(last().path), path(c.found)) << c.name;
    }
    // Preloading has to resolve names as playing does, or it would prepare a different file from
    // the one played later.
    audio.preloadEffect("only_extra.mp3");
    EXPECT_EQ(last().what, "preloadEffect");
    EXPECT_EQ(canonical(last().path), path("Extra/audio/only_extra.mp3"));
}

TEST_F(AudioEngineTest, TheMusicVolumePersistsAcrossPlaysAndScenes) {
    // Set before any music exists, so the value has to be held by the engine or its backend until
    // the first play.
    audio.setBackgroundMusicVolume(0.1f);
    audio.playBackgroundMusic("theme_gameplay.mp3", true);
    EXPECT_EQ(last().what, "playMusic");
    EXPECT_TRUE(last().loop);
    // Each recorded call carries the volume in force when it was made, which lets the test see
    // what a play started with.
    EXPECT_FLOAT_EQ(last().musicVolume, 0.1f);
    // A scene switch does not touch the music.
    harness.runScene(Scene::create());
    harness.step(3);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme_start.mp3", true);
    EXPECT_EQ(canonical(last().path), path("Resources/audio/theme_start.mp3"));
    EXPECT_FLOAT_EQ(last().musicVolume, 0.1f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.1f);

    // Values outside 0 to 1 are held to the nearer end: -1 becomes 0 and 2 becomes 1.
    audio.setBackgroundMusicVolume(-1.f);
    EXPECT_FLOAT_EQ(recorder().musicVolume(), 0.f);
    audio.setBackgroundMusicVolume(2.f);
    EXPECT_FLOAT_EQ(recorder().musicVolume(), 1.f);
}

TEST_F(AudioEngineTest, MusicPausesResumesAndStops) {
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.preloadBackgroundMusic("theme_start.mp3");
    EXPECT_EQ(last().what, "preloadMusic");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme_start.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Paused and stopped music both report as not playing; this flag tells them apart, and only
    // paused music can be resumed.
    EXPECT_TRUE(recorder().isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Resuming stopped music does not start it again.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, EffectsVolumeIsKeptAndANewBackendStartsAtTheChosenVolumes) {
    audio.setEffectsVolume(0.f);
    audio.playEffect("coins.mp3");
    EXPECT_FLOAT_EQ(last().effectsVolume, 0.f);
    audio.setEffectsVolume(1.f);
    audio.playEffect("coins.mp3");
    EXPECT_FLOAT_EQ(last().effectsVolume, 1.f);

    audio.setEffectsVolume(0.3f);
    audio.setBackgroundMusicVolume(0.5f);
    // recorder() returns the new backend from here on. It never saw the two setters above, so 0.3
    // and 0.5 can only have been passed on by the engine; being different, they would also reveal
    // a swap.
    audio.setBackend(std::make_unique<AudioRecorder>());
    EXPECT_FLOAT_EQ(recorder().effectsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(recorder().musicVolume(), 0.5f);
    audio.stopAllEffects();
    EXPECT_EQ(last().what, "stopAllEffects");
}

// A device that opens late (the host opens it off the first frame's path)
// takes over the music the game started; effects asked for before it opened
// stay with the recorder that stood in, where a test sees them.
TEST_F(AudioEngineTest, ADeviceInstalledLateTakesOverTheMusicButNotEarlierEffects) {
    // `before` is what the game did while the recorder stood in; `onDevice` is the complete,
    // ordered list of calls the device must then receive.
    struct Case {
        const char* name;
        std::function<void(AudioEngine&)> before;
        std::vector<std::string> onDevice;
    };
    const std::vector<Case> cases = {
        {"playing", [](AudioEngine& a) { a.playBackgroundMusic("theme_start.mp3", true); },
         {"setMusicVolume", "setEffectsVolume", "playMusic"}},
        {"paused", [](AudioEngine& a) { a.playBackgroundMusic("theme_start.mp3", true); a.pauseBackgroundMusic(); },
         {"setMusicVolume", "setEffectsVolume", "playMusic", "pauseMusic"}},
        {"resumed", [](AudioEngine& a) {
             // The one case that plays without looping, which the loop check at the end relies on.
             // Pause and resume cancel out: the device gets the resulting state, a single
             // playMusic, not the history.
             a.playBackgroundMusic("theme_start.mp3", false);
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
         }, {"setMusicVolume", "setEffectsVolume", "playMusic"}},
        {"stopped", [](AudioEngine& a) { a.playBackgroundMusic("theme_start.mp3", true); a.stopBackgroundMusic(); },
         {"setMusicVolume", "setEffectsVolume"}},
        {"missing theme", [](AudioEngine& a) { a.playBackgroundMusic("no_such_theme.mp3", true); },
         {"setMusicVolume", "setEffectsVolume"}},
        {"nothing", [](AudioEngine&) {}, {"setMusicVolume", "setEffectsVolume"}},
    };
    for (const Case& c : cases) {
        // Brings back a recorder and drops the previous case's device and music, so the cases stay
        // independent.
        audio.reset();
        c.before(audio);
        audio.playEffect("coins.mp3");
        EXPECT_EQ(recorder().calls().back().what, "playEffect") << c.name;
        auto device = std::make_unique<AudioRecorder>();
        // Taken before the move, which empties `device`. The engine owns the object afterwards, so
        // `seen` must not be used past the next reset.
        AudioRecorder* seen = device.get();
        audio.installDevice(std::move(device));
        std::vector<std::string> calls;
        for (const auto& call : seen->calls()) calls.push_back(call.what);
        // Comparing the whole list also proves what is absent: the effect played above must not
        // appear. The order matters too, as the volumes come before the music starts.
        EXPECT_EQ(calls, c.onDevice) << c.name;
        // Only "playing" and "resumed" end in playMusic; the paused case ends in pauseMusic and
        // skips these checks. The loop flag must be true for "playing" and false for "resumed".
        if (!seen->calls().empty() && seen->calls().back().what == "playMusic") {
            EXPECT_EQ(canonical(seen->calls().back().path), path("Resources/audio/theme_start.mp3")) << c.name;
            EXPECT_EQ(seen->calls().back().loop, std::string(c.name) != "resumed") << c.name;
        }
    }
}

}  // namespace
