/*
 * Shows an audio switch as a picture plus an overlay whose visibility tells the state, both chosen
 * by type from a small table. The state is read from the sound manager once, at creation. tap()
 * only animates and clicks, so whoever changes the setting must also call setOffState().
 */
#include "framework/buttons/ButtonSoundMusic.h"

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "framework/managers/VQSoundManager.h"

using namespace engine;

namespace {

struct Look {
    BUTTONSOUNDMUSIC_TYPE type;
    const char* picture;
    const char* overlay;
    bool overlayWhenOff;  // the waves mark sound on, the slash marks music off
};

const Look kLooks[] = {
    {BUTTONSOUNDMUSIC_SOUND, "ss_soundfx_speaker.png", "ss_soundfx_waves.png", false},
    {BUTTONSOUNDMUSIC_MUSIC, "ss_music_note.png", "ss_music_slash.png", true},
};

// Null for a type without a row, which makes initWithButtonType() fail.
const Look* lookOf(BUTTONSOUNDMUSIC_TYPE type) {
    for (const Look& look : kLooks)
        if (look.type == type) return &look;
    return nullptr;
}

Sequence* pulse(FiniteTimeAction* before, FiniteTimeAction* after) {
    return Sequence::create({before, ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.1f, 1.0f), after});
}

}  // namespace

ButtonSoundMusic::~ButtonSoundMusic() = default;

ButtonSoundMusic* ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_TYPE type) {
    return createWith<ButtonSoundMusic>(&ButtonSoundMusic::initWithButtonType, type);
}

bool ButtonSoundMusic::initWithButtonType(BUTTONSOUNDMUSIC_TYPE type) {
    if (!Layer::init()) return false;
    const Look* look = lookOf(type);
    if (!look) return false;
    // Must be stored before setOffState() below, which finds its table row through it.
    buttonType = type;
    pictureSprite = Sprite::createWithSpriteFrameName(look->picture);
    overlaySprite = Sprite::createWithSpriteFrameName(look->overlay);
    if (!pictureSprite || !overlaySprite) return false;
    pictureSprite->setPosition(Vec2::ZERO);
    addChild(pictureSprite, 10);
    overlaySprite->setPosition(pictureSprite->getPosition());
    addChild(overlaySprite, 10);
    VQSoundManager* sound = VQSoundManager::getInstance();
    setOffState(type == BUTTONSOUNDMUSIC_SOUND ? sound->isSoundOff() : sound->isMusicOff());
    return true;
}

void ButtonSoundMusic::setOffState(bool off) {
    const Look* look = lookOf(buttonType);
    // With off true, the sound kind compares true with false and hides the waves, while the music
    // kind compares true with true and shows the slash. The row exists because initialisation
    // refuses other types.
    overlaySprite->setVisible(off == look->overlayWhenOff);
}

void ButtonSoundMusic::tap() {
    if (!tappable) return;
    // One of the two equally long pulses is enough to block taps and release them again.
    pictureSprite->runAction(pulse(CallFunc::create([this] { tappable = false; }),
                                   CallFunc::create([this] { tappable = true; })));
    overlaySprite->runAction(pulse(nullptr, nullptr));
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK);
}
