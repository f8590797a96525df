#pragma once
// A nine-slice button: a face over a shadow, an icon or a caption on the
// face, with its look chosen from a fixed table of kinds.

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/buttons/VQButton.h"

enum BUTTONBASE_TYPE : int {
    BUTTONBASE_NONE = -1,
    BUTTONBASE_HOME = 0,
    BUTTONBASE_ARROW = 1,
    BUTTONBASE_ARROW_MIRRORED = 2,
    BUTTONBASE_YES = 3,
    BUTTONBASE_NO = 4,
    BUTTONBASE_TEXT = 5,
    BUTTONBASE_WWW = 6,
    BUTTONBASE_RATEUS = 7,
    BUTTONBASE_TEXT_ALT = 8,
};

class ButtonBase : public VQButton {
public:
    ~ButtonBase() override;
    // Null when a picture of the button is missing from the sprite sheet.
    static ButtonBase* create();

    void update(float dt) override;
    bool init() override;
    void tap() override;

    void setButtonType(BUTTONBASE_TYPE type);
    BUTTONBASE_TYPE getButtonType() const { return buttonType; }
    void setButtonColors(const engine::Color3B& face, const engine::Color3B& shadow);
    void setButtonSize(float width, float height);
    void setButtonText(const std::string& text);

    // The hit part: the owner tests touches against its bounding box.
    engine::NineSliceSprite* getFaceSlice() const { return faceSlice; }
    // The finger on the face (relative to the face's anchor, edges count)
    // while the button takes taps.
    bool pressedBy(const engine::Vec2& finger) const;
    engine::NineSliceSprite* getShadowSlice() const { return shadowSlice; }
    engine::Sprite* getIcon() const { return icon; }
    engine::Label* getTextLabel() const { return textLabel; }

private:
    void applyKind(BUTTONBASE_TYPE type);

    engine::NineSliceSprite* shadowSlice = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Label* textLabel = nullptr;
    BUTTONBASE_TYPE buttonType = BUTTONBASE_NONE;
    engine::NineSliceSprite* faceSlice = nullptr;
};
