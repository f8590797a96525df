// The SDL2_mixer backend on the dummy audio driver, with an MP3 made here.
#include <gtest/gtest.h>

#include <lame/lame.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"
#include "platform/host/MixerAudio.h"
#include "tests/support/LoadedLibraries.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Before any test: a linked library is mapped by then.
const bool mixerMappedAtStart = testlibraries::isMapped("libSDL2_mixer");

// A fifth of a second of a 440 Hz tone, mono, 22.05 kHz.
bool writeToneMp3(const fs::path& path) {
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_in_samplerate(lame, 22050);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 32);
    // The settings above take effect in this call, and a negative result means LAME rejects the
    // combination. The handle must be closed on this path too.
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    // 22050 / 5 gives 4410 samples. The peak of 8000 stays well inside the 32767 a short can hold.
    std::vector<short> pcm(22050 / 5);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = short(8000 * std::sin(2 * M_PI * 440 * double(i) / 22050));
    // LAME's worst case for one encode call is 1.25 bytes per sample plus 7200, and the flush may
    // need another 7200. Here that is 5512 + 14400 = 19912 bytes.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), int(pcm.size()), mp3.data(), int(mp3.size()));
    // The flush writes the last buffered frames straight after the first n bytes. It is skipped
    // when encoding failed, since a negative n would point before the buffer.
    int m = n < 0 ? -1 : lame_encode_flush(lame, mp3.data() + n, int(mp3.size()) - n);
    lame_close(lame);
    if (n < 0 || m < 0) return false;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), n + m);
    return true;
}

// Each test gets its own folder with one playable and one broken file, and a mixer installed on a
// freshly reset engine. The engine, the file system and the log are shared by the whole process,
// so a test that changes the installed backend has to leave it in a state TearDown can shut down.
struct MixerAudioTest : ::testing::Test {
    fs::path dir;
    AudioEngine& audio = AudioEngine::getInstance();

    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. The variable must
        // be set before installMixerAudio opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes running side by side out of each other's folders.
        dir = fs::temp_directory_path() / ("mixer-" + std::to_string(getpid()));
        fs::create_directories(dir / "audio");
        ASSERT_TRUE(writeToneMp3(dir / "audio" / "tone.mp3"));
        std::ofstream(dir / "audio" / "broken.mp3") << "this is not an mp3 file at all";
        FileSystem::getInstance().setDataRoot(dir.string());
        FileSystem::getInstance().setSearchPaths({dir.string()});
        // With "audio" as the resolution folder under the data root, the tests can name a sound by
        // its bare file name.
        FileSystem::getInstance().setSearchResolutionsOrder({"audio"});
        Log::setSilent(true);
        Log::startCapture();
        audio.reset();
        ASSERT_TRUE(installMixerAudio());
        // A recorder is in place whenever the mixer is not, so null here shows that the mixer has
        // really taken over.
        ASSERT_EQ(audio.getRecorder(), nullptr);
    }
    void TearDown() override {
        // The mixer goes before the folder is removed, so a track still playing does not lose its
        // file.
        shutdownMixerAudio();
        audio.reset();
        Log::stopCapture();
        Log::clearCaptured();
        fs::remove_all(dir);
    }
};

TEST_F(MixerAudioTest, PlaysMp3MusicThatPausesResumesAndStops) {
    audio.setBackgroundMusicVolume(0.1f);
    audio.preloadBackgroundMusic("tone.mp3");
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Starting the same track while it already plays must leave it playing, not toggle or stop it.
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(MixerAudioTest, PlaysMp3EffectsAndAnUndecodableFileIsSilentAndLoggedOnce) {
    audio.preloadEffect("tone.mp3");
    // A nonzero result means the effect started. 0 is the answer for a sound that cannot be
    // played, as the broken file shows below.
    EXPECT_NE(audio.playEffect("tone.mp3"), 0u);
    EXPECT_NE(audio.playEffect("tone.mp3", true, 1.f, -1.f, 0.5f), 0u);
    audio.setEffectsVolume(0.5f);
    audio.stopAllEffects();

    EXPECT_EQ(audio.playEffect("broken.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("broken.mp3"), 0u);
    // The same file is now tried as music after two tries as an effect. The single log line and
    // the count of 1 below show that a failed file is remembered across both uses.
    audio.playBackgroundMusic("broken.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    size_t lines = 0;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test, and
    // the bool adds 0 or 1.
    for (const std::string& line : Log::capturedLines()) lines += line.rfind("Audio: cannot decode", 0) == 0;
    EXPECT_EQ(lines, 1u);
    auto* mixer = dynamic_cast<MixerAudio*>(&audio.getBackend());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->getUndecodableCount(), 1u);
}

// An effect is decoded whole: one far bigger than any sound of the game is
// not ours, and is not decoded at all.
TEST_F(MixerAudioTest, AnEffectBiggerThanAnySoundIsNotDecoded) {
    fs::copy_file(dir / "audio" / "tone.mp3", dir / "audio" / "huge.mp3");
    // 200u << 20 is 209715200 bytes, or 200 MiB. The file still begins with the valid tone, so the
    // refusal has to come from its size and not from bad data at the front.
    fs::resize_file(dir / "audio" / "huge.mp3", 200u << 20);
    Log::clearCaptured();
    EXPECT_EQ(audio.playEffect("huge.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("huge.mp3"), 0u);
    size_t lines = 0;
    for (const std::string& line : Log::capturedLines()) lines += line.find("huge.mp3") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    const std::vector<std::string> captured = Log::capturedLines();
    EXPECT_TRUE(std::any_of(captured.begin(), captured.end(),
                            [](const std::string& line) { return line.find("not read") != std::string::npos; }));
}

TEST_F(MixerAudioTest, AnEffectNeverPreloadedPlaysOnItsFirstCallAndAMissingOneLogsOnce) {
    EXPECT_NE(audio.playEffect("tone.mp3"), 0u);
    EXPECT_NE(audio.playEffect("tone.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("no_such_effect.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("no_such_effect.mp3"), 0u);
    size_t lines = 0;
    for (const std::string& line : Log::capturedLines()) lines += line.find("no_such_effect.mp3") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

TEST_F(MixerAudioTest, TheMixerIsLoadedWithTheDeviceNotAtStart) {
    // The flag was filled in during static initialisation, before SetUp could install a mixer. By
    // the next line this test's own SetUp has loaded the library.
    EXPECT_FALSE(mixerMappedAtStart);
    EXPECT_TRUE(testlibraries::isMapped("libSDL2_mixer"));
}

TEST_F(MixerAudioTest, ShuttingDownPutsTheRecorderBack) {
    // The test shuts the mixer down itself and installs it again at the end, so TearDown finds the
    // state it expects.
    shutdownMixerAudio();
    EXPECT_NE(audio.getRecorder(), nullptr);
    // The device opens again after a shutdown.
    EXPECT_TRUE(installMixerAudio());
}

}  // namespace

namespace {

// SDL's file-writing driver aimed at a folder that does not exist: audio
// starts, the device does not open.
struct NoDeviceTest : ::testing::Test {
    AudioEngine& audio = AudioEngine::getInstance();
    std::string driver;
    void SetUp() override {
        // The value is copied into a string before setenv, which may invalidate the pointer getenv
        // returned. An empty string stands for "was not set" when TearDown restores it.
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) driver = d;
        // Unlike the other fixture this one overwrites the variable, since the test depends on a
        // driver that fails to open.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/sound.raw", 1);
        Log::setSilent(true);
        Log::startCapture();
        audio.reset();
    }
    void TearDown() override {
        audio.reset();
        Log::stopCapture();
        Log::clearCaptured();
        unsetenv("SDL_DISKAUDIOFILE");
        if (driver.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    }
};

TEST_F(NoDeviceTest, SaysSoInOneLineKeepsTheRecorderAndLeavesTheMixerUnloaded) {
    // A library loaded by an earlier test in this process may still be mapped, which would say
    // nothing about this install. The final check therefore runs only if it was absent beforehand.
    const bool mappedBefore = testlibraries::isMapped("libSDL2_mixer");
    EXPECT_FALSE(installMixerAudio());
    EXPECT_NE(audio.getRecorder(), nullptr);
    size_t lines = 0;
    for (const std::string& line : Log::capturedLines()) lines += line.rfind("Audio: cannot open the audio device", 0) == 0;
    EXPECT_EQ(lines, 1u);
    // Only a process that has not opened a device yet can tell.
    if (!mappedBefore) {
        EXPECT_FALSE(testlibraries::isMapped("libSDL2_mixer"));
    }
}

}  // namespace
