#pragma once
// The one place that plays sound: effects and themes by id, and the
// player's music and sound switches.

#include <string>

#include "engine/audio/Audio.h"
#include "framework/Singleton.h"

// Integer ids; an effect id outside 0..18 plays nothing.
using VQSOUNDFX = int;
enum : int {
    SOUNDFX_CATALOGUE_PAGE_TURN = 0,
    SOUNDFX_COINS = 1,
    SOUNDFX_LEVELUP = 2,
    SOUNDFX_WINDOW_OPEN = 3,
    SOUNDFX_BUTTONCLICK = 4,
    SOUNDFX_ICECREAM_GRAB = 5,
    SOUNDFX_SCOOP_GRAB = 6,
    SOUNDFX_SCOOP_PUT = 7,
    SOUNDFX_TRAY_DRAY_GRAB = 8,
    SOUNDFX_TRAY_DRAY_PUT = 9,
    SOUNDFX_FROYO_MACHINE_HANDLE = 10,
    SOUNDFX_FROYO_MACHINE = 11,
    SOUNDFX_STAND_GRAB = 12,
    SOUNDFX_STAND_PUT = 13,
    SOUNDFX_SYRUP_GRAB = 14,
    SOUNDFX_POPCORN_POP = 15,
    SOUNDFX_GARBAGE_OPEN = 16,
    SOUNDFX_GARBAGE_CLOSE = 17,
    SOUNDFX_CUSTOMER_GOES_AWAY = 18,
};

// Every id but MUSIC_START plays the gameplay theme.
using VQMUSIC = int;
enum : int { MUSIC_START = 0, MUSIC_GAMEPLAY = 1 };

class VQSoundManager : public Singleton<VQSoundManager> {
public:
    ~VQSoundManager();

    void playSoundFX(VQSOUNDFX id);
    void playBackgroundMusic(VQMUSIC id, bool loop);
    // A switched-off channel stays at 0 whatever value is asked for.
    void setMusicVolume(float volume);
    void setSoundFXVolume(float volume);
    void setMusicOff(bool off);
    void setSoundOff(bool off);
    bool isMusicOff() const { return musicOff; }
    bool isSoundOff() const { return soundOff; }
    void saveDefaults();
    void preloadFiles();

private:
    friend class Singleton<VQSoundManager>;
    VQSoundManager();
    // "" outside the table; the random variants are drawn here.
    static std::string fileForSoundFX(VQSOUNDFX id);
    static std::string fileForMusic(VQMUSIC id);

    engine::AudioEngine& audio;
    bool musicOff = false;
    bool soundOff = false;
};
