/*
 * Plays music and effects through an SDL2_mixer that is loaded at run time, after a probe has
 * shown that a device opens. Opening yields a backend or null, either at once on the calling
 * thread or on a worker that hands the result to the main thread through a mutex-guarded slot.
 * Decoded files are cached by path until the backend is destroyed, and failures are cached as
 * null. Shutdown has to join the worker before it clears the slot and puts the recorder back.
 */
#include "platform/host/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/store/FileSystem.h"

namespace engine {

namespace {
// Also the ceiling on effects sounding at once: with all channels busy, playChannel(-1, ...)
// returns -1 and playEffect gives 0.
constexpr int kChannels = 32;

// A device opened in the background, until a frame installs it.
struct BackgroundOpen {
    std::mutex mutex;
    std::thread thread;
    std::unique_ptr<MixerAudio> opened;
};

// A function-local static, so the worker and the task it posts can hold a reference to it after
// the call that started them has returned.
BackgroundOpen& backgroundOpen() {
    static BackgroundOpen state;
    return state;
}
// Clamps, then rounds to the mixer's 0 to 128 scale: 0.7 gives 89.6 + 0.5 = 90.1, so 90.
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// SDL2_mixer is opened once a device is there to play on, not linked:
// loaded, it and its decoders (MIDI synthesis with GLib among them) hold
// about 3 MB, which a machine without sound need not pay.
struct Mixer {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadMUS) loadMUS = nullptr;
    decltype(&Mix_LoadWAV) loadWAV = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_PausedMusic) pausedMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_SetPanning) setPanning = nullptr;
    bool ready = false;

    // The && chain stops at the first symbol that is missing, so the pointers may be used only
    // when ready is true.
    void open(const char* soname) {
        SharedLibrary library(soname);
        ready = library.find(init, "Mix_Init") && library.find(quit, "Mix_Quit") &&
                library.find(openAudio, "Mix_OpenAudio") && library.find(closeAudio, "Mix_CloseAudio") &&
                library.find(allocateChannels, "Mix_AllocateChannels") && library.find(loadMUS, "Mix_LoadMUS") &&
                library.find(loadWAV, "Mix_LoadWAV") && library.find(freeMusic, "Mix_FreeMusic") &&
                library.find(freeChunk, "Mix_FreeChunk") && library.find(playMusic, "Mix_PlayMusic") &&
                library.find(haltMusic, "Mix_HaltMusic") && library.find(pauseMusic, "Mix_PauseMusic") &&
                library.find(resumeMusic, "Mix_ResumeMusic") && library.find(playingMusic, "Mix_PlayingMusic") &&
                library.find(pausedMusic, "Mix_PausedMusic") && library.find(volumeMusic, "Mix_VolumeMusic") &&
                library.find(playChannel, "Mix_PlayChannel") && library.find(haltChannel, "Mix_HaltChannel") &&
                library.find(volume, "Mix_Volume") && library.find(setPanning, "Mix_SetPanning");
        if (!ready) logWarning("Audio: SDL2_mixer cannot be loaded (%s)", library.getError().c_str());
    }
};

std::once_flag mixerOpened;
Mixer mixerLibrary;

// Loads it on the first call; every MixerAudio exists after a load that worked.
const Mixer& mix() {
    // Runs once even if the worker and another thread arrive together. A load that failed is not
    // tried again: ready stays false for the rest of the process.
    std::call_once(mixerOpened, [] { mixerLibrary.open(PUDDLEMOOR_MIXER_LIBRARY); });
    return mixerLibrary;
}

// Whether the default device opens, asked of SDL before the mixer is loaded.
bool deviceOpens() {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = MIX_DEFAULT_FORMAT;
    want.channels = 2;
    want.samples = 1024;
    // Any change of format is allowed, so a device that runs at another rate or channel count
    // still counts as present.
    SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (probe == 0) return false;
    SDL_CloseAudioDevice(probe);
    return true;
}
}  // namespace

// Each failure after SDL_InitSubSystem undoes the steps already taken, newest first, because SDL
// counts subsystem inits and an unmatched one would keep audio running.
std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("Audio: no audio device (%s)", SDL_GetError());
        return nullptr;
    }
    if (!deviceOpens()) {
        logWarning("Audio: cannot open the audio device (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const Mixer& m = mix();
    if (!m.ready) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Only a warning: without MP3 the device still opens and other formats can play. Mix_GetError
    // is a macro for SDL_GetError, so it needs no pointer from the library.
    if ((m.init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) logWarning("Audio: no MP3 decoder (%s)", Mix_GetError());
    if (m.openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning("Audio: cannot open the audio device (%s)", Mix_GetError());
        m.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique; nothrow turns a failed allocation
    // into the null checked below.
    std::unique_ptr<MixerAudio> audio(new (std::nothrow) MixerAudio());
    if (!audio) {
        m.closeAudio();
        m.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int channels = m.allocateChannels(kChannels);
    // One gain for each channel really allocated, which may be fewer than asked for. This size is
    // the bound for channel indexes elsewhere.
    audio->_channelGain.assign(static_cast<size_t>(std::max(channels, 0)), 1.f);
    return audio;
}

MixerAudio::~MixerAudio() {
    // After the host's SDL_Quit the device is gone; only free the data then.
    bool deviceOpen = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    // Playback stops before the loops below free the music and chunks it reads from.
    if (deviceOpen) {
        mix().haltMusic();
        mix().haltChannel(-1);
    }
    for (auto& [path, music] : _music)
        if (music) mix().freeMusic(music);
    for (auto& [path, chunk] : _chunks)
        if (chunk) mix().freeChunk(chunk);
    if (deviceOpen) {
        mix().closeAudio();
        mix().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerAudio::reportUndecodable(const std::string& fullPath) {
    // insert reports true only for a path not yet in the set, which keeps the log to one line per
    // file.
    if (_undecodable.insert(fullPath).second) logWarning("Audio: cannot decode %s (%s)", fullPath.c_str(), Mix_GetError());
}

// Returns the cached entry even when it is null, so a file that failed is not read and decoded
// again on each request. The map owns the result; callers must not free it.
Mix_Music* MixerAudio::music(const std::string& fullPath) {
    auto it = _music.find(fullPath);
    if (it != _music.end()) return it->second;
    Mix_Music* music = mix().loadMUS(fullPath.c_str());
    if (!music) reportUndecodable(fullPath);
    _music[fullPath] = music;
    return music;
}

Mix_Chunk* MixerAudio::chunk(const std::string& fullPath) {
    auto it = _chunks.find(fullPath);
    if (it != _chunks.end()) return it->second;
    // Decoded whole, so never one far bigger than any sound of the game.
    if (!engine::FileSystem::getInstance().isWithinSizeCap(fullPath)) return _chunks[fullPath] = nullptr;
    Mix_Chunk* chunk = mix().loadWAV(fullPath.c_str());
    if (!chunk) reportUndecodable(fullPath);
    _chunks[fullPath] = chunk;
    return chunk;
}

void MixerAudio::preloadMusic(const std::string& fullPath) { music(fullPath); }

void MixerAudio::playMusic(const std::string& fullPath, bool loop) {
    // Halted before the lookup, so a file that cannot be decoded leaves silence, not the previous
    // theme.
    mix().haltMusic();
    Mix_Music* theme = music(fullPath);
    if (!theme) return;
    // Here the count is the number of plays, so 1 means once; playChannel counts extra repeats, so
    // there 0 means once.
    if (mix().playMusic(theme, loop ? -1 : 1) != 0) {
        logWarning("Audio: cannot play %s (%s)", fullPath.c_str(), Mix_GetError());
        return;
    }
    mix().volumeMusic(mixerVolume(_musicVolume));
}

void MixerAudio::stopMusic() { mix().haltMusic(); }
void MixerAudio::pauseMusic() { mix().pauseMusic(); }
void MixerAudio::resumeMusic() { mix().resumeMusic(); }
// The mixer still reports paused music as playing, hence the second test.
bool MixerAudio::isMusicPlaying() const { return mix().playingMusic() != 0 && mix().pausedMusic() == 0; }

void MixerAudio::setMusicVolume(float volume) {
    _musicVolume = volume;
    mix().volumeMusic(mixerVolume(volume));
}

void MixerAudio::preloadEffect(const std::string& fullPath) { chunk(fullPath); }

// The channel must be below _channelGain.size(). Volumes multiply: effects at 0.5 and a gain of
// 0.5 give 0.25, mixer volume 32.
void MixerAudio::applyChannelVolume(int channel) {
    mix().volume(channel, mixerVolume(_effectsVolume * _channelGain[static_cast<size_t>(channel)]));
}

unsigned MixerAudio::playEffect(const std::string& fullPath, bool loop, float, float pan, float gain) {
    Mix_Chunk* sound = chunk(fullPath);
    if (!sound) return 0;
    int channel = mix().playChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= _channelGain.size()) return 0;
    // Stored so that a later setEffectsVolume can rescale this channel without losing its own
    // gain; a reused channel overwrites the old value.
    _channelGain[static_cast<size_t>(channel)] = gain;
    applyChannelVolume(channel);
    float p = std::clamp(pan, -1.f, 1.f);
    // Panning only lowers the far side: 0.5 gives left 127 and right 255, and the centre leaves
    // both at 255.
    auto left = static_cast<Uint8>(255.f * (p > 0 ? 1.f - p : 1.f));
    auto right = static_cast<Uint8>(255.f * (p < 0 ? 1.f + p : 1.f));
    mix().setPanning(channel, left, right);
    // Shifted by one so that channel 0 becomes 1 and 0 is left to mean that nothing was played.
    return static_cast<unsigned>(channel) + 1;
}

void MixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = volume;
    for (size_t channel = 0; channel < _channelGain.size(); ++channel) applyChannelVolume(static_cast<int>(channel));
}

void MixerAudio::stopAllEffects() { mix().haltChannel(-1); }

bool installMixerAudio() {
    std::unique_ptr<MixerAudio> audio = MixerAudio::open();
    if (!audio) return false;
    AudioEngine::getInstance().setBackend(std::move(audio));
    return true;
}

void openMixerAudioInBackground() {
    BackgroundOpen& state = backgroundOpen();
    // A finished thread stays joinable until joined, so further calls do nothing until
    // shutdownMixerAudio has run, even if the device failed to open.
    if (state.thread.joinable()) return;
    state.thread = std::thread([&state] {
        std::unique_ptr<MixerAudio> audio = MixerAudio::open();
        if (!audio) return;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            state.opened = std::move(audio);
        }
        Director::getInstance().postToMainThread([&state] {
            std::unique_ptr<MixerAudio> device;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                // Taken out under the lock but installed after it is released. The slot is empty
                // if shutdown cleared it first, and then the task does nothing.
                device = std::move(state.opened);
            }
            if (device) AudioEngine::getInstance().installDevice(std::move(device));
        });
    });
}

void shutdownMixerAudio() {
    BackgroundOpen& state = backgroundOpen();
    // Joined first, since a worker still running could fill the slot after the reset. The reset
    // then closes a device that was opened but not yet installed.
    if (state.thread.joinable()) state.thread.join();
    state.opened.reset();
    AudioEngine& engine = AudioEngine::getInstance();
    // Another kind of backend, such as the recorder when no device was installed, is left in
    // place.
    if (dynamic_cast<MixerAudio*>(&engine.getBackend())) engine.setBackend(std::make_unique<AudioRecorder>());
}

}  // namespace engine
