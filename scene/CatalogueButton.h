#pragma once
// The small button of a catalogue slot: a plus to fill, a lock to unlock,
// green when the offer can be taken now, red when it cannot.

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/buttons/VQButton.h"

enum CATALOGUEBUTTONTYPE : int {
    CATALOGUEBUTTON_LOCK_GREEN = 0,
    CATALOGUEBUTTON_LOCK_RED = 1,
    CATALOGUEBUTTON_PLUS_GREEN = 2,
    CATALOGUEBUTTON_PLUS_RED = 3,
};

class CatalogueButton : public VQButton {
public:
    static CatalogueButton* create();
    ~CatalogueButton() override;
    bool init() override;
    // The press: the face pulses (no tap meanwhile) and the click plays.
    void tap() override;

    void setButtonType(CATALOGUEBUTTONTYPE type);
    CATALOGUEBUTTONTYPE getButtonType() const { return buttonType; }
    void setButtonColors(const engine::Color3B& shadow, const engine::Color3B& face);
    void setButtonSize(const engine::Size& size);

    // Its bounding box, in the button's space, is the tap area.
    engine::NineSliceSprite* getButtonShadow() const { return buttonShadow; }
    engine::NineSliceSprite* getButtonFace() const { return buttonFace; }
    engine::Sprite* getButtonIcon() const { return buttonIcon; }

private:
    engine::NineSliceSprite* buttonFace = nullptr;
    engine::Sprite* buttonIcon = nullptr;
    CATALOGUEBUTTONTYPE buttonType = CATALOGUEBUTTON_PLUS_GREEN;
    engine::NineSliceSprite* buttonShadow = nullptr;
};
