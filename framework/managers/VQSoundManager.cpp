/*
 * Maps sound ids to file names and plays them through the audio engine, while two stored switches
 * mute the music and effects channels. The constructor reads the switches before setting the
 * volumes, since both volume setters consult them, and then preloads the effects. Flipping a
 * switch reapplies its channel's volume and saves both switches; the destructor saves them once
 * more.
 */
#include "framework/managers/VQSoundManager.h"

#include <new>

#include "engine/base/Random.h"
#include "engine/store/Settings.h"
#include "framework/Singleton.h"

namespace {

const char* const kMusicOffKey = "VQSoundManager_MusicOff";
const char* const kSoundOffKey = "VQSoundManager_SoundOff";
const float kMusicOnVolume = 0.5f;
const float kSoundOnVolume = 1.f;

// variants > 0: name + k + ".mp3" with k drawn from 0..variants-1 per play.
struct EffectFile {
    const char* name;
    int variants;
};

// The row index is the effect id, so the rows must stay in the order of the SOUNDFX_ constants; a
// row inserted in the middle would shift the sounds after it.
const EffectFile kEffects[] = {
    {"fx_catalogue_page_turn.mp3", 0},
    {"coins.mp3", 0},
    {"levelup.mp3", 0},
    {"window_open.mp3", 0},
    {"buttonclick.mp3", 0},
    {"icecream_grab.mp3", 0},
    {"scoop_grab.mp3", 0},
    {"scoop_put.mp3", 0},
    {"tray_dray_grab.mp3", 0},
    {"tray_dray_put.mp3", 0},
    {"froyo_machine_handle.mp3", 0},
    {"froyo_machine.mp3", 0},
    {"stand_grab.mp3", 0},
    {"stand_put.mp3", 0},
    {"syrup_grab.mp3", 0},
    {"popcorn_pop_", 5},
    {"garbage_open.mp3", 0},
    {"garbage_close.mp3", 0},
    {"customer_goes_away_", 2},
};
const int kEffectCount = int(sizeof(kEffects) / sizeof(kEffects[0]));

std::string variantFile(const EffectFile& effect, int k) {
    return std::string(effect.name) + std::to_string(k) + ".mp3";
}

}  // namespace

VQSoundManager::VQSoundManager() : audio(engine::AudioEngine::getInstance()) {
    engine::Settings& settings = engine::Settings::getInstance();
    musicOff = settings.getBoolForKey(kMusicOffKey, false);
    soundOff = settings.getBoolForKey(kSoundOffKey, false);
    setMusicVolume(kMusicOnVolume);
    setSoundFXVolume(kSoundOnVolume);
    preloadFiles();
}

VQSoundManager::~VQSoundManager() {
    saveDefaults();
}

std::string VQSoundManager::fileForSoundFX(VQSOUNDFX id) {
    if (id < 0 || id >= kEffectCount) return "";
    const EffectFile& effect = kEffects[id];
    if (effect.variants == 0) return effect.name;
    // For id 15 a draw of 3 gives popcorn_pop_3.mp3, the same name that preloadFiles() builds for
    // that variant.
    return variantFile(effect, engine::randomInt(0, effect.variants - 1));
}

std::string VQSoundManager::fileForMusic(VQMUSIC id) {
    return id == MUSIC_START ? "theme_start.mp3" : "theme_gameplay.mp3";
}

void VQSoundManager::playSoundFX(VQSOUNDFX id) {
    std::string file = fileForSoundFX(id);
    if (file.empty()) return;
    // Switched off means volume 0: the effect still starts, silently.
    audio.playEffect(file, false, 1.f, 0.f, 1.f);
}

void VQSoundManager::playBackgroundMusic(VQMUSIC id, bool loop) {
    std::string file = fileForMusic(id);
    // Themes are not among the files that preloadFiles() loads, so each is loaded here just before
    // it starts.
    audio.preloadBackgroundMusic(file);
    audio.playBackgroundMusic(file, loop);
}

void VQSoundManager::setMusicVolume(float volume) { audio.setBackgroundMusicVolume(musicOff ? 0.f : volume); }

void VQSoundManager::setSoundFXVolume(float volume) { audio.setEffectsVolume(soundOff ? 0.f : volume); }

void VQSoundManager::setMusicOff(bool off) {
    // The flag must change before the volume call, which tests it: with the old value still set,
    // switching the music back on would leave the channel at 0.
    musicOff = off;
    setMusicVolume(off ? 0.f : kMusicOnVolume);
    saveDefaults();
}

void VQSoundManager::setSoundOff(bool off) {
    soundOff = off;
    setSoundFXVolume(off ? 0.f : kSoundOnVolume);
    saveDefaults();
}

void VQSoundManager::saveDefaults() {
    // Both switches are written whichever one changed, so the stored pair matches the members
    // after each save.
    engine::Settings::Batch batch;
    batch.setBool(kMusicOffKey, musicOff);
    batch.setBool(kSoundOffKey, soundOff);
    engine::Settings::getInstance().apply(batch);
}

void VQSoundManager::preloadFiles() {
    for (const EffectFile& effect : kEffects) {
        if (effect.variants == 0) {
            audio.preloadEffect(effect.name);
            continue;
        }
        // Each variant is loaded up front, because the one to play is not known until it is drawn.
        for (int k = 0; k < effect.variants; ++k) audio.preloadEffect(variantFile(effect, k));
    }
}
