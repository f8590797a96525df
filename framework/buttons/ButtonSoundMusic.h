#pragma once
// The start menu's sound-effects and music switches: a picture and an
// overlay that shows the switch's state.

#include "engine/scene/Sprite.h"
#include "framework/buttons/VQButton.h"

enum BUTTONSOUNDMUSIC_TYPE : int {
    BUTTONSOUNDMUSIC_SOUND = 1,
    BUTTONSOUNDMUSIC_MUSIC = 2,
};

class ButtonSoundMusic : public VQButton {
public:
    ~ButtonSoundMusic() override;
    // Null for a kind outside the two, or when a picture is missing.
    static ButtonSoundMusic* createWithButtonType(BUTTONSOUNDMUSIC_TYPE type);
    bool initWithButtonType(BUTTONSOUNDMUSIC_TYPE type);

    void tap() override;
    // true shows the switched-off look of the kind.
    void setOffState(bool off);

    // The hit part.
    engine::Sprite* getPictureSprite() const { return pictureSprite; }
    engine::Sprite* getOverlaySprite() const { return overlaySprite; }
    BUTTONSOUNDMUSIC_TYPE getButtonType() const { return buttonType; }

private:
    engine::Sprite* overlaySprite = nullptr;
    BUTTONSOUNDMUSIC_TYPE buttonType = BUTTONSOUNDMUSIC_SOUND;
    engine::Sprite* pictureSprite = nullptr;
};
