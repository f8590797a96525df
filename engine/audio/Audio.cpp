/*
 * Turns file names into full paths and forwards playback to whichever backend is installed, with a
 * recorder standing in until there is a device. The engine keeps its own copy of the wanted music,
 * its loop and pause state and both volumes, so a backend that arrives later can be brought to the
 * same state. Calls reach the backend through getBackend(), which makes one on demand. The
 * recorder plays nothing; it keeps a list of calls and enough state to answer whether music is
 * playing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"

namespace engine {

// --- recorder ---------------------------------------------------------------

void AudioRecorder::record(const std::string& what, const std::string& path, bool loop, float pitch, float pan,
                           float gain) {
    Call call;
    call.what = what;
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // The volume setters store the new value before recording, so their own entry already shows
    // it.
    call.musicVolume = _musicVolume;
    call.effectsVolume = _effectsVolume;
    // With kKept at 1024, the 2049th call finds 2048 entries, drops the oldest 1024 and leaves
    // 1025 after the push. Erasing in bulk spares shifting the vector on each call.
    if (_calls.size() >= 2 * kKept) _calls.erase(_calls.begin(), _calls.begin() + long(kKept));
    _calls.push_back(std::move(call));
    ++_recorded;
}

void AudioRecorder::preloadMusic(const std::string& fullPath) { record("preloadMusic", fullPath); }

void AudioRecorder::playMusic(const std::string& fullPath, bool loop) {
    _playing = true;
    _paused = false;
    record("playMusic", fullPath, loop);
}

void AudioRecorder::stopMusic() {
    _playing = false;
    _paused = false;
    record("stopMusic", "");
}

void AudioRecorder::pauseMusic() {
    // A pause with no music is recorded but leaves the flag clear, so isMusicPaused() does not
    // report a pause of nothing.
    if (_playing) _paused = true;
    record("pauseMusic", "");
}

void AudioRecorder::resumeMusic() {
    _paused = false;
    record("resumeMusic", "");
}

void AudioRecorder::setMusicVolume(float volume) {
    _musicVolume = volume;
    record("setMusicVolume", "");
}

void AudioRecorder::preloadEffect(const std::string& fullPath) { record("preloadEffect", fullPath); }

unsigned AudioRecorder::playEffect(const std::string& fullPath, bool loop, float pitch, float pan, float gain) {
    record("playEffect", fullPath, loop, pitch, pan, gain);
    // Ids start at 1, which keeps 0 free for the engine's "nothing played" result.
    return _nextId++;
}

void AudioRecorder::setEffectsVolume(float volume) {
    _effectsVolume = volume;
    record("setEffectsVolume", "");
}

void AudioRecorder::stopAllEffects() { record("stopAllEffects", ""); }

// --- engine -----------------------------------------------------------------

namespace {
float clampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine engine;
    return engine;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The outgoing backend is told to stop before the assignment below destroys it. A null
    // replacement is allowed; the next getBackend() then creates a recorder.
    if (_backend) _backend->stopMusic();
    _backend = std::move(backend);
    // A new device starts at the volumes the game already chose.
    if (_backend) {
        _backend->setMusicVolume(_musicVolume);
        _backend->setEffectsVolume(_effectsVolume);
    }
}

void AudioEngine::installDevice(std::unique_ptr<AudioBackend> device) {
    if (!device) return;
    // This also hands over the volumes, so they are in place before the music starts.
    setBackend(std::move(device));
    if (_musicPath.empty()) return;
    _backend->playMusic(_musicPath, _musicLoop);
    // Paused music is started first and paused afterwards, so that a later resume has something to
    // continue.
    if (_musicPaused) _backend->pauseMusic();
}

AudioBackend& AudioEngine::getBackend() {
    // Going through setBackend() gives the new recorder the volumes chosen so far.
    if (!_backend) setBackend(std::make_unique<AudioRecorder>());
    return *_backend;
}

// Asking for the recorder creates one when no backend exists yet; null means that another kind of
// backend is installed.
AudioRecorder* AudioEngine::getRecorder() { return dynamic_cast<AudioRecorder*>(&getBackend()); }

std::string AudioEngine::resolve(const std::string& name) {
    if (name.empty()) return "";
    std::string path = FileSystem::getInstance().fullPathForFilename(name);
    // Only the warning is limited to once per name. The lookup runs on every call, so a name that
    // failed before can still resolve later.
    if (path.empty() && std::find(_reportedMissing.begin(), _reportedMissing.end(), name) == _reportedMissing.end()) {
        _reportedMissing.push_back(name);
        logWarning("Audio: file not found: %s", name.c_str());
    }
    return path;
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty()) getBackend().preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    std::string path = resolve(name);
    // A missing theme stops the old one, as a silent new theme would.
    _musicPath = path;
    _musicLoop = loop;
    _musicPaused = false;
    // The empty path is already stored as the wanted music, so a device installed later starts
    // nothing either.
    if (path.empty()) {
        getBackend().stopMusic();
        return;
    }
    getBackend().playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    // Forgetting the path keeps installDevice() from bringing stopped music back.
    _musicPath.clear();
    getBackend().stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    _musicPaused = true;
    getBackend().pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    _musicPaused = false;
    getBackend().resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() { return getBackend().isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is what gets stored, so asking for 1.5 makes the getter and the backend
    // both see 1.
    _musicVolume = clampVolume(volume);
    getBackend().setMusicVolume(_musicVolume);
}

void AudioEngine::preloadEffect(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty()) getBackend().preloadEffect(path);
}

unsigned AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) {
    std::string path = resolve(name);
    if (path.empty()) return 0;
    // Pan is held to -1..1 and gain to 0..1, while pitch goes through unchanged.
    return getBackend().playEffect(path, loop, pitch, std::clamp(pan, -1.f, 1.f), clampVolume(gain));
}

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    getBackend().setEffectsVolume(_effectsVolume);
}

void AudioEngine::stopAllEffects() { getBackend().stopAllEffects(); }

void AudioEngine::reset() {
    _musicPath.clear();
    _musicLoop = false;
    _musicPaused = false;
    _musicVolume = 1.f;
    _effectsVolume = 1.f;
    _reportedMissing.clear();
    // This comes last because setBackend() pushes the stored volumes into the new recorder; they
    // must be back at 1 by then. It also stops the old backend's music.
    setBackend(std::make_unique<AudioRecorder>());
}

}  // namespace engine
