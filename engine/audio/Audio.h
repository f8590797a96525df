#pragma once
// Music and sound effects. Files are found through the search paths. A
// missing or undecodable file is silent, logs once, and never fails.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where sound goes: SDL2_mixer on a device, or a recorder (headless, tests).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadMusic(const std::string& fullPath) = 0;
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& fullPath) = 0;
    virtual unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void stopAllEffects() = 0;
};

// Records the calls, for tests and headless runs: the latest kKept at least
// (older ones are dropped in halves, so a long headless session stays flat),
// and a count of all.
class AudioRecorder : public AudioBackend {
public:
    struct Call {
        std::string what;  // "playMusic", "playEffect", "pauseMusic", ...
        std::string path;  // full path, or ""
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        float musicVolume = 1, effectsVolume = 1;  // at the time of the call
    };
    void preloadMusic(const std::string& fullPath) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return _playing && !_paused; }
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& fullPath) override;
    unsigned playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override;
    void stopAllEffects() override;

    static constexpr size_t kKept = 1024;

    // Oldest first.
    const std::vector<Call>& calls() const { return _calls; }
    // Every call since the last clear(), kept or dropped.
    size_t recorded() const { return _recorded; }
    void clear() {
        _calls.clear();
        _recorded = 0;
    }
    float musicVolume() const { return _musicVolume; }
    float effectsVolume() const { return _effectsVolume; }
    bool isMusicPaused() const { return _paused; }

private:
    void record(const std::string& what, const std::string& path, bool loop = false, float pitch = 1,
                float pan = 0, float gain = 1);
    std::vector<Call> _calls;
    size_t _recorded = 0;
    float _musicVolume = 1, _effectsVolume = 1;
    bool _playing = false, _paused = false;
    unsigned _nextId = 1;
};

class AudioEngine {
public:
    static AudioEngine& getInstance();
    // Takes ownership. Default: a recorder until the host installs a device.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // A device that opened after the game started: it takes over the music
    // the game is playing (paused or not); effects asked for before were
    // not heard (the recorder that stood in holds them).
    void installDevice(std::unique_ptr<AudioBackend> device);
    AudioBackend& getBackend();
    // The recorder, when it is the backend; else null.
    AudioRecorder* getRecorder();

    void preloadBackgroundMusic(const std::string& name);
    // The music volume persists across plays; music plays on across scenes.
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return _musicVolume; }

    void preloadEffect(const std::string& name);
    // An empty name plays nothing (returns 0).
    unsigned playEffect(const std::string& name, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    void stopAllEffects();

    // Back to a fresh recorder at full volumes (tests, exit).
    void reset();

private:
    // Resolves through the search paths; logs a missing name once.
    std::string resolve(const std::string& name);
    std::unique_ptr<AudioBackend> _backend;
    float _musicVolume = 1.f, _effectsVolume = 1.f;
    // The music the game wants, for a device installed late.
    std::string _musicPath;
    bool _musicLoop = false;
    bool _musicPaused = false;
    std::vector<std::string> _reportedMissing;
};

}  // namespace engine
