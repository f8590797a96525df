#include "platform/host/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/app/Director.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

// A device opened in the background, until a frame installs it.
struct BackgroundOpen {
    std::mutex mutex;
    std::thread thread;
    std::unique_ptr<MixerAudio> opened;
};

BackgroundOpen& backgroundOpen() {
    static BackgroundOpen state;
    return state;
}
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("Audio: no audio device (%s)", SDL_GetError());
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) logWarning("Audio: no MP3 decoder (%s)", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning("Audio: cannot open the audio device (%s)", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new (std::nothrow) MixerAudio());
    if (!audio) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int channels = Mix_AllocateChannels(kChannels);
    audio->_channelGain.assign(static_cast<size_t>(std::max(channels, 0)), 1.f);
    return audio;
}

MixerAudio::~MixerAudio() {
    // After the host's SDL_Quit the device is gone; only free the data then.
    bool deviceOpen = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (deviceOpen) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (auto& [path, music] : _music)
        if (music) Mix_FreeMusic(music);
    for (auto& [path, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    if (deviceOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerAudio::reportUndecodable(const std::string& fullPath) {
    if (_undecodable.insert(fullPath).second) logWarning("Audio: cannot decode %s (%s)", fullPath.c_str(), Mix_GetError());
}

Mix_Music* MixerAudio::music(const std::string& fullPath) {
    auto it = _music.find(fullPath);
    if (it != _music.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(fullPath.c_str());
    if (!music) reportUndecodable(fullPath);
    _music[fullPath] = music;
    return music;
}

Mix_Chunk* MixerAudio::chunk(const std::string& fullPath) {
    auto it = _chunks.find(fullPath);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) reportUndecodable(fullPath);
    _chunks[fullPath] = chunk;
    return chunk;
}

void MixerAudio::preloadMusic(const std::string& fullPath) { music(fullPath); }

void MixerAudio::playMusic(const std::string& fullPath, bool loop) {
    Mix_HaltMusic();
    Mix_Music* theme = music(fullPath);
    if (!theme) return;
    if (Mix_PlayMusic(theme, loop ? -1 : 1) != 0) {
        logWarning("Audio: cannot play %s (%s)", fullPath.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(_musicVolume));
}

void MixerAudio::stopMusic() { Mix_HaltMusic(); }
void MixerAudio::pauseMusic() { Mix_PauseMusic(); }
void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }
bool MixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

void MixerAudio::setMusicVolume(float volume) {
    _musicVolume = volume;
    Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::preloadEffect(const std::string& fullPath) { chunk(fullPath); }

void MixerAudio::applyChannelVolume(int channel) {
    Mix_Volume(channel, mixerVolume(_effectsVolume * _channelGain[static_cast<size_t>(channel)]));
}

unsigned MixerAudio::playEffect(const std::string& fullPath, bool loop, float, float pan, float gain) {
    Mix_Chunk* sound = chunk(fullPath);
    if (!sound) return 0;
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= _channelGain.size()) return 0;
    _channelGain[static_cast<size_t>(channel)] = gain;
    applyChannelVolume(channel);
    float p = std::clamp(pan, -1.f, 1.f);
    auto left = static_cast<Uint8>(255.f * (p > 0 ? 1.f - p : 1.f));
    auto right = static_cast<Uint8>(255.f * (p < 0 ? 1.f + p : 1.f));
    Mix_SetPanning(channel, left, right);
    return static_cast<unsigned>(channel) + 1;
}

void MixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = volume;
    for (size_t channel = 0; channel < _channelGain.size(); ++channel) applyChannelVolume(static_cast<int>(channel));
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

bool installMixerAudio() {
    std::unique_ptr<MixerAudio> audio = MixerAudio::open();
    if (!audio) return false;
    AudioEngine::getInstance().setBackend(std::move(audio));
    return true;
}

void openMixerAudioInBackground() {
    BackgroundOpen& state = backgroundOpen();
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
                device = std::move(state.opened);
            }
            if (device) AudioEngine::getInstance().installDevice(std::move(device));
        });
    });
}

void shutdownMixerAudio() {
    BackgroundOpen& state = backgroundOpen();
    if (state.thread.joinable()) state.thread.join();
    state.opened.reset();
    AudioEngine& engine = AudioEngine::getInstance();
    if (dynamic_cast<MixerAudio*>(&engine.getBackend())) engine.setBackend(std::make_unique<AudioRecorder>());
}

}  // namespace engine
