#pragma once
// Sound on the desktop's audio device through SDL2_mixer (MP3 included).

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Opens the device; null with a log line when there is none.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void preloadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& fullPath) override;
    // Pitch is accepted but not applied: the mixer cannot resample a channel.
    unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override;
    void stopAllEffects() override;

    // How many files failed to decode so far (each logged once).
    size_t getUndecodableCount() const { return _undecodable.size(); }

private:
    MixerAudio() = default;
    _Mix_Music* music(const std::string& fullPath);
    Mix_Chunk* chunk(const std::string& fullPath);
    void reportUndecodable(const std::string& fullPath);
    void applyChannelVolume(int channel);

    std::map<std::string, _Mix_Music*> _music;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::set<std::string> _undecodable;
    std::vector<float> _channelGain;
    float _musicVolume = 1.f, _effectsVolume = 1.f;
};

// Installs the device backend into the audio engine. False (and the engine
// keeps its recorder) when there is no audio device.
bool installMixerAudio();
// Opens the device on a worker thread and installs it at the start of a
// frame after it opened (AudioEngine::installDevice); until then sound goes
// to the recorder. Call after SDL_Init, from the thread that runs frames.
void openMixerAudioInBackground();
// Waits for a device still opening, puts the recorder back and closes the
// device; call before SDL_Quit.
void shutdownMixerAudio();

}  // namespace engine
